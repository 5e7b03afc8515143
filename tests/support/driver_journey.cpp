/*
 * Brings the driver from a game that may not have started to the title, and from there into the
 * field by a new game, a save or a warp. Each journey acts, then waits on the game's global state.
 * A new game with its story returns while the first warp still runs; the other journeys wait for a
 * settled scene.
 */
#include "characters/task/char_mgr.h"
#include "core/save/own_data.h"
#include "core/system/main_system.h"
#include "core/system/scene_names.h"
#include "screens/system/win_title.h"
#include "story/scene/event_scene.h"
#include "support/driver.h"
#include "ui/message_box.h"
#include "ui/window_mgr.h"

namespace brisel::test {
namespace {

/// The story flags of the opening, the first fight and the lessons on equipment and tools.
constexpr int INTRODUCTION_FLAGS[] = {0x1001, 0x1002, 0x1003, 0x1004, 0x1005, 0x1007, 0x101B, 0x101C};

bool isSettledIn(std::string_view scene) {
    const CMainSystem* system = CMainSystem::Instance();
    if (!system || engine::sceneName() != scene || system->isChangingScene() || system->isWarp()) return false;
    return !system->fadeScreen() || (system->fadeScreen()->isFadeIn() && !system->fadeScreen()->isFade());
}

}  // namespace

void Driver::toTitle() {
    if (!m_engine) start();
    runUntil([] { return isSettledIn(c_Scene::Title); }, 60 * SECOND);
    window<CWinTitle>();
}

void Driver::newGameWithStory() {
    toTitle();
    tap<CWinTitle>(CWinTitle::BUTTON_Start);
    // With a save in the folder the title asks first.
    if (findWindow<CMessageBox>()) tap<CMessageBox>(CMessageBox::BUTTON_YES);
    runUntil([] { return CMainSystem::Instance()->isWarp(); });
}

void Driver::newGame() {
    newGameWithStory();
    // Set while the warp that newGameWithStory() waited for is under way, so the flags stand
    // before the wait below, which does not end while a CEventScene exists.
    for (const int flag : INTRODUCTION_FLAGS) COwnData::Instance()->setFlag(flag);
    runUntil(isInField);
}

void Driver::continueGame() {
    toTitle();
    tap<CWinTitle>(CWinTitle::BUTTON_Continue);
    runUntil(isInField);
}

void Driver::warp(uint32_t mapId) {
    CMainSystem::Instance()->warp(mapId, false);
    // Without a step first, the field being left could satisfy the wait at once.
    step();
    runUntil(isInField);
}

bool Driver::isInField() {
    return isSettledIn(c_Scene::Main) && currentPlayer() && !CMainSystem::Instance()->isEventLoad() &&
           !CEventScene::Instance();
}

}  // namespace brisel::test
