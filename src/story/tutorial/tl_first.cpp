/*
 * Teaches the first controls one after another, from running, dodging and turning to attacking and
 * locking on, and then waits for a won fight. `initialize` hides the windows of the field and
 * blocks input; `runStep` then carries out the step in `m_step`. Practice steps give input back
 * and watch the player's movement, stick or battle until the exercise is done. From `warn` on,
 * input and camera are held while enemies are spawned, kept still and shown, until the player has
 * a target. `stepHoldsInput` and `stepHoldsCamera` describe the same holds by step number, so they
 * must change together with the steps.
 */
#include "story/tutorial/tl_first.h"

#include <initializer_list>

#include "characters/camera/follow_camera.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "combat/battle.h"
#include "combat/skill_data.h"
#include "core/save/own_data.h"
#include "core/system/main_system.h"
#include "map/area/area.h"
#include "map/cell.h"
#include "map/floor_data.h"
#include "map/map.h"
#include "screens/hud/win_main.h"
#include "screens/hud/win_party.h"
#include "screens/hud/win_short_cut.h"
#include "story/tutorial/tutorial_mgr.h"
#include "story/tutorial/windows/win_hand.h"
#include "story/tutorial/windows/win_tutorial.h"
#include "story/tutorial/windows/win_tutorial_look_around.h"

