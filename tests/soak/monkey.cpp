/*
 * Plays with random touches, then judges as a person would whether the hero can be seen, moved and
 * paused. playFor makes the gestures and keeps the first fault it meets in m_problem.
 * checkWhatAPersonSees wins control back through regainControl, runs the checks in a fixed order,
 * starts over when something takes the screen, and at the end hands out what m_problem holds.
 * checkHolds compares those who hold the field with those who still mean to, without stepping the
 * game. Choices are drawn from m_dice, and reports of a fault carry whereItHappened(), so they
 * must be written while the faulty state still stands.
 */
#include "soak/monkey.h"

#include <cxxabi.h>

#include <cmath>

#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "characters/town/npc_town.h"
#include "combat/projectiles/missile_mgr.h"
#include "core/system/main.h"
#include "effects/effect_mgr.h"
#include "core/maths/grid.h"
#include "core/system/fade_screen.h"
#include "core/system/main_system_base.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "map/area/area.h"
#include "map/map.h"
#include "screens/hud/win_main.h"
#include "screens/hud/win_short_cut.h"
#include "screens/menu/win_menu.h"
#include "screens/system/win_share.h"
#include "story/scene/event_scene.h"
#include "story/tutorial/tutorial_base.h"
#include "story/tutorial/tutorial_mgr.h"
#include "story/tutorial/windows/win_hand.h"
#include "story/tutorial/windows/win_tutorial.h"
#include "story/tutorial/windows/win_tutorial_look_around.h"
#include "ui/message_box.h"
#include "ui/window_mgr.h"

