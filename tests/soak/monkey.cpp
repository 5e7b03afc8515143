#include "soak/monkey.h"

#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "engine/input/input.h"
#include "map/area/area.h"
#include "map/map.h"
#include "screens/menu/win_menu.h"
#include "screens/system/win_share.h"
#include "story/tutorial/tutorial_base.h"
#include "story/tutorial/tutorial_mgr.h"
#include "story/tutorial/windows/win_hand.h"
#include "story/tutorial/windows/win_tutorial.h"
#include "story/tutorial/windows/win_tutorial_look_around.h"
#include "ui/message_box.h"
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

/// The Next button of a lesson's message, when it waits for it.
const CWinCtrlBase* lessonNext(const CWinTutorial* lesson) {
    const CWinTutorialMessage* message = lesson ? lesson->message() : nullptr;
    const CWinCtrlBase* next = message ? message->find(CWinTutorialMessage::BUTTON_Next) : nullptr;
    return next && !next->hide() ? next : nullptr;
}

bool isLessonWindow(const CWindowBase* window) {
    return dynamic_cast<const CWinTutorial*>(window) || dynamic_cast<const CWinTutorialMessage*>(window) ||
           dynamic_cast<const CWinTutorialLookAround*>(window) || dynamic_cast<const CWinHand*>(window);
}

/// Those of a box or another window that stands above the rest, a lesson's aside.
Controls topButtons() {
    Controls found;
    const CWindowBase* top = CWindowMgr::Instance()->topMostWindow();
    if (top && !isLessonWindow(top)) collectTouchable(top->getContents(), found);
    return found;
}

/// A lesson stays on top while the hero practises; only a message that waits for Next holds him.
bool heroObeys() {
    const CWindowBase* top = CWindowMgr::Instance()->topMostWindow();
    if (!Driver::isInField() || (top && (!isLessonWindow(top) || lessonNext(findWindow<CWinTutorial>())))) return false;
    const CPlayer& hero = Driver::hero();
    const CArea* area = CMap::Instance()->getArea();
    return area && !area->block() && !hero.sleep() && !hero.blockInput() && !hero.isNoOperation() && !hero.isNoMove();
}

/// What the screen shows, top first, for the report of a stuck hero.
std::string shown() {
    const CTutorialMgr* lessons = CTutorialMgr::Instance();
    std::string text = lessons && lessons->isActive() ? fmt::format("lesson step {}, ", lessons->tutorial()->step()) : "";
    text += "windows:";
    for (const CWindowBase* window : CWindowMgr::Instance()->windows()) {
        text += fmt::format(" {}{}", MulId(window->id()), CWindowMgr::Instance()->isDisable(*window) ? " (covered)" : "");
        if (const auto* box = dynamic_cast<const CMessageBox*>(window)) text += fmt::format(" \"{}\"", box->caption());
    }
    return text;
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

void Monkey::doWhatTheLessonAsks(const CWinTutorial& lesson) {
    constexpr float SWIPE = 200.0f;
    const Vec2 away = Vec2(m_dice.between(-1, 1), m_dice.below(2) ? -1 : 1) * SWIPE;
    const CWinCtrlBase* hint = lesson.find(CWinTutorial::TEXTURE_Stick);
    if (const CWinCtrlBase* next = lessonNext(&lesson)) {
        m_game.tap(*next);
    } else if (const CWinCtrlBase* target = lesson.FocusTarget()) {
        const CWinCtrlBase* from = lesson.FocusDrag();
        from ? m_game.drag(Driver::centerOf(*from), Driver::centerOf(*target), 30) : m_game.tap(*target);
    } else if (const auto* edges = findWindow<CWinTutorialLookAround>()) {
        const CWinCtrlBase* strip = edges->find(CWinTutorialLookAround::TEXTURE_BlinkingLeft + 10 * m_dice.below(2));
        if (strip) m_game.drag(Driver::centerOf(*strip), Driver::centerOf(*strip) + Vec2(0, away.y));
    } else if (hint && !hint->hide() && FiveCC::ToString(hint->partId()).starts_with("step")) {
        m_game.flick(Driver::MIDDLE, away);
    } else if (hint && !hint->hide()) {
        m_game.drag(Driver::MIDDLE, Driver::MIDDLE + away, 6, 2 * Driver::SECOND);
    } else {
        // An attack or a lock-on.
        m_game.hold(Driver::MIDDLE, m_dice.between(1, Driver::SECOND));
    }
}

void Monkey::touchSomethingShown() {
    const CWinTutorial* lesson = findWindow<CWinTutorial>();
    const Controls buttons = topButtons();
    if (CWindowMgr::Instance()->focusObject()) {
        m_game.type("\r");
    } else if (wayOut() && m_dice.below(2)) {
        m_game.tap(*wayOut());
    } else if (!buttons.empty() && m_dice.below(4)) {
        m_game.tap(*m_dice.oneOf(buttons));
    } else if (lesson && m_dice.below(4)) {
        doWhatTheLessonAsks(*lesson);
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
            m_game.giveUp("the hero does not come back; " + shown());
        touchSomethingShown();
        // No tap lets go of a block: only a drag to the side does.
        if (engine::frameCount() > halfTime) m_game.drag(Driver::MIDDLE, anyPoint(), 6, Driver::SECOND);
    }
}

}  // namespace brisel::test
