/*
 * Goes through the tutorials step by step and checks on the way that the overlay leaves in sight
 * what the player needs. The learn methods are scripts built from reach, read, tapFocus and
 * dragToFocus, and each of these three that take a step number begins by waiting for it. With a
 * lesson name set, reach also runs expectStepInSight and, for a step with a drag, followTheGlide.
 * The checks compare rectangles in screen coordinates whose origin is the middle of the screen.
 * The scripts must follow the order of the lesson's steps, since a step that never comes up fails
 * the wait.
 */
#include "support/players/pupil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "characters/actor/char.h"
#include "characters/task/char_mgr.h"
#include "core/save/own_data.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "screens/equipment/win_change_equip.h"
#include "screens/equipment/win_equip_set.h"
#include "screens/equipment/win_status.h"
#include "screens/hud/win_main.h"
#include "screens/hud/win_party.h"
#include "screens/menu/win_inventory.h"
#include "screens/menu/win_menu.h"
#include "screens/system/win_name_edit.h"
#include "story/balloon/win_words_balloon.h"
#include "story/scene/event_scene.h"
#include "story/tutorial/tl_equipment.h"
#include "story/tutorial/tl_first.h"
#include "story/tutorial/tl_use_item.h"
#include "story/tutorial/tutorial_mgr.h"
#include "story/tutorial/windows/win_tutorial.h"
#include "support/players/fighter.h"
#include "support/screen_rects.h"
#include "ui/message_box.h"
#include "ui/window_mgr.h"