namespace brisel {
namespace {

struct FirstText {
    static constexpr MulId GREETING{0, 2, 9};
    static constexpr MulId RUN{0, 2, 20};
    static constexpr MulId RUN_NOW{0, 2, 21};
    static constexpr MulId RUN_HINT{0, 2, 25};
    static constexpr MulId DODGE{0, 2, 30};
    static constexpr MulId DODGE_NOW{0, 2, 31};
    static constexpr MulId DODGE_AGAIN{0, 2, 32};
    static constexpr MulId DODGE_PRAISE{0, 2, 33};
    static constexpr MulId DODGE_HINT{0, 2, 35};
    static constexpr MulId TURN{0, 2, 50};
    static constexpr MulId TURN_HINT{0, 2, 60};
    static constexpr MulId ATTACK{0, 3, 10};
    static constexpr MulId ATTACK_NOW{0, 3, 16};
    static constexpr MulId WARNING{0, 3, 20};
    static constexpr MulId HEARTS{0, 3, 30};
    static constexpr MulId COURAGE{0, 3, 31};
    static constexpr MulId LOCK{0, 3, 40};
};

constexpr MulId FIRST_ENEMIES{0, 0, 1};
constexpr MulId SCENE_AFTER_FIRST_FIGHT{1, 0, 20};

// Ground that must be covered at a run, added up over several runs if need be.
constexpr float RUN_TO_PRACTISE = 10.0f;
constexpr int DODGES_TO_PRACTISE = 2;
constexpr float ATTACK_PRACTICE_SECONDS = 3.0f;
constexpr float VICTORY_SECONDS = 2.0f;
constexpr float CAMERA_MOVE_SECONDS = 1.5f;

/// Nearer to the opponent than this, the hero stands in the line from a camera over his shoulder to its feet.
constexpr float HIDING_REACH = 4.0f;
/// So far aside from that line, he and his blade stand clear of the opponent in the picture.
constexpr float CLEARANCE = 2.0f;

/// Where the look at the opponent comes from: the hero's place, or when he would hide the opponent, a point beside
/// him, turned about the opponent just far enough that he stands clear, the shorter way round from the camera's yaw.
Vec3 sightOrigin(const Vec3& hero, const Vec3& opponent, float cameraYaw) {
    const Vec3 offset = engine::flattened(hero - opponent);
    // Height is left out, so a hero on a step above the opponent counts as being as near as one
    // beside it.
    const float apart = glm::length(offset);
    if (apart >= HIDING_REACH) return hero;
    // The sine of the turn is clearance over distance: from 3 away, asin(2/3) is about 42 degrees,
    // and the hero is then 2 aside from the line of sight. Just under 4 it is about 30 degrees. At
    // 2 or nearer no angle gives that clearance, and asin has no answer beyond 1, so a quarter
    // turn is taken.
    const int turn = apart > CLEARANCE ? Angle::Rad2Ang(std::asin(CLEARANCE / apart)) : Angle::halfPI;
    const Vec3 left = Angle::rotateY(offset, turn);
    const Vec3 right = Angle::rotateY(offset, -turn);
    const auto swing = [cameraYaw](const Vec3& side) {
        // `side` leads from the opponent to the viewpoint, so its negative is the way the camera
        // would look; that yaw is compared with the present one.
        return std::abs(engine::deltaAngle(cameraYaw, Angle::Ang2Deg(Angle::Atan(-side))));
    };
    return opponent + (swing(left) <= swing(right) ? left : right);
}

}  // namespace

bool CTLFirst::initialize() {
    if (!CTutorialBase::initialize()) return false;
    m_cWinMain = findWindow<CWinMain>();
    // Until both windows are loaded this answers false, before the overlay is opened or input is
    // blocked. The shortcut bar is hidden without such a wait.
    if (!hideWhenLoaded(m_cWinMain)) return false;
    m_cWinParty = findWindow<CWinParty>();
    if (!hideWhenLoaded(m_cWinParty)) return false;
    hideWindow(findWindow<CWinShortCut>(), true);
    opendTutorialWindow();
    blockInput(true);
    return true;
}

// A step that gives back does so when it runs, so until then the hold of the step before it stands.
bool CTLFirst::stepHoldsInput() const {
    // `Warn` itself is left out, because it takes the hold only when it runs; `AwaitLock` is in,
    // because it keeps the hold until there is a target.
    return m_step <= StartRun || m_step == ReadAboutDodge || m_step == StartDodge || m_step == ReadPraise ||
           m_step == ExplainTurn || (m_step > Warn && m_step <= AwaitLock);
}

bool CTLFirst::stepHoldsCamera() const {
    // The last step here is `ExplainLock`, which gives the camera back once it has stopped moving.
    return m_step > Warn && m_step <= ExplainLock;
}

bool CTLFirst::hideWhenLoaded(CWindowBase* window) {
    // Hidden before the check, so that the window is out of sight even while the answer is still
    // false.
    hideWindow(window, true);
    return window && window->isLoaded();
}

void CTLFirst::runStep() {
    // Repeated whenever one of these steps runs, so the enemies stay inactive through the
    // explanations. From `Fight` on it is no longer renewed.
    if (m_step >= ShowEnemies && m_step <= AwaitLock) enemyActive(false);
    switch (m_step) {
    case Greet: return greet();
    case AwaitFirstTouch: return awaitFirstTouch();
    case ExplainRun: return explainRun();
    case StartRun: return startRun();
    case PractiseRun: return practiseRun();
    case StartDodge: return startDodge();
    case AwaitDodge: return awaitDodge();
    case FinishDodge: return finishDodge();
    case ExplainTurn: return explainTurn();
    case AwaitTurn: return awaitTurn();
    case FinishTurn: return finishTurn();
    case StartAttack: return startAttack();
    case AwaitAttack: return awaitAttack();
    case Warn: return warn();
    case SpawnEnemies: return spawnEnemies();
    case ShowEnemies: return showEnemies();
    case ExplainHearts: return explainHearts();
    case Encourage: return encourage();
    case ReturnCamera: return returnCamera();
    case ExplainLock: return explainLock();
    case AwaitLock: return awaitLock();
    case Fight: return fight();
    case Finish: return finish();
    }
}

void CTLFirst::greet() {
    blockInput(true);
    // Kept for `giveBack`; `awaitFirstTouch` takes the absence of a hand window as the sign to go
    // on.
    m_cWinHand = CWinHandBase::create();
    window()->setFocusType(e_TutorialFocusType::None);
    say(FirstText::GREETING);
}

void CTLFirst::awaitFirstTouch() {
    if (!findWindow<CWinHand>()) m_step = ExplainRun;
}

void CTLFirst::explainRun() {
    window()->setFocusType(e_TutorialFocusType::Mask);
    focusField();
    window()->setStick(true);
    explain(FirstText::RUN_HINT);
    // The starting point for `practiseRun`, whose first frame measures from here.
    m_oldPos = m_player->position();
    ask(FirstText::RUN);
}

void CTLFirst::startRun() {
    blockInput(false);
    say(FirstText::RUN_NOW);
}

void CTLFirst::practiseRun() {
    // The position is taken in every frame, not only while running: else the first frame of a run would count all
    // the ground walked before it, and a walk would pass for the run that the lesson asks for.
    if (m_player->moveType() == e_MoveType::Run) m_fMoveLength += glm::distance(m_oldPos, m_player->position());
    m_oldPos = m_player->position();
    // The lesson goes on only when the hero stands still again and has run more than 10: a run of
    // 6 and one of 5 make 11 and are enough, while exactly 10 is not.
    if (m_player->moveType() != e_MoveType::Stop || m_fMoveLength <= RUN_TO_PRACTISE) return;

    blockInput(true);
    window()->setFocusType(e_TutorialFocusType::Mask);
    focusField();
    explain(FirstText::DODGE_HINT);
    // Counts the finished dodges. It has to be 0 before `startDodge`, which tells the first round
    // from a repeat by it.
    m_iMoveStepNum = 0;
    window()->setStep(true);
    ask(FirstText::DODGE);
}

void CTLFirst::startDodge() {
    blockInput(false);
    // A repeat goes on without the prompt, since `finishDodge` has already asked for another
    // dodge.
    m_iMoveStepNum == 0 ? say(FirstText::DODGE_NOW) : next();
}

void CTLFirst::awaitDodge() {
    // Only the start of the dodge is caught here; `finishDodge` waits for its end, so that one
    // dodge is not counted twice.
    if (m_player->moveType() == e_MoveType::Step) next();
}

void CTLFirst::finishDodge() {
    if (m_player->moveType() == e_MoveType::Step) return;
    blockInput(true);
    // With 2 to practise, the first dodge gives 1 and leads back to `ReadAboutDodge`; the second
    // gives 2 and leads on to the praise.
    const bool isEnough = ++m_iMoveStepNum >= DODGES_TO_PRACTISE;
    ask(isEnough ? FirstText::DODGE_PRAISE : FirstText::DODGE_AGAIN);
    // Set after `ask`, so that this choice decides which step follows the message.
    m_step = isEnough ? ReadPraise : ReadAboutDodge;
}

void CTLFirst::explainTurn() {
    ask(FirstText::TURN);
    window()->setFocusType(e_TutorialFocusType::None);
    explain(FirstText::TURN_HINT);
    // Input is free while the text is still being read, as the player may already try out the
    // turn.
    blockInput(false);
    window()->setStep(false);
    m_cWinLookAround = CWinTutorialLookAroundBase::create();
    m_step = ReadAboutTurn;
}

void CTLFirst::awaitTurn() {
    // Turning takes two steps: this one waits for the stick to be moved, `finishTurn` for it to be
    // let go.
    if (m_player->operation().stkTurn()) next();
}

void CTLFirst::finishTurn() {
    if (m_player->operation().stkTurn()) return;
    ask(FirstText::ATTACK);
    if (m_cWinLookAround) m_cWinLookAround->close();
    m_step = ReadAboutAttack;
}

void CTLFirst::startAttack() {
    focusField();
    explain(0);
    say(FirstText::ATTACK_NOW);
    window()->setMessagePos(e_TutorialMessagePos::Top);
}

void CTLFirst::awaitAttack() {
    if (!m_player->battle().isActive()) return;
    // Once the first attack has begun, the player has this long to go on before the warning.
    m_tmWait = ATTACK_PRACTICE_SECONDS;
    next();
}

void CTLFirst::warn() {
    window()->focusCtrl(nullptr, FirstText::WARNING, true, e_TutorialFocusType::None, e_TutorialMessagePos::None);
    blockInput(true);
    // Blocked input alone would not end a movement already under way, so the hero is stopped as
    // well.
    m_player->stop(true);
    blockCamera(true);
    next();
}

void CTLFirst::spawnEnemies() {
    const CMap& map = *CMap::Instance();
    // Remembered so that `fight` can tell a victory here from a wiped out area elsewhere.
    m_fightArea = map.getArea();
    if (m_fightArea) m_fightArea->setPopData(map.findPopData(FIRST_ENEMIES), nullptr);
    next();
}

void CTLFirst::showEnemies() {
    constexpr Vec3 EYE_LEVEL{0.0f, 2.0f, 0.0f};
    constexpr float PITCH = 20.0f;
    constexpr float DISTANCE = 8.0f;
    const CChar* nearest = m_charmgr->searchNearTarget(*m_player, e_TargetType::Enemy);
    // The spawned enemies may not be there at once; the step repeats until one is found.
    if (!nearest) return;
    for (CChar* character : m_charmgr->charList()) {
        if (character->type() == e_ObjectType::Npc) m_aEnemy.emplace_back(character);
    }
    // The call in `runStep` came before the list was filled, so the newcomers are stopped here for
    // the first time.
    enemyActive(false);
    // Without a camera the lesson goes on all the same: `isCameraMoving` is then false and holds
    // nothing up.
    if (CFollowCamera* camera = m_player->camera()) {
        // Mend: from nearer than HIDING_REACH a look over the hero's shoulder shows his hair and hat where the
        // opponent stands; it comes from beside him instead.
        const Vec3 origin = sightOrigin(m_player->position(), nearest->position(), camera->rotationCamera().y);
        setCamera(*camera, nearest->position() + EYE_LEVEL, origin, PITCH, CAMERA_MOVE_SECONDS, DISTANCE);
    }
    next();
}

void CTLFirst::explainHearts() {
    constexpr Vec2 FRAME_OFFSET{-16.0f, 16.0f};
    constexpr Vec2 FRAME_SIZE{128.0f, 64.0f};
    // The frame and the text wait until the camera has arrived at the opponent.
    if (isCameraMoving()) return;
    // Without the party window the hearts are still explained, just with no frame around them.
    if (m_cWinParty) {
        hideWindow(m_cWinParty, false);
        window()->setFocusType(e_TutorialFocusType::Down);
        window()->setFocusPosition(findCtrl(*m_cWinParty, CWinParty::TEXTURE_Heart0)->screenPosition() + FRAME_OFFSET);
        window()->setFocusSize(FRAME_SIZE);
    }
    ask(FirstText::HEARTS);
    window()->setMessagePos(e_TutorialMessagePos::Center);
}

void CTLFirst::encourage() {
    ask(FirstText::COURAGE);
    window()->setMessagePos(e_TutorialMessagePos::Center);
    window()->setFocusType(e_TutorialFocusType::None);
}

void CTLFirst::returnCamera() {
    window()->setFocusTarget(nullptr);
    // The way back takes as long as the way there; `explainLock` waits for its end before it frees
    // the camera.
    m_player->operation().resetCamera(CAMERA_MOVE_SECONDS);
    say(0);
}

void CTLFirst::explainLock() {
    if (isCameraMoving()) return;
    blockCamera(false);
    if (m_cWinMain) {
        hideWindow(m_cWinMain, false);
        // The window comes back for its lock button; the menu button stays hidden, so the player
        // cannot leave the lesson through it.
        hideCtrl(m_cWinMain->btnMenu(), true);
    }
    window()->focusCtrl(m_cWinMain ? m_cWinMain->btnLock() : nullptr, FirstText::LOCK, true, e_TutorialFocusType::Down,
                        e_TutorialMessagePos::Center);
    next();
}

void CTLFirst::awaitLock() {
    // 0 means that no target is locked. Input stays blocked until there is one.
    if (m_player->targetUID() == 0) return;
    blockInput(false);
    window()->setDesc(std::nullopt);
    window()->setFocusTarget(nullptr);
    m_step = Fight;
}

void CTLFirst::fight() {
    // Running off into the next block is no victory: the lesson waits, and starts anew when the hero comes back.
    const CArea* area = CMap::Instance()->getArea();
    if (!area || area != m_fightArea.get() || !area->isWipeout()) return;
    // Set at the moment of victory, before the pause, so the lesson counts as done even if it is
    // cut short in those two seconds.
    m_own->setFlag(FLAG_DONE);
    m_tmWait = VICTORY_SECONDS;
    next();
}

void CTLFirst::finish() {
    // Nothing of this object is touched after `end`: the scene is started through the main system
    // with a constant.
    m_mgr->end();
    CMainSystem::Instance()->startEventScene(SCENE_AFTER_FIRST_FIGHT);
}

void CTLFirst::giveBack() {
    CTutorialBase::giveBack();
    // Both open without a parent, so the overlay's close leaves them behind; the hand would swallow the next touch.
    for (CWindowBase* window : std::initializer_list<CWindowBase*>{m_cWinHand, m_cWinLookAround}) {
        // `finishTurn` may have closed the look-around window already, and the hand closes in the
        // normal course, hence the check.
        if (window && !window->isClose()) window->close();
    }
}

void CTLFirst::focusField() {
    constexpr float TOP_MARGIN = 200.0f;
    const Vec2 screen = window()->size();
    // The frame covers the full width and all but the top 200. On a screen of 720 by 1280 it
    // measures 720 by 1080, with its corner at (-360, 440) as seen from the middle.
    window()->setFocusSize({screen.x, screen.y - TOP_MARGIN});
    window()->setFocusPosition({-screen.x / 2.0f, screen.y / 2.0f - TOP_MARGIN});
}

void CTLFirst::explain(uint32_t message) {
    constexpr float EXPLANATION_Y = 224.0f;
    window()->setExplain(message, window()->width() / 2.0f, EXPLANATION_Y);
}

bool CTLFirst::isCameraMoving() const {
    // False also when there is no camera, so that no step waits for one.
    return m_player->camera() && m_player->camera()->isLerp();
}

std::vector<const CChar*> CTLFirst::charactersShown() const {
    std::vector<const CChar*> shown;
    for (const Ref<CChar>& enemy : m_aEnemy) {
        // A reference may have become empty since `showEnemies` filled the list, so it is tested
        // before the enemy is asked.
        if (enemy && !enemy->isDead()) shown.push_back(enemy.get());
    }
    return shown;
}

bool CTLFirst::dlSelectGrid(t_Grid& cell) {
    // Only a cell whose first parameter is 0 is taken and turned into floor; one without
    // parameters is refused and left as it is.
    if (cell.m_param.empty() || cell.m_param[0] != 0) return false;
    cell.m_type = t_Room::GRID_TYPE_FLOOR;
    return true;
}

void CTLFirst::enemyActive(bool active) {
    for (CChar* enemy : m_aEnemy) {
        if (enemy) enemy->setNoOperation(active ? 0.0f : 1.0f);
    }
}

}  // namespace brisel
