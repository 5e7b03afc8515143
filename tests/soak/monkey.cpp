#include "soak/monkey.h"

#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "engine/input/input.h"
#include "map/area/area.h"
#include "map/map.h"
#include "screens/menu/win_menu.h"
#include "screens/system/win_share.h"
#include "story/tutorial/windows/win_tutorial.h"
#include "ui/window_mgr.h"

namespace brisel::test {
namespace {

constexpr Rect WHOLE_SCREEN{0.0f, 0.0f, 750.0f, 1334.0f};

using Controls = std::vector<const CWinCtrlBase*>;

void collectTouchable(const CWinContents* contents, Controls& found) {
    if (!contents || !contents->isNeedToCheckHit()) return;
    for (int i = 0; i < contents->count(); ++i) {
        const CWinCtrlBase& ctrl = *contents->Item(i);
        if (ctrl.hide() || ctrl.disable()) continue;
        if (!ctrl.nohit() && WHOLE_SCREEN.contains(Driver::centerOf(ctrl))) found.push_back(&ctrl);
        if (ctrl.count() == 0) collectTouchable(ctrl.getContents(), found);
        for (int item = 0; item < ctrl.count(); ++item) collectTouchable(ctrl.getContentsFromIndex(item), found);
    }
}

/// Those of the top window come first.
Controls touchableControls() {
    Controls found;
    for (const CWindowBase* window : CWindowMgr::Instance()->windows()) {
        // Sharing draws the screen, which costs as much as a minute of play. Stray taps find it often enough.
        if (!CWindowMgr::Instance()->isDisable(*window) && !dynamic_cast<const CWinShare*>(window))
            collectTouchable(window->getContents(), found);
    }
    return found;
}

const CWinCtrlBase* wayOut() {
    for (const CWinCtrlBase* ctrl : touchableControls())
        if (ctrl->partId() == FiveCC("CLOS_") || ctrl->id() == CWinMenu::BUTTON_Back) return ctrl;
    return nullptr;
}

bool heroObeys() {
    if (!Driver::isInField() || CWindowMgr::Instance()->topMostWindow()) return false;
    const CPlayer& hero = Driver::hero();
    const CArea* area = CMap::Instance()->getArea();
    return area && !area->block() && !hero.sleep() && !hero.blockInput() && !hero.isNoOperation() && !hero.isNoMove();
}

}  // namespace

Vec2 Monkey::anyPoint() {
    const int x = m_dice.below(750);
    return {x, m_dice.below(1334)};
}

Vec2 Monkey::anyControl() {
    const Controls controls = touchableControls();
    return controls.empty() ? anyPoint() : Driver::centerOf(*m_dice.oneOf(controls));
}

void Monkey::twoFingers() {
    for (int event = m_dice.between(3, 8); event > 0; --event) {
        const int finger = m_dice.below(2);
        switch (m_dice.below(4)) {
        case 0: m_game.press(anyControl(), finger); break;
        case 1: m_game.press(anyPoint(), finger); break;
        case 2: m_game.moveTo(anyPoint(), finger); break;
        case 3: m_game.release(finger); break;
        }
        m_game.step(m_dice.below(12));
    }
    if (m_dice.below(2)) engine::input::loseFocus();
    m_game.release(0);
    m_game.release(1);
    m_game.step();
}

void Monkey::gesture() {
    constexpr const char* TYPED[] = {"a", "\b\b", "\\c%P{0}", "é風", "\r"};
    const Vec2 point = anyPoint();
    const Vec2 control = anyControl();
    const int frames = m_dice.between(1, 2 * Driver::SECOND);
    switch (m_dice.below(12)) {
    case 0: return m_game.tap(point);
    case 1: return m_game.hold(m_dice.below(2) ? point : control, frames);
    case 2: return m_game.flick(Driver::MIDDLE, (point - Driver::MIDDLE) * 0.5f);
    case 3: return m_game.drag(control, anyControl(), 12, 2);
    case 4: return twoFingers();
    case 5: return m_game.type(m_dice.oneOf(TYPED));
    case 6:
    case 7: return m_game.tap(control);
    case 8:
        for (int blow = m_dice.between(1, 5); blow > 0; --blow) m_game.hold(Driver::MIDDLE, m_dice.between(1, 12));
        return;
    default: return m_game.drag(Driver::MIDDLE, point, 6, frames);
    }
}

void Monkey::playFor(int frames) {
    for (const uint64_t end = engine::frameCount() + frames; engine::frameCount() < end;) gesture();
}

void Monkey::touchSomethingShown() {
    const CWinTutorial* lesson = findWindow<CWinTutorial>();
    if (CWindowMgr::Instance()->focusObject()) {
        m_game.type("\r");
    } else if (lesson && lesson->FocusTarget() && m_dice.below(2)) {
        const Vec2 marked = Driver::centerOf(*lesson->FocusTarget());
        m_dice.below(2) ? m_game.tap(marked) : m_game.drag(anyControl(), marked, 8, 2);
    } else if (wayOut() && m_dice.below(2)) {
        m_game.tap(*wayOut());
    } else {
        m_game.tap(m_dice.below(4) ? anyControl() : Driver::MIDDLE);
    }
    m_game.step(4);
}

void Monkey::regainControl() {
    const uint64_t halfTime = engine::frameCount() + 60 * Driver::SECOND;
    const uint64_t deadline = halfTime + 60 * Driver::SECOND;
    while (!heroObeys()) {
        if (engine::frameCount() > deadline || m_game.engine().exitStatus())
            m_game.giveUp("the hero does not come back");
        touchSomethingShown();
        // No tap lets go of a block: only a drag to the side does.
        if (engine::frameCount() > halfTime) m_game.drag(Driver::MIDDLE, anyPoint(), 6, Driver::SECOND);
    }
}

}  // namespace brisel::test