namespace brisel::test {
namespace {

/// The frame of the lesson on hearts holds every heart inside its rim, and neither it nor its arrow covers any
/// other part of the party window.
void expectFrameHoldsTheHearts() {
    constexpr float RIM = 10.0f;  // the border of the frame's picture
    const CWinTutorial& lesson = *findWindow<CWinTutorial>();
    const CWinParty& party = *findWindow<CWinParty>();
    const Rect frame = screenRect(*lesson.find(CWinTutorial::FRAME_Focus));
    // The rim is taken off on both sides: a frame 200 wide and 60 high leaves 180 by 40 for the
    // hearts.
    const Rect inside{frame.x + RIM, frame.y + RIM, frame.width - 2 * RIM, frame.height - 2 * RIM};
    int hearts = 0;
    for (uint32_t id = CWinParty::TEXTURE_Heart0; id <= CWinParty::TEXTURE_Heart19; ++id) {
        // Hidden hearts are skipped, so the check fits a hero with fewer than twenty.
        if (party.find(id)->hide()) continue;
        ++hearts;
        EXPECT_TRUE(encloses(inside, screenRect(*party.find(id)))) << "heart " << id - CWinParty::TEXTURE_Heart0;
    }
    // Without this the test would pass with no heart shown, as the loop would have compared
    // nothing.
    EXPECT_GT(hearts, 0);

    const CWinCtrlBase& arrow = *lesson.find(CWinTutorial::TEXTURE_Focus);
    std::vector<uint32_t> others = {CWinParty::TEXTURE_Coin, CWinParty::TEXTURE_KeyIcon, CWinParty::TEXTURE_Key0,
                                    CWinParty::TEXTURE_Key1, CWinParty::TEXTURE_BossKey};
    for (uint32_t id = CWinParty::TEXTURE_Gold0; id <= CWinParty::TEXTURE_Gold5; ++id) others.push_back(id);
    for (const uint32_t id : others) {
        if (party.find(id)->hide()) continue;
        const Rect counter = screenRect(*party.find(id));
        // The hearts are missing from this list because the frame is meant to lie over them.
        EXPECT_FALSE(overlap(frame, counter)) << "the frame cuts control " << id;
        if (!arrow.hide()) {
            EXPECT_FALSE(overlap(screenRect(arrow), counter)) << "the arrow covers control " << id;
        }
    }
}

/// The box that a figure stands in, as the camera sees it: from above, the top of its head lies further up the
/// screen than its height alone would put it.
Rect figureOnScreen(const CChar& figure) {
    // Projects the eight corners of a box, 0.9 wide and deep and 2 high, that stands on the
    // figure's position, and gives the smallest rectangle around them. The size is fixed, so a
    // larger figure is covered only in part.
    constexpr float HEIGHT = 2.0f;
    constexpr float HALF_WIDTH = 0.45f;
    const Vec3 feet = figure.position();
    const Vec2 screen(engine::screen::width(), engine::screen::height());
    // Low starts beyond the upper right of the screen and high beyond the lower left, so the first
    // corner on the screen replaces both.
    Vec2 low(screen), high(-screen);
    for (const float x : {-HALF_WIDTH, HALF_WIDTH}) {
        for (const float y : {0.0f, HEIGHT}) {
            for (const float z : {-HALF_WIDTH, HALF_WIDTH}) {
                const Vec2 pixel = Driver::onScreen(feet + Vec3(x, y, z));
                // Moves the origin from the top left to the middle and turns y upward, to match
                // screenRect. On a screen of 1000 by 600 the pixel (600, 200) becomes (100, 100).
                const Vec2 centred(pixel.x - screen.x / 2.0f, screen.y / 2.0f - pixel.y);
                low = glm::min(low, centred);
                high = glm::max(high, centred);
            }
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The visible pieces of the lesson's message, each with the name used in failure texts. Empty when
// there is no message or it is hidden, so the loops over it then check nothing. The tutorial
// window itself must exist, as it is dereferenced untested.
std::vector<std::pair<const char*, Rect>> messageOnScreen() {
    std::vector<std::pair<const char*, Rect>> parts;
    const CWinTutorialMessage* message = findWindow<CWinTutorial>()->message();
    if (!message || message->hide()) return parts;
    parts.emplace_back("message", screenRect(*message->find(CWinTutorialMessage::FRAME_Desc)));
    parts.emplace_back("guide", screenRect(*message->find(CWinTutorialMessage::TEXTURE_Avatar)));
    // Steps that wait for an action instead of a tap may hide this button, and then its place
    // counts as free.
    if (const CWinCtrlBase* next = message->find(CWinTutorialMessage::BUTTON_Next); !next->hide()) {
        parts.emplace_back("next button", screenRect(*next));
    }
    return parts;
}

/// The first shown control that `take` accepts, walking the windows from the top down to `end` (excluded), past the
/// lesson's own.
const CWinCtrlBase* firstCtrl(const CWindowBase* end,
                              const std::function<bool(const CWindowBase&, const CWinCtrlBase&)>& take) {
    for (const CWindowBase* window : CWindowMgr::Instance()->windows()) {
        // A null `end` matches no window, so the whole stack is walked.
        if (window == end) return nullptr;
        // The overlay lies over other windows by design and would otherwise be found as the
        // culprit itself.
        if (window->hide() || dynamic_cast<const CWinTutorial*>(window) ||
            dynamic_cast<const CWinTutorialMessage*>(window)) {
            continue;
        }
        const CWinContents& contents = *window->getContents();
        // Within a window the first match in the order of its contents is given, which need not be
        // the one drawn on top.
        for (int i = 0; i < contents.count(); ++i) {
            const CWinCtrlBase* ctrl = contents.Item(i);
            if (!ctrl->hide() && take(*window, *ctrl)) return ctrl;
        }
    }
    return nullptr;
}

/// The first lesson's foes on the screen, once it has turned the camera to them and until the fight.
std::vector<Rect> foesOnScreen() {
    std::vector<Rect> foes;
    const CTutorialBase* lesson = CTutorialMgr::Instance()->tutorial();
    // With no lesson the step is -1, and the cast of the null pointer below fails too, so the list
    // stays empty.
    const int step = lesson ? lesson->step() : -1;
    // The range leaves out ShowEnemies itself, while the camera may still be turning, and includes
    // AwaitLock.
    if (!dynamic_cast<const CTLFirst*>(lesson) || step <= CTLFirst::ShowEnemies || step > CTLFirst::AwaitLock) {
        return foes;
    }
    const engine::Camera* camera = engine::Camera::main();
    for (const CChar* chr : CCharMgr::Instance()->charList()) {
        if (chr->type() != e_ObjectType::Npc || chr->isDead()) continue;
        // A foe behind the camera has no positive depth, and its projection would be a meaningless
        // place on the screen.
        if (camera && camera->worldToScreen(chr->position()).z > 0.0f) foes.push_back(figureOnScreen(*chr));
    }
    return foes;
}

/// Whether a window that lies above the target's draws a control over `rect`.
const CWinCtrlBase* coveringCtrl(const CWindowBase& below, const Rect& rect) {
    // The walk stops at the target's window, so neighbours within that window are never reported.
    return firstCtrl(&below,
                     [&](const CWindowBase&, const CWinCtrlBase& ctrl) { return overlap(screenRect(ctrl), rect); });
}

/// A small control that the arrow lies over: of the target's own window, or of one that is not a page
/// it opened. Texts and pictures are read around it: where a step leaves no room, as between a page's hint and the
/// shortcut bar, or above the menu's first tab by the hearts, it may lie over them.
const CWinCtrlBase* ctrlUnderArrow(const CWinCtrlBase& target, const Rect& arrow) {
    const CWindowBase* own = target.window();
    const auto* menu = dynamic_cast<const CWinMenu*>(own);
    // An eighth of the screen: at 1600 by 800 that is 160000, so a control of 400 by 400 still
    // counts as small. Larger ones, such as a background or a whole list, can hardly be avoided by
    // the arrow.
    const float largest = engine::screen::width() * engine::screen::height() / 8.0f;
    return firstCtrl(nullptr, [&](const CWindowBase& window, const CWinCtrlBase& ctrl) {
        // A page is a child of the target's window or the page that the menu currently shows. The
        // target's own window is never one, so its other buttons are still checked.
        const bool isPage = &window != own && (window.parent() == own || (menu && &window == menu->current()));
        const e_WinCtrlKind kind = ctrl.kind();
        const bool isRead = kind == e_WinCtrlKind::TEXT || kind == e_WinCtrlKind::RICHTEXT ||
                            kind == e_WinCtrlKind::TEXTURE || kind == e_WinCtrlKind::IMAGE ||
                            kind == e_WinCtrlKind::METER;
        // The target is left out here because expectStepInSight compares the arrow with it
        // separately.
        return !isPage && &ctrl != &target && !isRead && ctrl.width() * ctrl.height() <= largest &&
               overlap(screenRect(ctrl), arrow);
    });
}

}  // namespace

// Gathers in `needed` the rectangles that the step depends on, and compares them all with the
// message at the end. The order of gathering matters: the arrow is compared only with what was
// added before it, that is the target and the drag source, while hint, hero, foes and title come
// later and are compared with the message alone. Failures do not stop the method, so one call can
// report several faults of a step.
void Pupil::expectStepInSight(const std::string& step, Driver::Caller caller) {
    // Lets a target stick out of its frame by half a unit on each side, so that rounding does not
    // fail the check.
    constexpr float EDGE = 0.5f;
    // Adds the step and the calling line to every failure below, which would otherwise name only
    // this method.
    SCOPED_TRACE(testing::Message() << "step " << step << ", called from line " << caller.line());
    const CWinTutorial& lesson = *findWindow<CWinTutorial>();
    const auto parts = messageOnScreen();
    const CWinCtrlBase& frameCtrl = *lesson.find(CWinTutorial::FRAME_Focus);
    const CWinCtrlBase& arrowCtrl = *lesson.find(CWinTutorial::TEXTURE_Focus);
    std::vector<std::pair<const char*, Rect>> needed;
    if (!frameCtrl.hide()) {
        // A frame about most of the screen shows where to touch, and the message lies inside it.
        const Vec2 screen(engine::screen::width(), engine::screen::height());
        const Rect frame = screenRect(frameCtrl);
        // A frame with a target is always needed. One without is needed only below a quarter of
        // the screen: at 1600 by 800 the limit is 320000, so 700 by 400 counts and 800 by 400 does
        // not.
        if (lesson.FocusTarget() || frame.width * frame.height < screen.x * screen.y / 4.0f) {
            needed.emplace_back("frame", frame);
        }
        if (const CWinCtrlBase* target = lesson.FocusTarget()) {
            const Rect wanted = screenRect(*target);
            // During a drag step the frame is on its way between source and target, so it need not
            // hold the target yet; followTheGlide checks that it arrives.
            if (!lesson.FocusDrag()) {
                const Rect grown{frame.x - EDGE, frame.y - EDGE, frame.width + 2 * EDGE, frame.height + 2 * EDGE};
                EXPECT_TRUE(encloses(grown, wanted)) << "the frame misses its target";
            }
            needed.emplace_back("target", wanted);
            // The overlay draws the frame and the arrow: a target's window above it would hide them.
            const std::vector<CWindowBase*> stack = CWindowMgr::Instance()->windows();
            // The windows are listed from the top down, so the smaller position is the upper
            // window. Both searches run on the one local list, as iterators of two separate lists
            // could not be compared.
            EXPECT_LT(std::ranges::find(stack, &lesson), std::ranges::find(stack, target->window()))
                << "the target's window " << MulId(target->window()->id()) << " lies over the frame";
            // Looked at apart from the frame, so that a failure tells which of the two is covered.
            if (const CWinCtrlBase* over = coveringCtrl(*target->window(), wanted)) {
                ADD_FAILURE() << "control " << over->id() << " of window " << MulId(over->window()->id())
                              << " covers the target";
            }
            // A gliding frame passes over whatever lies between the drag source and the target.
            if (const CWinCtrlBase* over = coveringCtrl(*target->window(), lesson.FocusDrag() ? wanted : frame)) {
                ADD_FAILURE() << "control " << over->id() << " of window " << MulId(over->window()->id())
                              << " covers the frame";
            }
        }
        if (const CWinCtrlBase* source = lesson.FocusDrag()) needed.emplace_back("drag source", screenRect(*source));
    }
    if (!arrowCtrl.hide()) {
        const Rect arrow = screenRect(arrowCtrl);
        const Vec2 size(engine::screen::width(), engine::screen::height());
        // The whole screen in centred coordinates: 1600 by 800 runs from (-800, -400) to (800,
        // 400).
        const Rect screen{-size.x / 2.0f, -size.y / 2.0f, size.x, size.y};
        EXPECT_TRUE(encloses(screen, arrow)) << "the arrow is off the screen";
        for (const auto& [name, rect] : needed) {
            // The arrow belongs to the frame and may touch it. The string_view makes this a
            // comparison of the text, where two char pointers would compare addresses.
            if (std::string_view(name) == "frame") continue;
            EXPECT_FALSE(overlap(arrow, rect)) << "the arrow covers the " << name;
        }
        for (const auto& [name, rect] : parts) {
            EXPECT_FALSE(overlap(arrow, rect)) << "the arrow and the " << name << " overlap";
        }
        // The arrow of a glide travels with the frame; it is looked at where the glide ends.
        if (const CWinCtrlBase* target = lesson.FocusTarget(); target && !lesson.FocusDrag()) {
            if (const CWinCtrlBase* under = ctrlUnderArrow(*target, arrow)) {
                ADD_FAILURE() << "the arrow covers control " << under->id() << " of window "
                              << MulId(under->window()->id());
            }
        }
        // Added only after the loop above, which would otherwise find the arrow overlapping
        // itself.
        needed.emplace_back("arrow", arrow);
    }
    if (const CWinCtrlBase& hint = *lesson.find(CWinTutorial::TEXTURE_Stick); !hint.hide()) {
        const Rect rect = screenRect(hint);
        // In the menu the hero is not what the player looks at, and without a current player there
        // is no figure to measure.
        if (!findWindow<CWinMenu>() && currentPlayer()) {
            EXPECT_FALSE(overlap(rect, figureOnScreen(Driver::hero()))) << "the hint covers the hero";
        }
        needed.emplace_back("hint", rect);
    }
    // While the hero is left to the player, he practises what the step says.
    if (!findWindow<CWinMenu>() && currentPlayer() && !Driver::hero().blockInput()) {
        needed.emplace_back("hero", figureOnScreen(Driver::hero()));
    }
    for (const Rect& foe : foesOnScreen()) needed.emplace_back("foe", foe);
    if (const CWinCtrlBase& title = *lesson.find(CWinTutorial::RICHTEXT_Explain); !title.hide()) {
        needed.emplace_back("title", screenRect(title));
    }
    // Every visible piece of the message is held against everything gathered, so a new kind of
    // needed rectangle has only to be added before this loop.
    for (const auto& [part, covering] : parts) {
        for (const auto& [name, rect] : needed) {
            EXPECT_FALSE(overlap(covering, rect)) << "the " << part << " covers the " << name;
        }
    }
}

// Answers -1 when no tutorial is active, which is why reach(-1) waits for a lesson to end.
int Pupil::step() {
    return CTutorialMgr::Instance()->isActive() ? CTutorialMgr::Instance()->tutorial()->step() : -1;
}

void Pupil::reach(int wanted, const std::string& picture, Driver::Caller caller) {
    // Waits for exactly this step. A lesson that has already gone past it does not count, and the
    // wait then runs into its limit of twenty seconds.
    m_game.runUntil([&] { return step() == wanted; }, 20 * Driver::SECOND, caller);
    // Windows may still be moving when the step number changes, and the rectangles and pictures
    // are taken from where they come to rest.
    m_game.step(Driver::SECOND / 2);
    if (!picture.empty()) m_game.screenshot("tutorial_" + picture);
    // The end of a lesson, -1, has no overlay to look at. For others the name joins lesson and
    // number, so lesson "tools" at step 4 gives "tools_4".
    if (!m_lesson.empty() && wanted >= 0) {
        const std::string name = m_lesson + "_" + std::to_string(wanted);
        m_game.screenshot(name);
        expectStepInSight(name, caller);
        const CWinTutorial& lesson = *findWindow<CWinTutorial>();
        // Comes after the look at the resting parts, because it steps the game on for up to four
        // seconds.
        if (lesson.FocusDrag() && lesson.FocusTarget()) followTheGlide(name, caller);
    }
}

// Steps the game frame by frame and measures the frame anew each time, while the target's
// rectangle is taken once before the loop. That relies on the target standing still during the
// glide.
void Pupil::followTheGlide(const std::string& step, Driver::Caller caller) {
    constexpr int LONGEST_GLIDE = 4 * Driver::SECOND;
    SCOPED_TRACE(testing::Message() << "the glide of step " << step << ", called from line " << caller.line());
    const CWinTutorial& lesson = *findWindow<CWinTutorial>();
    const Rect wanted = screenRect(*lesson.FocusTarget());
    bool isSettled = false;
    for (int frame = 0; frame < LONGEST_GLIDE && !isSettled; ++frame) {
        m_game.step();
        const Rect glide = screenRect(*lesson.find(CWinTutorial::FRAME_Focus));
        for (const auto& [part, covering] : messageOnScreen()) {
            if (overlap(covering, glide)) {
                // Stops at the first frame covered, or the same fault would be reported again on
                // each later one.
                ADD_FAILURE() << "the " << part << " covers the gliding frame";
                return;
            }
        }
        // Here the frame must hold the target fully, without the half unit of tolerance that
        // expectStepInSight grants.
        isSettled = encloses(glide, wanted);
    }
    const CWinCtrlBase& arrow = *lesson.find(CWinTutorial::TEXTURE_Focus);
    // The arrow is judged only when the glide has arrived; elsewhere it merely passes over
    // controls.
    if (const CWinCtrlBase* under = isSettled ? ctrlUnderArrow(*lesson.FocusTarget(), screenRect(arrow)) : nullptr) {
        ADD_FAILURE() << "the arrow covers control " << under->id() << " of window " << MulId(under->window()->id());
    }
    EXPECT_TRUE(isSettled) << "the frame never reaches its target";
}

// Waits for a step whose message has a next button, then taps it. Callers often pass a named step
// + 1, the number right after it, where the message waits to be read.
void Pupil::read(int waiting, const std::string& picture, Driver::Caller caller) {
    reach(waiting, picture, caller);
    m_game.tap<CWinTutorialMessage>(CWinTutorialMessage::BUTTON_Next, caller);
}

void Pupil::tapFocus(int waiting, const std::string& picture, Driver::Caller caller) {
    reach(waiting, picture, caller);
    // The target is asked for only now, since it belongs to the step that reach has waited for.
    m_game.tap(*findWindow<CWinTutorial>()->FocusTarget());
}

// Both ends are worked out before the touch begins, so the drag keeps its course even if the
// overlay changes under it. The lesson must already be at its drag step, or there may be no target
// to aim at.
void Pupil::dragToFocus(const CWinCtrlBase& source) {
    const Vec2 from = Driver::centerOf(source);
    const Vec2 to = Driver::centerOf(*findWindow<CWinTutorial>()->FocusTarget());
    m_game.drag(from, to, 30);
}

// Handles whatever the scene stops for, one thing per round: a name to enter, a message to
// confirm, or a page to read. Returns the captions joined without separators, in the order they
// were shown.
std::string Pupil::watchScene(const std::string& name) {
    std::string said;
    m_game.runUntil([] { return CEventScene::Instance() != nullptr; });
    // The loop relies on this reference turning false when the scene goes away.
    const Ref<CEventScene> scene = CEventScene::Instance();
    // A balloon that is still writing its text does not count as a page, so a tap neither cuts it
    // short nor is lost.
    const auto hasPage = [&] {
        return scene->balloon() && scene->balloon()->state() == CWinWordsBalloon::e_State::WaitToInput;
    };
    while (scene) {
        // The scene is tested before hasPage, which dereferences it, because it can end during the
        // wait.
        m_game.runUntil([&] { return !scene || hasPage() || findWindow<CWinNameEdit>() || findWindow<CMessageBox>(); });
        if (findWindow<CWinNameEdit>()) {
            m_game.tap<CWinNameEdit>(CWinNameEdit::EDITBOX_Name);
            // Ten backspaces clear a suggested name of up to ten characters, then the new one is
            // typed and the return key confirms it.
            m_game.type(std::string(10, '\b') + name + "\r");
        } else if (findWindow<CMessageBox>()) {
            m_game.tap<CMessageBox>(CMessageBox::BUTTON_OK);
        } else if (scene) {
            // With neither window open and the scene alive, the wait can only have ended on a
            // page, so the balloon exists here.
            said += scene->balloon()->caption();
            m_game.tap(Driver::MIDDLE);
        }
    }
    return said;
}

void Pupil::learnToMove(const Vec3& runway) {
    learnToRunAndDodge(runway);
    read(CTLFirst::ReadAboutTurn, "turn");
    // The drag is made only once the lesson awaits it; the message before it has to be read away
    // first.
    reach(CTLFirst::AwaitTurn);
    m_game.drag({20, 600}, {20, 900});
}

void Pupil::learnToRunAndDodge(const Vec3& runway) {
    reach(CTLFirst::AwaitFirstTouch, "greeting");
    m_game.tap(Driver::MIDDLE);
    read(CTLFirst::ExplainRun + 1, "run");
    reach(CTLFirst::PractiseRun);
    // Twenty frames are deliberately too few. The second of waiting after them gives the lesson
    // time to go on wrongly, so that the check means something.
    m_game.runAlong(runway, 20);
    m_game.step(Driver::SECOND);
    EXPECT_EQ(step(), CTLFirst::PractiseRun) << "a short run is not enough";
    m_game.runAlong(runway, 2 * Driver::SECOND);

    // The lesson asks for two side steps, one to each side, and comes back to the same message
    // before the second.
    for (const float side : {-200.0f, 200.0f}) {
        read(CTLFirst::ReadAboutDodge, "dodge");
        reach(CTLFirst::AwaitDodge);
        m_game.flick(Driver::MIDDLE, {0, side});
    }
    read(CTLFirst::ReadPraise);
}

void Pupil::learnToFight() {
    meetTheEnemies();
    Fighter fighter(m_game);
    // When empty it stays empty in the fighter, which then restores the hero's hit points itself.
    fighter.tendWounds = tendWounds;
    fighter.clearArea();
}

void Pupil::meetTheEnemies() {
    read(CTLFirst::ReadAboutAttack);
    reach(CTLFirst::AwaitAttack, "attack");
    m_game.tap(Driver::MIDDLE);
    read(CTLFirst::Warn + 1);
    reach(CTLFirst::ExplainHearts + 1, "hearts");
    // Needs the lesson's frame on the screen, so it stands between reaching the step and tapping
    // the message away; read would do both at once.
    expectFrameHoldsTheHearts();
    m_game.tap<CWinTutorialMessage>(CWinTutorialMessage::BUTTON_Next);
    read(CTLFirst::Encourage + 1);
    read(CTLFirst::ExplainLock + 1, "lock");
    m_game.step(Driver::SECOND / 2);
    // The lesson may have moved on by itself during the pause, for instance if a target is locked
    // already. Tapping the sight then could change the lock, so it is tapped only while the lesson
    // waits for it.
    if (step() == CTLFirst::AwaitLock) m_game.tap<CWinMain>(CWinMain::BUTTON_Lock);
    reach(CTLFirst::Fight, "fight");
}

void Pupil::takeShield() {
    const Vec3 chest = Driver::blockCell(MulId(250, 6, 3), 4, 6);
    const auto isAnnounced = [] { return findWindow<CMessageBox>() != nullptr; };
    m_game.runUntil(Driver::isInField);
    // From the north side of the road the way to the front of the chest may brush it, and that opens it too.
    const Vec3 front = chest - Vec3(0, 0, 3);
    m_game.walkToward(front, [&] {
        const bool isThere =
            currentPlayer() && glm::length(engine::flattened(front - Driver::hero().position())) < 0.3f;
        return isAnnounced() || isThere;
    });
    // Skipped when the walk has already opened the chest. Otherwise the run ends as soon as the
    // message shows, or after ten seconds, and then the tap below has no box to hit.
    if (!isAnnounced()) m_game.runAlong({0, 0, 1}, 10 * Driver::SECOND, isAnnounced);
    m_game.tap<CMessageBox>(CMessageBox::BUTTON_OK);
}

void Pupil::learnEquipment(bool putsOnShield) {
    read(CTLEquipment::Introduce + 1);
    learnEquipmentFromTheMenuButton(putsOnShield);
}

void Pupil::learnEquipmentFromTheMenuButton(bool putsOnShield) {
    // The set is found before the drag and kept, as dragToFocus needs a source and takes its place
    // on the screen itself.
    const Ref<CWinCtrlBase> firstSet = learnEquipmentUpToTheDrag(putsOnShield);
    dragToFocus(*firstSet);
    read(CTLEquipment::AwaitDrop + 1);
    tapFocus(CTLEquipment::AwaitField, "back");
    read(CTLEquipment::AwaitField + 1);
    // Waits until no lesson is active, so whatever follows starts from the plain game.
    reach(-1);
}

CWinCtrlBase* Pupil::learnEquipmentUpToTheDrag(bool putsOnShield) {
    tapFocus(CTLEquipment::ChooseTab, "menu_button");
    tapFocus(CTLEquipment::ExplainSets, "tab");
    read(CTLEquipment::ExplainSets + 1, "sets");
    if (putsOnShield) {
        reach(CTLEquipment::ChooseSlot, "set");
        // Read before the tap, because the tap itself can change which set is worn.
        const bool isFirstSetWorn = COwnData::Instance()->equipset() == 0;
        m_game.tap(*findWindow<CWinTutorial>()->FocusTarget());
        if (!isFirstSetWorn) {
            // The first tap puts the set on, the next opens its gear.
            m_game.step(Driver::SECOND / 2);
            // A status window here would mean that one tap did both things; the set must be worn
            // now, with its gear still closed.
            EXPECT_FALSE(findWindow<CWinStatus>());
            EXPECT_EQ(COwnData::Instance()->equipset(), 0);
            // The step number has not changed, so reach would not look a second time. The suffix
            // keeps this picture from replacing the one taken before the tap.
            if (!m_lesson.empty()) {
                const std::string name = m_lesson + "_" + std::to_string(CTLEquipment::ChooseSlot) + "_put_on";
                m_game.screenshot(name);
                expectStepInSight(name);
            }
            m_game.tap(*findWindow<CWinTutorial>()->FocusTarget());
        }
        tapFocus(CTLEquipment::ChooseItem, "slot");
        tapFocus(CTLEquipment::AwaitChange, "item");
        read(CTLEquipment::AwaitChange + 1);
    }
    read(CTLEquipment::ExplainShortcuts + 1);
    if (!putsOnShield) {
        // Checked after the shortcut message, when a lesson that wrongly went through the gear
        // windows would still show them.
        EXPECT_FALSE(findWindow<CWinChangeEquip>()) << "a lesson that puts on no shield opens no list of shields";
        EXPECT_FALSE(findWindow<CWinStatus>()) << "a lesson that puts on no shield opens no gear";
    }
    reach(CTLEquipment::AwaitDrop, "drag_set");
    // Looked up last, when the list of sets has settled, so the pointer is to a control that is
    // now on the screen.
    return findFirstSet();
}

void Pupil::learnTools() {
    read(CTLUseItem::Introduce + 1);
    // An empty name only leaves out the picture called "tutorial_"; with checkEveryStep on, the
    // step is still photographed and checked.
    tapFocus(CTLUseItem::ChooseTab, "");
    tapFocus(CTLUseItem::ExplainTools, "");
    read(CTLUseItem::ExplainTools + 1);
    reach(CTLUseItem::AwaitDrop, "drag_tool");
    // The candle is the tool dragged, so its icon has to be in the inventory page that the steps
    // above have opened.
    dragToFocus(*findWindow<CWinInventory>()->find(CWinInventory::ICON_Candle));
    read(CTLUseItem::AwaitDrop + 1);
    reach(-1);
}

CWinCtrlBase* Pupil::findFirstSet() {
    const CWinCtrlBase* list = findWindow<CWinEquipSet>()->find(CWinEquipSet::LISTBOX_EquipSet);
    // Row 0 and its first icon, the place where figureOfSet also finds set 0.
    return list->getContentsFromIndex(0)->find(CWinEquipSet::RENDERICON_EquipSet0);
}

}  // namespace brisel::test
