/*
 * Boots the game to its title from a folder and from a package server, then checks what a scene
 * change frees and how a spoiled package is handled. The server tests set configure before the
 * game starts, and read the outcome from the server's requests, the log and the exit status.
 */
#include "core/system/main_system.h"
#include "core/system/scene_names.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/files.h"
#include "resources/packages/asset_bundle_mgr.h"
#include "resources/sound/se_resource.h"
#include "resources/sound/sound_effect_mgr.h"
#include "support/package_server.h"
#include "support/pictures.h"
#include "support/play.h"

namespace brisel::test {
namespace {

TEST_F(Play, BootFromFolder) {
    toTitle();
    EXPECT_EQ(engine::readFile(dataFolder / "system.bin").value().size(), 42u);
    std::vector<float> heard;
    engine::recordAudio(&heard);
    step(SECOND);
    // The recorder holds a pointer to the local vector, so it is detached before the samples are
    // read.
    engine::recordAudio(nullptr);
    EXPECT_EQ(CSoundEffectMgr::Instance()->bgm(), c_BGM::Title);
    EXPECT_GT(std::ranges::max(heard), 0.02f);

    CMainSystem& system = *CMainSystem::Instance();
    // A weak pointer watches the music's bundle without keeping it alive, so its expiry below
    // shows that the scene change let it go.
    const std::weak_ptr music = CAssetBundleMgr::Instance()->reference(c_BGM::Title)->get();
    const auto windowSounds = CSeResourceMgr::Instance()->reference(c_WindowSE::Package, false);
    const Ref<Node> passing = &Node::create("passing");
    const Ref<Node> kept = &Node::create("kept");
    system.regist(*kept);

    // The block goes up before the change is asked for, which holds the change at its black
    // picture until the block is lifted.
    system.setBlockChangeScene(true);
    system.changeScene(c_Scene::Title, true);
    step(SECOND);
    EXPECT_EQ(brightness(pixelAt(screenshot("boot_faded_out"), MIDDLE)), 0);
    system.setBlockChangeScene(false);
    runUntil([&] { return !system.isChangingScene(); });
    EXPECT_TRUE(kept && !passing);
    EXPECT_TRUE(music.expired());
    EXPECT_TRUE(windowSounds->isLoaded());
    toTitle();
    EXPECT_GT(brightness(pixelAt(screenshot("boot_title_again"), MIDDLE)), 100);
}

TEST_F(Play, BootFromServer) {
    PackageServer server;
    configure = [&] { server.configureGame(); };
    toTitle();
    EXPECT_THAT(server.takeRequests(), testing::Contains(CAssetBundleMgr::fileName(AssetBundleId::FloorData)));

    restart();
    toTitle();
    // The first boot's requests were taken above, so this list holds the second boot's alone.
    EXPECT_THAT(server.takeRequests(), testing::ElementsAre("version.pak")) << "the rest comes from the cache";

    server.spoilOnce(CAssetBundleMgr::fileName(c_BGM::Ending));
    const CAssetBundle* package = CAssetBundleMgr::Instance()->reference(c_BGM::Ending);
    runUntil([&] { return package->state() == CResourceBase::e_State::NOEXIST; });
    // No new reference is asked for: the same package has to recover from NOEXIST by itself.
    runUntil([&] { return package->isLoaded(); });
    EXPECT_EQ(log.take("051_000_00010(assset bundle) is not exist:"), 1u);
    // Ends the game while the local server it was configured with still exists.
    stop();
}

TEST_F(Play, BootEndsWithoutAStartUpPackage) {
    // One that a data manager names, and one that a loader waits for.
    for (const MulId id : {AssetBundleId::BillboardEffect, AssetBundleId::FloorData}) {
        PackageServer server;
        server.spoilOnce(CAssetBundleMgr::fileName(id));
        configure = [&] { server.configureGame(); };
        start();
        EXPECT_FALSE(reaches([] { return engine::sceneName() == c_Scene::Title; }));
        EXPECT_EQ(engine().exitStatus(), 1);
        EXPECT_EQ(log.take("can't start without the package " + CAssetBundleMgr::fileName(id)), 1u);
        // Takes other lines that name the package as well; their number is not checked.
        log.take(id.ToString());
        stop();
    }
}

}  // namespace
}  // namespace brisel::test
