#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/save/own_data.h"
#include "core/system/fade_screen.h"
#include "core/system/main_system.h"
#include "core/system/scene_names.h"
#include "effects/effect_mgr.h"
#include "effects/play_effect.h"
#include "engine/platform/files.h"
#include "map/map.h"
#include "resources/sound/sound_effect_mgr.h"
#include "screens/system/win_wait.h"
#include "story/ending/win_ending.h"
#include "support/play.h"
#include "ui/render/window_mesh.h"
#include "ui/text/win_text_mesh.h"
#include "ui/window_mgr.h"

namespace brisel::test {
namespace {

constexpr MulId WARP_VILLAGE{250, 5, 3};
constexpr MulId WARP_SHOP{255, 50, 1};
/// A window's open fade, unless it sets its own.
constexpr float WINDOW_FADE_SECONDS = 0.3f;

Grid heroCell() {
    return Grid(currentPlayer()->position());
}

TEST_F(Play, WarpArrivals) {
    newGame();
    const CMap& map = *CMap::Instance();
    const t_SaveData& save = COwnData::Instance()->savedata();

    warp(WARP_SHOP);
    EXPECT_EQ(heroCell(), Grid(map.entrancePos()));

    warp(MulId(1, 0, 0xFFFE));
    EXPECT_EQ(heroCell(), Grid(map.upstairsPos()));
    EXPECT_EQ(save.m_mapResurrection, MulId(1, 0, 0xFFFE));

    warp(MulId(1, 0, 0xFFFF));
    EXPECT_EQ(heroCell(), Grid(map.downstairsPos()));
    EXPECT_EQ(map.area(), map.downstairsArea());

    // A warp point outside its area, and one in an area that the floor lacks.
    for (const uint8_t area : {0, 200}) {
        CMap::Instance()->setWarpPos({-50, 0, -50});
        CMap::Instance()->setWarpArea(area);
        warp(MulId(1, 1, 5));
        EXPECT_EQ(heroCell(), Grid(map.upstairsPos()));
        EXPECT_EQ(map.area(), map.upstairsArea());
    }
    EXPECT_NE(save.m_mapResurrection, MulId(1, 1, 5)) << "only the first floor's entrance revives";
}

TEST_F(Play, AWarpFreesTheHeroInThePlaceItLeadsTo) {
    newGame();
    // The map he stands on again, another block of the world, a room and a floor. A place may hold him a moment on
    // arrival, but not for good.
    for (const MulId target : {CMap::Instance()->id(), MulId(250, 6, 4), WARP_SHOP, MulId(1, 0, 0xFFFE)}) {
        SCOPED_TRACE(fmt::format("{}", target));
        warp(target);
        const CPlayer& hero = *currentPlayer();
        EXPECT_TRUE(reaches([&] { return !hero.blockInput() && !hero.blockCamera(); }, 3 * SECOND));
        EXPECT_FALSE(CMap::Instance()->getArea()->block() || areEffectsBlocked());
    }
}

// The field goes with its scene, and what froze it with it: the ending, which no map entry follows, plays its effects.
TEST_F(Play, TheEndingLeavesTheFreezeOfTheFieldBehind) {
    newGame();
    CMainSystem& system = *CMainSystem::Instance();
    COwnData::Instance()->setFlag(CMainSystem::FLAG_ENDING_DUE);
    CMap::Instance()->getArea()->setBlock(true, theTest(), "the signpost");
    ASSERT_TRUE(areEffectsBlocked());
    system.warp(WARP_VILLAGE, false);
    runUntil([&] { return engine::sceneName() == c_Scene::Ending && !system.isChangingScene(); });
    EXPECT_FALSE(areEffectsBlocked()) << CEffectMgr::Instance()->blockHold().describe();
}

TEST_F(Play, ASecondWarpReplacesTheFirst) {
    newGame();
    for (const int frames : {1, 33, 36, 40}) {
        CMainSystem::Instance()->warp(WARP_SHOP, false);
        step(frames);
        const bool wasRunning = CMainSystem::Instance()->isWarp();
        EXPECT_EQ(CMainSystem::Instance()->share() == nullptr, wasRunning);
        warp(WARP_VILLAGE);
        EXPECT_EQ(CMap::Instance()->id(), WARP_VILLAGE);
        EXPECT_EQ(log.take("already execute warp process"), wasRunning ? 1u : 0u);
        log.take("already execute scene change process");
        log.take("chaging scene now....");
    }
}

TEST_F(Play, AWarpToNowhereQuitsWithoutSaving) {
    newGame();
    const auto before = engine::readFile(dataFolder / "save0.bin");
    CMainSystem::Instance()->warp(MulId(255, 99, 99), false);
    EXPECT_FALSE(reaches(isInField));
    EXPECT_EQ(engine().exitStatus(), 1);
    EXPECT_EQ(currentPlayer(), nullptr);
    EXPECT_EQ(engine::readFile(dataFolder / "save0.bin"), before);
    EXPECT_EQ(log.take("can't build the map 255_099_00099"), 1u);
    log.take("255_099_00099");
}

/// One of the window's meshes was given no texture, and never shows its pictures.
bool lacksAPicture(const CWindowBase& window) {
    return std::ranges::any_of(window.node().componentsInTree<CWindowMesh>(engine::Search::All), [](const auto* mesh) {
        return !dynamic_cast<const CWinTextMesh*>(mesh) && !mesh->resource() && !mesh->renderTexture();
    });
}

// The screen stays dark while the scene changes and the map is built. The waiting window comes once the new scene is
// there, fading in as windows do, and goes as the map fades in, where every window has its pictures.
TEST_F(Play, AWarpWaitsInTheDark) {
    newGame();
    CMainSystem& system = *CMainSystem::Instance();
    system.warp(WARP_SHOP, false);
    int early = 0;
    for (; system.isChangingScene(); step()) early += findWindow<CWinWait>() ? 1 : 0;
    EXPECT_EQ(early, 0) << "frames of the scene change with a waiting window";
    runUntil([] { return findWindow<CWinWait>(); });
    const Ref<CWinWait> waiting = findWindow<CWinWait>();
    EXPECT_EQ(waiting->color().a, 0);
    int fading = 0;
    for (; waiting && waiting->isFade() && !waiting->isClose(); step()) ++fading;
    EXPECT_TRUE(system.fadeScreen()->isFadeOut()) << "the map shows before it is built";
    EXPECT_GE(fading, WINDOW_FADE_SECONDS * SECOND) << "the waiting window shows at once";
    runUntil([&] { return !system.fadeScreen()->isFadeOut(); });
    EXPECT_TRUE(!waiting || waiting->isClose());
    runUntil(isInField);
    for (const CWindowBase* open : CWindowMgr::Instance()->windows())
        EXPECT_FALSE(lacksAPicture(*open)) << open->node().name();
}

TEST_F(Play, Ending) {
    newGame();
    CMainSystem& system = *CMainSystem::Instance();
    COwnData::Instance()->setFlag(CMainSystem::FLAG_ENDING_DUE);
    warp(WARP_SHOP);

    // The ending also has to get under way when it interrupts another warp.
    system.warp(WARP_SHOP, false);
    system.warp(WARP_VILLAGE, false);
    EXPECT_EQ(log.take("already execute"), 2u);
    const CWinEnding& credits = window<CWinEnding>();
    const uint64_t begin = engine::frameCount();
    step(22 * SECOND);
    EXPECT_EQ(CSoundEffectMgr::Instance()->bgm(), c_BGM::Ending);
    EXPECT_TRUE(credits.find(CWinEnding::RICHTEXT_Planner)->hide());
    screenshot("ending_credits");
    step(24 * SECOND);
    screenshot("ending_thanks");

    runUntil([&] { return credits.find(CWinEnding::TEXTURE_Fine)->color().a == 255 && !credits.find(CWinEnding::TEXTURE_Fine)->hide(); });
    step(2 * SECOND);
    screenshot("ending_picture");
    runUntil([&] { return system.isWarp(); });
    EXPECT_NEAR(engine::frameCount() - begin, 62 * SECOND, SECOND);

    runUntil(isInField);
    EXPECT_EQ(CMap::Instance()->id(), WARP_VILLAGE);
    restart();
    continueGame();
    EXPECT_EQ(engine::sceneName(), c_Scene::Main) << "the credits do not roll again";
}

}  // namespace
}  // namespace brisel::test
