/*
 * Plays event scenes by tapping a row of the viewer's list, then tapping through the pages.
 * pickScene returns once the scene has loaded, and isPageWaiting then tells when a balloon wants a
 * tap. Both test CEventScene's instance first, as it is null when no scene runs.
 */
#include "characters/task/char_mgr.h"
#include "core/system/main_system.h"
#include "engine/platform/screen.h"
#include "story/balloon/win_words_balloon.h"
#include "story/scene/event_scene.h"
#include "story/viewer/event_scene_viewer.h"
#include "support/play.h"

namespace brisel::test {
namespace {

void pickScene(Driver& game, MulId id) {
    const auto& viewer = *Node::findInScene("Viewer")->component<CEventSceneViewer>();
    const auto row = std::ranges::find(viewer.scenes(), id, &t_Scene::m_mId) - viewer.scenes().begin();
    // Aims at the middle of the row: row 2 lies 2.5 button heights below the list's top.
    const Vec2 fromTop =
        viewer.m_listPosition + Vec2(60.0f, CEventSceneViewer::szButton * (static_cast<float>(row) + 0.5f));
    // Taps count y from the bottom of the screen, so the height is flipped.
    game.tap({fromTop.x, static_cast<float>(engine::screen::height()) - fromTop.y});
    game.runUntil([] { return CEventScene::Instance() && !CEventScene::Instance()->isLoading(); });
    ASSERT_EQ(CEventScene::Instance()->node().name(), id.ToString());
}

bool isPageWaiting() {
    return CEventScene::Instance() &&
           CEventScene::Instance()->balloon()->state() == CWinWordsBalloon::e_State::WaitToInput;
}

}  // namespace

TEST_F(Play, SceneViewer) {
    constexpr MulId OPENING{1, 0, 10};
    constexpr MulId SHIELD{1, 0, 20};
    start("EventSceneViewer");
    runUntil([] { return CMainSystem::Instance() && CMainSystem::Instance()->isInitialized(); });
    step(2);

    pickScene(*this, SHIELD);
    runUntil(isPageWaiting);
    screenshot("scene_viewer");
    while (CEventScene::Instance()) {
        tap(MIDDLE);
        // The last tap ends the scene, and no page waits after that.
        runUntil([] { return !CEventScene::Instance() || isPageWaiting(); });
    }
    EXPECT_TRUE(CCharMgr::Instance()->chars().empty());
    EXPECT_EQ(engine::sceneName(), "EventSceneViewer");

    // Another one, and that again from its start while it runs.
    pickScene(*this, OPENING);
    runUntil(isPageWaiting);
    const size_t cast = CCharMgr::Instance()->chars().size();
    pickScene(*this, OPENING);
    // Both runs bear the same name, so the clock has to show the restart.
    EXPECT_LT(CEventScene::Instance()->time(), 0.5f);
    runUntil(isPageWaiting);
    // Characters left over from the first run would raise the count.
    EXPECT_EQ(CCharMgr::Instance()->chars().size(), cast);
    screenshot("scene_viewer_again");
}

}  // namespace brisel::test