namespace brisel::test {
namespace {

// The size matches the ranges that anyPoint draws from.
constexpr Rect WHOLE_SCREEN{0.0f, 0.0f, 750.0f, 1334.0f};

using Controls = std::vector<const CWinCtrlBase*>;

// Goes down through the controls depth first, a parent before what it contains. A hidden or
// disabled control shuts out everything inside it, while one marked nohit is only left out itself
// and its contents are still searched.
void collectTouchable(const CWinContents* contents, Controls& found) {
    if (!contents || !contents->isNeedToCheckHit()) return;
    for (int i = 0; i < contents->count(); ++i) {
        const CWinCtrlBase& ctrl = *contents->Item(i);
        if (ctrl.hide() || ctrl.disable()) continue;
        // A tap goes to the centre of a control, so one whose centre lies off the screen is left
        // out even if part of it shows.
        if (!ctrl.nohit() && WHOLE_SCREEN.contains(Driver::centerOf(ctrl))) found.push_back(&ctrl);
        // A control without items has a single set of contents; one with items, such as a list,
        // has a set for each of them. Missing contents end the descent.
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

// The first match wins, and the top window's controls come first, so a close button there is taken
// before one further down. Null when nothing offers a way out.
const CWinCtrlBase* wayOut() {
    for (const CWinCtrlBase* ctrl : touchableControls())
        if (ctrl->partId() == FiveCC("CLOS_") || ctrl->id() == CWinMenu::BUTTON_Back) return ctrl;
    return nullptr;
}

/// The Next button of a lesson's message, when it waits for it.
const CWinCtrlBase* lessonNext(const CWinTutorial* lesson) {
    // Each step passes null on, so callers may ask without a lesson, without a message, or while
    // the button is absent or hidden.
    const CWinTutorialMessage* message = lesson ? lesson->message() : nullptr;
    const CWinCtrlBase* next = message ? message->find(CWinTutorialMessage::BUTTON_Next) : nullptr;
    return next && !next->hide() ? next : nullptr;
}

// These windows may lie on top while the hero is still free to move, so isTakenOver and topButtons
// do not treat them as a box in his way.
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

/// A box, a talk, a scene, a warp or a lesson's message has the screen.
bool isTakenOver() {
    const CWindowBase* top = CWindowMgr::Instance()->topMostWindow();
    // Any window on top that is not a lesson's takes the screen, even in the field. Under a
    // lesson's window the field stays his unless a Next button is showing.
    return !Driver::isInField() || (top && (!isLessonWindow(top) || lessonNext(findWindow<CWinTutorial>())));
}

/// A lesson stays on top while the hero practises; only a message that waits for Next holds him.
bool heroObeys() {
    // Must come first: the hero and the map are asked for only once the game is known to be in the
    // field.
    if (isTakenOver()) return false;
    const CPlayer& hero = Driver::hero();
    const CArea* area = CMap::Instance()->getArea();
    return area && !area->block() && !hero.sleep() && !hero.blockInput() && !hero.isNoOperation() && !hero.isNoMove();
}

/// What the screen shows, top first, for the report of a stuck hero.
std::string shown() {
    const CTutorialMgr* lessons = CTutorialMgr::Instance();
    std::string text;
    if (lessons && lessons->isActive()) {
        const CTutorialBase& lesson = *lessons->tutorial();
        int status = 0;
        // The demangled name is allocated with malloc, so it has to be released with std::free. On
        // failure the pointer is null and the raw type name goes into the report instead.
        const std::unique_ptr<char, decltype(&std::free)> name(
            abi::__cxa_demangle(typeid(lesson).name(), nullptr, nullptr, &status), &std::free);
        text = fmt::format("lesson {} at step {}, ", name ? name.get() : typeid(lesson).name(), lesson.step());
    }
    text += "windows:";
    for (const CWindowBase* window : CWindowMgr::Instance()->windows()) {
        text +=
            fmt::format(" {}{}", MulId(window->id()), CWindowMgr::Instance()->isDisable(*window) ? " (covered)" : "");
        if (const auto* box = dynamic_cast<const CMessageBox*>(window)) text += fmt::format(" \"{}\"", box->caption());
    }
    return text;
}

// How far the hero must get to count as able to move. Sliding about inside his own cell is not
// enough.
constexpr float TWO_CELLS = 2.0f * Grid::SIZE;
/// A jump or a drop from a ledge is over well before this.
constexpr int LONGEST_FALL_FRAMES = 2 * Driver::SECOND;
/// Windows fade in and the camera catches up within this, after a box or a talk gives the field back.
constexpr int SETTLE_FRAMES = 3 * Driver::SECOND;
constexpr int PAUSE_WATCH_FRAMES = 3 * Driver::SECOND;
// Shifts in position up to this length count as standing still when two field pictures are
// compared.
constexpr float STANDS_STILL = 0.05f;

bool isTeaching() {
    return CTutorialMgr::Instance() && CTutorialMgr::Instance()->isActive();
}

std::string heroFlags() {
    const CPlayer& hero = Driver::hero();
    const CArea* area = CMap::Instance()->getArea();
    std::string text = fmt::format("hit points {}/{}", hero.hp(), hero.maxhp());
    // The flags are worked out together, so the check for a blocked area tests the pointer again
    // itself before using it.
    const std::pair<bool, const char*> flags[] = {{hero.sleep(), "asleep"},
                                                  {hero.blockInput(), "input held"},
                                                  {hero.blockCamera(), "camera held"},
                                                  {hero.isNoOperation(), "no operation"},
                                                  {hero.isNoMove(), "no move"},
                                                  {!area, "no area"},
                                                  {area && area->block(), "area blocked"}};
    for (const auto& [isSet, name] : flags)
        if (isSet) text += fmt::format(", {}", name);
    return text;
}

/// Where a person met the problem, for its report.
std::string whereItHappened() {
    const CMap* map = CMap::Instance();
    std::string text = fmt::format("scene {}", engine::sceneName());
    if (map) text += fmt::format(", map {}, area {}", map->id(), map->area());
    // The hero's part is added only when both he and the map exist, since heroFlags uses both. A
    // report from the title or from a scene change then simply says less.
    if (const CPlayer* hero = currentPlayer(); hero && map) {
        const Vec3 at = hero->position();
        const Grid cell(at);
        text += fmt::format(", hero at ({:.2f}, {:.2f}, {:.2f}) in cell ({}, {}), {}", at.x, at.y, at.z, cell.x, cell.y,
                            heroFlags());
    }
    return text + "; " + shown();
}

bool isDark() {
    const CFadeScreen* fade = CMainSystemBase::Instance() ? CMainSystemBase::Instance()->fadeScreen() : nullptr;
    // A fade counts as dark from half opacity on, so the faint start or end of one is not held
    // against the game.
    return fade && fade->isActive() && fade->materialColor().a >= 0.5f;
}

bool cameraShowsHim() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    // The visible picture runs from 0 to 1 both ways, and z must be positive because a point
    // behind the camera can also fall inside that range. Only his position is tested; something
    // standing in front of him is not noticed.
    const Vec3 at = camera->worldToViewport(Driver::hero().position());
    return at.z > 0.0f && at.x >= 0.0f && at.x <= 1.0f && at.y >= 0.0f && at.y <= 1.0f;
}

/// Why a window of the field does not take touches; empty when it does.
std::string whyUntouchable(const CWindowBase* window) {
    // The first reason that applies is given. The null test has to lead, as the others ask the
    // window itself.
    if (!window) return "closed";
    if (window->isClose()) return "closing";
    if (!window->isLoaded()) return "loading";
    if (window->hide()) return "hidden";
    if (window->isFade()) return "fading";
    if (CWindowMgr::Instance()->isDisable(*window)) return "covered";
    return "";
}

bool takesTouchesUncovered(const CWindowBase* window) {
    return whyUntouchable(window).empty();
}

bool isShownAndLive(const CWindowBase& window, uint32_t ctrlId) {
    const CWinCtrlBase* ctrl = window.find(ctrlId);
    return ctrl && !ctrl->hide() && !ctrl->disable();
}

/// The field's controls that are not on the screen or do not take touches.
std::vector<std::string> missingControls() {
    std::vector<std::string> missing;
    // A window that takes no touches is reported alone, with its reason, and its buttons are not
    // listed one by one as missing.
    if (const CWinMain* hud = findWindow<CWinMain>(); !takesTouchesUncovered(hud)) {
        missing.push_back(fmt::format("the stick's window ({})", whyUntouchable(hud)));
    } else {
        if (!isShownAndLive(*hud, CWinMain::BUTTON_Menu)) missing.emplace_back("the menu button");
        if (!isShownAndLive(*hud, CWinMain::BUTTON_Lock)) missing.emplace_back("the lock-on button");
        const CWinCtrlBase* map = hud->find(CWinMain::CANVAS_Map);
        // The map may be open as a canvas or folded into its button. It is missing only when
        // neither is there.
        if ((!map || map->hide()) && !isShownAndLive(*hud, CWinMain::BUTTON_MiniMap))
            missing.emplace_back("the mini-map");
    }
    if (const CWinShortCut* bar = findWindow<CWinShortCut>(); !takesTouchesUncovered(bar))
        missing.push_back(fmt::format("the shortcut bar ({})", whyUntouchable(bar)));
    return missing;
}

/// Where everybody stands, and the hero's hit points: what a pause must keep as it is.
struct FieldPicture {
    float hp = 0.0f;
    // Kept by uid rather than by pointer, so a character that goes away leaves nothing dangling in
    // an older picture.
    std::map<uint64_t, Vec3> places;

    static FieldPicture take() {
        FieldPicture picture;
        picture.hp = Driver::hero().hp();
        for (const auto& [uid, character] : CCharMgr::Instance()->chars()) {
            const e_ObjectType type = character->type();
            // Characters of other types are not recorded, so their movement during a pause is not
            // reported.
            if (character == currentPlayer() || type == e_ObjectType::Npc || type == e_ObjectType::Town)
                picture.places[uid] = character->position();
        }
        return picture;
    }

    /// What changed from the earlier picture, each after a space; empty when nothing did.
    std::string changesSince(const FieldPicture& before, bool countsHitPoints) const {
        std::vector<std::string> changes;
        // Only a loss counts. Hit points regained between the pictures are passed over.
        if (countsHitPoints && hp < before.hp)
            changes.push_back(fmt::format("the hero lost {} hit points", before.hp - hp));
        for (const auto& [uid, place] : places) {
            const auto earlier = before.places.find(uid);
            if (earlier == before.places.end() || length(place - earlier->second) <= STANDS_STILL) continue;
            // Looked up afresh by uid to describe the character. If it is gone by now, the report
            // falls back on the number.
            CChar* const* found = CCharMgr::Instance()->chars().get(uid);
            const CChar* character = found ? *found : nullptr;
            const bool isHero = character && character == currentPlayer();
            std::string who = fmt::format("character {}, now gone,", uid);
            if (isHero) {
                who = "the hero";
            } else if (character) {
                const auto* person = dynamic_cast<const CNpcTown*>(character);
                who = fmt::format("{} {} of area {} ({}{})", person ? "person" : "monster", uid, character->area(),
                                  character->sleepHold().describe(),
                                  person && person->isTalking() ? ", talking" : "");
            }
            changes.push_back(fmt::format("{} went from ({:.2f}, {:.2f}) to ({:.2f}, {:.2f})", who, earlier->second.x,
                                          earlier->second.z, place.x, place.z));
        }
        // The space in front lets callers put the text straight after their colon, and leaves an
        // empty string when there is nothing to tell.
        return changes.empty() ? "" : fmt::format(" {}", fmt::join(changes, ", "));
    }
};

/// The menu, while it stands open and is not closing.
CWinMenu* standingMenu() {
    CWinMenu* menu = findWindow<CWinMenu>();
    return Driver::takesTouches(menu) && !menu->isClose() ? menu : nullptr;
}

/// A hold of the field, and what the hero's lesson must take of it at a step that holds.
struct HeldThing {
    // Refers to the game's own hold and does not copy it, so a list of these is good only until
    // the game steps on.
    const Hold& hold;
    std::string name;
    // Asks the lesson whether its present step wants this hold. Null where steps have no say, as
    // with sleep; then only a lesson that has ended is found out.
    bool (CTutorialBase::*meant)() const = nullptr;
};

// Whatever does not exist at the moment, such as the hero, the area or a manager, is left out, so
// this may be called on any screen.
std::vector<HeldThing> fieldHolds() {
    std::vector<HeldThing> holds;
    if (const CPlayer* hero = currentPlayer()) {
        holds.push_back({hero->inputHold(), "input", &CTutorialBase::stepHoldsInput});
        holds.push_back({hero->cameraHold(), "camera", &CTutorialBase::stepHoldsCamera});
    }
    if (const CMap* map = CMap::Instance(); map && map->getArea())
        holds.push_back({map->getArea()->blockHold(), "the area's block", &CTutorialBase::stepFreezesField});
    if (const CCharMgr* chars = CCharMgr::Instance()) {
        for (const auto& [uid, character] : chars->chars()) {
            const std::string who = character == currentPlayer() ? "the hero" : fmt::format("character {}", uid);
            holds.push_back({character->sleepHold(), who + "'s sleep"});
        }
    }
    if (const CEffectMgr* effects = CEffectMgr::Instance()) holds.push_back({effects->blockHold(), "effects' freeze"});
    if (const CBattleSkillMissileMgr* missiles = CBattleSkillMissileMgr::Instance())
        holds.push_back({missiles->stopHold(), "missiles' stop"});
    if (const CMain* main = CMain::Instance()) {
        for (const CDisplayHolds::t_Display& display : main->displayHolds().displays()) {
            // A display may outlast the window or button that asked for it, and is then listed as
            // belonging to something gone.
            const std::string what = display.window ? fmt::format("window {}", MulId(display.window->id()))
                                     : display.ctrl ? fmt::format("button {}", display.ctrl->id())
                                                    : std::string("a display now gone");
            holds.push_back({display.hold, what + "'s display"});
        }
    }
    return holds;
}

/// Why `taker`, which holds `thing`, no longer means to; empty while it does. Takers that cannot be asked pass.
std::string whyNoLongerMeant(const HeldThing& thing, const engine::Tracked& taker, const std::string& name) {
    if (const auto* lesson = dynamic_cast<const CTutorialBase*>(&taker)) {
        const CTutorialMgr* lessons = CTutorialMgr::Instance();
        // Compared by pointer: a lesson that is no longer the manager's current one has ended,
        // even though its object still exists and holds.
        if (!lessons || lessons->tutorial() != lesson) return fmt::format("{} has ended", name);
        if (thing.meant && !(lesson->*thing.meant)())
            return fmt::format("{} stands at step {}, which does not hold it", name, lesson->step());
        return "";
    }
    if (const auto* person = dynamic_cast<const CNpcTown*>(&taker); person && !person->isTalking())
        return fmt::format("{} has ended", name);
    if (const auto* window = dynamic_cast<const CWindowBase*>(&taker); window && window->isClose())
        return fmt::format("{} is closing", name);
    return "";
}

}  // namespace

// Looks both ways. First it asks everyone who holds something whether he still means to; then it
// asks those who ought to hold something whether they do. All faults are gathered into one report,
// and no value means that none was found.
std::optional<std::string> Monkey::checkHolds() {
    std::vector<std::string> faults;
    for (const HeldThing& thing : fieldHolds()) {
        const std::vector<const engine::Tracked*> takers = thing.hold.takers();
        const std::vector<std::string> names = thing.hold.takerNames();
        // The takers and their names are parallel lists, so one index serves both.
        for (size_t i = 0; i < takers.size(); ++i) {
            if (const std::string why = whyNoLongerMeant(thing, *takers[i], names[i]); !why.empty())
                faults.push_back(fmt::format("{} ({}), though {}", thing.hold.describe(), thing.name, why));
        }
    }
    // Those that mean to hold and can be asked.
    const CTutorialMgr* lessons = CTutorialMgr::Instance();
    if (const CTutorialBase* lesson = lessons ? lessons->tutorial() : nullptr) {
        for (const HeldThing& thing : fieldHolds()) {
            // A lesson whose step wants the input held, while its own hold is absent, is a fault
            // even if somebody else is holding the input.
            if (thing.meant && (lesson->*thing.meant)() && !thing.hold.isHeldBy(*lesson))
                faults.push_back(fmt::format("{} at step {} holds {}, yet {}", lesson->name(), lesson->step(),
                                             thing.name, thing.hold.describe()));
        }
    }
    if (const CPlayer* hero = currentPlayer(); hero && CCharMgr::Instance()) {
        for (const auto& [uid, character] : CCharMgr::Instance()->chars()) {
            const auto* person = dynamic_cast<const CNpcTown*>(character);
            // As long as a talk runs, the person speaking must be among those who hold the hero's
            // input.
            if (person && person->isTalking() && !hero->inputHold().isHeldBy(*person))
                faults.push_back(
                    fmt::format("{} runs, yet {}", person->talkName(), hero->inputHold().describe()));
        }
        const CMap* map = CMap::Instance();
        // A held area holds the sleep of everybody in it but those it lets act: a speaker, a scene's actors.
        if (const CArea* area = map ? map->getArea() : nullptr; area && area->block() && !CEventScene::Instance()) {
            for (const auto& [uid, character] : CCharMgr::Instance()->chars()) {
                const e_ObjectType type = character->type();
                const bool sleepsWithIt =
                    type == e_ObjectType::Npc || type == e_ObjectType::Event || type == e_ObjectType::Town;
                // The character who holds the area's block himself may stay awake, since it is he
                // who is acting.
                if (sleepsWithIt && !character->sleep() && !area->blockHold().isHeldBy(*character))
                    faults.push_back(fmt::format("{}, yet character {} is awake", area->blockHold().describe(), uid));
            }
        }
        // An open menu pauses the field by two holds, the area's block and the hero's sleep. Each
        // is checked, as either may be lost without the other.
        if (const CWinMenu* menu = standingMenu(); menu && map && map->getArea()) {
            if (!map->getArea()->blockHold().isHeldBy(*menu))
                faults.push_back("the menu stands open, yet " + map->getArea()->blockHold().describe());
            if (!hero->sleepHold().isHeldBy(*menu))
                faults.push_back("the menu stands open, yet the hero's " + hero->sleepHold().describe());
        }
    }
    if (faults.empty()) return std::nullopt;
    return fmt::format("{}; {}", fmt::join(faults, "; "), whereItHappened());
}

// Gives whole points from 0 to 749 across and from 0 to 1333 down, inside WHOLE_SCREEN.
Vec2 Monkey::anyPoint() {
    const int x = m_dice.below(750);
    return {x, m_dice.below(1334)};
}

// Falls back to any point when no control can be touched, so a caller gets a place to touch on any
// screen.
Vec2 Monkey::anyControl() {
    const Controls controls = touchableControls();
    return controls.empty() ? anyPoint() : Driver::centerOf(*m_dice.oneOf(controls));
}

// Makes three to eight events, each on finger 0 or 1, without asking whether that finger is down.
// A second press, a move of a lifted finger and a release without a press are therefore all tried.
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
    // Half the time the focus is lost while fingers may still be down. The two releases follow in
    // either case, so no finger stays pressed into the next gesture.
    if (m_dice.below(2)) engine::input::loseFocus();
    m_game.release(0);
    m_game.release(1);
    // A finger that came down in the last frame is told of its press and of its end in two steps; the window it
    // touched answers the second, which must not wait for whatever touches the screen next.
    m_game.step(2);
}

void Monkey::gesture() {
    constexpr const char* TYPED[] = {"a", "\b\b", "\\c%P{0}", "é風", "\r"};
    const Vec2 point = anyPoint();
    // Both places are fixed before anything is touched, as a control may be gone once the game has
    // stepped.
    const Vec2 control = anyControl();
    const int frames = m_dice.between(1, 2 * Driver::SECOND);
    // Twelve equal chances: a tap on a control has two of them, and the default, a drag from the
    // middle as if on the stick, has the three from 9 to 11, a quarter of all gestures.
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
    // The limit is tested between gestures, so the last one may run past it.
    for (const uint64_t end = engine::frameCount() + frames; engine::frameCount() < end;) {
        // A touch inside the menu may change the hero's hit points with his equipment, but never move anybody.
        const Ref<CWinMenu> menu = standingMenu();
        const FieldPicture before = menu ? FieldPicture::take() : FieldPicture();
        gesture();
        if (menu && menu.get() == standingMenu() && currentPlayer()) {
            const std::string changes = FieldPicture::take().changesSince(before, false);
            // Only the first problem is kept. Later ones may be no more than its consequences.
            if (!changes.empty() && !m_problem)
                m_problem = fmt::format("the field ran on under the open menu:{}; {}", changes, whereItHappened());
        }
    }
}

// Tries what the lesson shows in order of urgency: a waiting Next, then a control it points at,
// then the strips for looking around, then the stick's hint. When none of these is there it holds
// the middle of the screen.
void Monkey::doWhatTheLessonAsks(const CWinTutorial& lesson) {
    constexpr float SWIPE = 200.0f;
    // The sideways part may be zero but the part up or down is 200 either way, so the swipe has
    // some length whatever is drawn.
    const Vec2 away = Vec2(m_dice.between(-1, 1), m_dice.below(2) ? -1 : 1) * SWIPE;
    const CWinCtrlBase* hint = lesson.find(CWinTutorial::TEXTURE_Stick);
    if (const CWinCtrlBase* next = lessonNext(&lesson)) {
        m_game.tap(*next);
    } else if (const CWinCtrlBase* target = lesson.FocusTarget()) {
        const CWinCtrlBase* from = lesson.FocusDrag();
        // When the lesson also names a starting control, it asks for a drag from there to the
        // target. Otherwise a tap on the target is enough.
        from ? m_game.drag(Driver::centerOf(*from), Driver::centerOf(*target), 30) : m_game.tap(*target);
    } else if (const auto* edges = findWindow<CWinTutorialLookAround>()) {
        // Adds 0 or 10 to the left strip's id to choose between two controls. If the one drawn is
        // not there, nothing is touched this time.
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

// With a way out, buttons and a lesson all present, the chances are 1/2 for the way out, 3/8 for a
// button, 3/32 for the lesson and 1/32 for the last branch. No choice is certain, so a screen
// where the likeliest touch does nothing is still left in time.
void Monkey::touchSomethingShown() {
    const CWinTutorial* lesson = findWindow<CWinTutorial>();
    const Controls buttons = topButtons();
    // Text entry goes first: while a field has the focus, Enter is typed to finish it before
    // anything is tapped.
    if (CWindowMgr::Instance()->focusObject()) {
        m_game.type("\r");
    } else if (wayOut() && m_dice.below(2)) {
        // Asked for again without a step in between, so the answer is the one just tested and
        // cannot be null.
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

// Touches what is shown until the hero obeys again. The first 60 seconds use only
// touchSomethingShown; the next 60 add a drag from the middle to each round; after that he is
// reported as stuck.
void Monkey::regainControl() {
    const uint64_t halfTime = engine::frameCount() + 60 * Driver::SECOND;
    const uint64_t deadline = halfTime + 60 * Driver::SECOND;
    while (!heroObeys()) {
        // A game that has already ended will not give him back, so an exit status stops the wait
        // early.
        if (engine::frameCount() > deadline || m_game.engine().exitStatus())
            m_game.giveUp("the hero does not come back; " + whereItHappened());
        touchSomethingShown();
        // No tap lets go of a block: only a drag to the side does.
        if (engine::frameCount() > halfTime) m_game.drag(Driver::MIDDLE, anyPoint(), 6, Driver::SECOND);
    }
}

// Pairs each step with one look at his height, since the fall is counted in frames.
void Monkey::stepWatchingHisFall() {
    m_game.step();
    watchHisFall();
}

// Counts frames in a row in which he sinks by more than 0.02. Heights of 1.00, 0.97 and 0.94 count
// two; 0.93 after them is too small a drop and sets the count back to zero. So walking down in
// fits and starts does not add up to a fall.
void Monkey::watchHisFall() {
    constexpr float DROP_PER_FRAME = 0.02f;
    const float height = Driver::hero().position().y;
    m_fallFrames = height < m_heightBefore - DROP_PER_FRAME ? m_fallFrames + 1 : 0;
    m_heightBefore = height;
}

Monkey::Finding Monkey::wrong(const std::string& what) {
    return {Verdict::Wrong, fmt::format("{}; {}", what, whereItHappened())};
}

Monkey::Finding Monkey::checkPlace() {
    const Vec3 at = Driver::hero().position();
    // Must precede the cell test, as a position that is not finite has no meaningful cell.
    if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z))
        return wrong("his position is not a number");
    const CMap& map = *CMap::Instance();
    const Grid cell(at);
    // The far edges are not part of the map: with an origin of -5 and a width of 10, cells -5 to 4
    // pass and 5 does not.
    if (cell.x < map.originx() || cell.x >= map.originx() + map.width() || cell.y < map.originy() ||
        cell.y >= map.originy() + map.height())
        return wrong(fmt::format("he stands off the map's grid, which has {} by {} cells from ({}, {})", map.width(),
                                 map.height(), map.originx(), map.originy()));
    return {};
}

// Runs when the hero has just been found to obey, so a menu standing now has not paused him and is
// a fault in itself. The watch that follows does not decide anything; it only gathers what moved
// for the report.
Monkey::Finding Monkey::checkMenuLeftOpen() {
    if (!standingMenu()) return {};
    const FieldPicture before = FieldPicture::take();
    for (int frame = 0; frame < PAUSE_WATCH_FRAMES && standingMenu() && currentPlayer(); ++frame) m_game.step();
    const std::string changes = currentPlayer() ? FieldPicture::take().changesSince(before, true) : "";
    return wrong("the menu stands open, yet the field is not paused:" + (changes.empty() ? " nothing moved" : changes));
}

// Passes on the first frame in which the screen is lit, the hero is in view and the controls are
// there. Until then it steps on, for at most SETTLE_FRAMES.
Monkey::Finding Monkey::checkScreen() {
    // Starts the count from where he stands now. An old height would make his first frame look
    // like a drop.
    m_heightBefore = Driver::hero().position().y;
    m_fallFrames = 0;
    for (int frame = 0;; ++frame) {
        // Asked before the rest in every round: once a box or a talk has the screen, missing
        // controls are no fault and the check ends without a verdict on them.
        if (isTakenOver()) return {Verdict::Interrupted};
        if (m_fallFrames > LONGEST_FALL_FRAMES) return wrong("he keeps falling");
        const bool isDarkNow = isDark();
        // A lesson moves the camera and hides controls on purpose.
        const bool isSeen = isTeaching() || cameraShowsHim();
        const std::vector<std::string> missing = isTeaching() ? std::vector<std::string>() : missingControls();
        if (!isDarkNow && isSeen && missing.empty()) return {};
        if (frame == SETTLE_FRAMES) {
            // Darkness is named before the other reasons, because it would hide both him and the
            // controls.
            if (isDarkNow) return wrong("the screen stays dark");
            if (!isSeen) return wrong("the camera does not show him");
            return wrong(fmt::format("the field's controls are missing: {}", fmt::join(missing, ", ")));
        }
        stepWatchingHisFall();
    }
}

// Steers him for at most the given frames. Fine means that he got two cells away, Interrupted that
// something took over, and Wrong that time ran out or he kept falling. With viaMiddle he first
// makes for the middle of his cell, or of the given one.
Monkey::Verdict Monkey::tryWalking(const Vec3& direction, int frames, const Vec2& from, bool viaMiddle,
                                   std::optional<Vec3> cell) {
    constexpr float AT_MIDDLE = 0.2f;
    const Vec3 start = Driver::hero().position();
    const Vec3 middle = Grid::getGridCeterPosition(cell.value_or(start));
    // He gets one second to reach the middle of his own cell and two for another cell, which may
    // lie further off.
    int framesToMiddle = viaMiddle ? (cell ? 2 : 1) * Driver::SECOND : 0;
    // Stays as it is unless isDecided changes it, so running out of frames needs no handling of
    // its own.
    Verdict verdict = Verdict::Wrong;
    // Besides deciding, this keeps the records: it widens m_reached, notes new cells in m_aStoodIn
    // and counts the fall.
    const auto isDecided = [&] {
        if (!currentPlayer() || isTakenOver() || standingMenu()) {
            verdict = Verdict::Interrupted;
        } else if (const Vec3 at = Driver::hero().position(); length(engine::flattened(at - start)) >= TWO_CELLS) {
            verdict = Verdict::Fine;
        } else if (m_reached.include(engine::flattened(at)); length(m_reached.size()) >= TWO_CELLS) {
            // In a nook, against a chest, he gets out by turns.
            verdict = Verdict::Fine;
        } else {
            if (const Vec3 middleNow = Grid::getGridCeterPosition(at); std::ranges::find(m_aStoodIn, middleNow) ==
                                                                             m_aStoodIn.end())
                m_aStoodIn.push_back(middleNow);
            watchHisFall();
        }
        // A long fall stops the walk with the verdict still Wrong. That is why callers look at
        // m_fallFrames before the verdict, to name the right fault.
        return verdict != Verdict::Wrong || m_fallFrames > LONGEST_FALL_FRAMES;
    };
    const auto way = [&] {
        const Vec3 toMiddle = engine::flattened(middle - Driver::hero().position());
        // Once he is near the middle, or the frames for it are used up, the counter stays at zero
        // or below and the direction holds to the end, so he does not turn back.
        if (length(toMiddle) < AT_MIDDLE) framesToMiddle = 0;
        return framesToMiddle-- > 0 ? toMiddle : direction;
    };
    m_game.steer(way, isDecided, frames, from);
    return verdict;
}

// Goes from cheap to thorough and stops at the first clear answer: three walks of two seconds,
// then eight directions from three places on the screen, then eight from each cell he has stood
// in. At three seconds each, the second round takes up to 72 seconds and the third up to 24 per
// cell, without counting what steering adds.
Monkey::Finding Monkey::checkMoves() {
    constexpr int FIRST_TRIES = 3;
    constexpr int TRY_FRAMES = 2 * Driver::SECOND;
    constexpr int WEDGED_FRAMES = 3 * Driver::SECOND;
    // Away from the controls of the field, in the lower half, the middle and the upper half of the screen.
    constexpr Vec2 PLACES[] = {Driver::STICK, {200.0f, 667.0f}, {550.0f, 900.0f}};
    std::vector<Vec3> directions;
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * engine::PI * 0.25f;
        directions.emplace_back(std::cos(angle), 0.0f, std::sin(angle));
    }
    // Shuffles the eight directions, so the first tries are three different ones and vary from
    // check to check.
    for (int i = static_cast<int>(directions.size()) - 1; i > 0; --i)
        std::swap(directions[i], directions[m_dice.below(i + 1)]);

    m_heightBefore = Driver::hero().position().y;
    m_fallFrames = 0;
    // Begins as a single point at his feet. Left over from an earlier check, the box could already
    // span two cells and pass him without a step.
    m_reached = {engine::flattened(Driver::hero().position()), engine::flattened(Driver::hero().position())};
    m_aStoodIn.clear();
    for (int i = 0; i < FIRST_TRIES; ++i) {
        const Verdict verdict = tryWalking(directions[i], TRY_FRAMES, Driver::STICK);
        if (m_fallFrames > LONGEST_FALL_FRAMES) return wrong("he keeps falling");
        if (verdict != Verdict::Wrong) return {verdict};
    }
    // Against a wall, or in a corner. Where the ways out of his cell are one cell wide, between walls, statues or
    // candlesticks, a drag along one of eight directions only takes him from one corner of the cell to another.
    for (const Vec2& place : PLACES) {
        for (const Vec3& direction : directions) {
            const Verdict verdict = tryWalking(direction, WEDGED_FRAMES, place, true);
            if (m_fallFrames > LONGEST_FALL_FRAMES) return wrong("he keeps falling");
            if (verdict != Verdict::Wrong) return {verdict};
        }
    }
    // A nook of two or three cells may open only from one of them, and only one way: a person tries every way from
    // every spot that he has stood on.
    for (const Vec3& cell : std::vector<Vec3>(m_aStoodIn)) {
        for (const Vec3& direction : directions) {
            const Verdict verdict = tryWalking(direction, WEDGED_FRAMES, Driver::STICK, true, cell);
            if (m_fallFrames > LONGEST_FALL_FRAMES) return wrong("he keeps falling");
            if (verdict != Verdict::Wrong) return {verdict};
        }
    }
    return wrong("a drag of the stick does not move him two cells, in any direction, from anywhere on the screen");
}

Monkey::Finding Monkey::checkMenu() {
    // A hero who holds a block, or is knocked back, is not his own master yet.
    if (!heroObeys()) return {Verdict::Interrupted};
    const CWinMain* hud = findWindow<CWinMain>();
    // Not counted as a fault here, because checkScreen has already judged the controls wherever no
    // lesson is active.
    if (!takesTouchesUncovered(hud) || !isShownAndLive(*hud, CWinMain::BUTTON_Menu)) return {};
    m_game.tap(*hud->find(CWinMain::BUTTON_Menu));
    if (!m_game.reaches([] { return standingMenu() != nullptr; }, 2 * Driver::SECOND)) {
        // A lesson may keep the button out of reach behind its overlay.
        if (isTeaching() || (isTakenOver() && !findWindow<CWinMenu>())) return {Verdict::Interrupted};
        return wrong("a tap on the menu button does not open the menu");
    }

    const Ref<CWinMenu> menu = standingMenu();
    const FieldPicture before = FieldPicture::take();
    for (int frame = 0; frame < PAUSE_WATCH_FRAMES; ++frame) {
        m_game.step();
        // Nothing touches the screen during this watch. If the menu goes away all the same, the
        // pause was cut short and the pictures cannot be compared.
        if (menu.get() != standingMenu() || !currentPlayer()) return {Verdict::Interrupted};
    }
    // Hit points count here, unlike in playFor, as no touch could have changed his equipment
    // meanwhile.
    if (const std::string changes = FieldPicture::take().changesSince(before, true); !changes.empty())
        return wrong("the field runs on under the open menu:" + changes);

    if (const CWinCtrlBase* back = menu->find(CWinMenu::BUTTON_Back); back && !back->hide() && !back->disable())
        m_game.tap(*back);
    if (!m_game.reaches([] { return !findWindow<CWinMenu>() && heroObeys(); }, 3 * Driver::SECOND)) {
        // A box says why a set cannot be worn, and a lesson of the menu has its own way out.
        if (!isTeaching() && !isTakenOver() && menu && menu.get() == standingMenu())
            return wrong("Back does not bring the field back");
        regainControl();
    }
    // Looks at the screen and the walking once more, since a hold left behind by the menu shows
    // only after it has closed.
    for (const auto check : {&Monkey::checkScreen, &Monkey::checkMoves}) {
        if (const Finding finding = (this->*check)(); finding.verdict != Verdict::Fine) return finding;
    }
    return {};
}

// An interruption sends it back to regainControl and the first check, three attempts in all. Being
// interrupted each time is not a fault. A problem already noted by playFor skips the checks and is
// returned at once.
std::optional<std::string> Monkey::checkWhatAPersonSees() {
    constexpr int MOST_INTERRUPTIONS = 3;
    for (int attempt = 0; attempt < MOST_INTERRUPTIONS && !m_problem; ++attempt) {
        regainControl();
        Verdict verdict = Verdict::Fine;
        // The order matters: a menu left open must be noticed before checkMenu opens one itself,
        // and his place is tested before he is made to walk.
        for (const auto check : {&Monkey::checkMenuLeftOpen, &Monkey::checkPlace, &Monkey::checkScreen,
                                 &Monkey::checkMoves, &Monkey::checkMenu}) {
            Finding finding = (this->*check)();
            verdict = finding.verdict;
            if (verdict == Verdict::Wrong) return std::move(finding.problem);
            if (verdict == Verdict::Interrupted) break;
        }
        if (verdict == Verdict::Fine) break;
    }
    // Hands the problem over and clears it, so the same one is not reported again by the next
    // call.
    return std::exchange(m_problem, std::nullopt);
}

}  // namespace brisel::test
