#include <httplib.h>

#include <filesystem>
#include <mutex>
#include <thread>

#include "core/config/brisel_config.h"
#include "core/system/main_system.h"
#include "core/system/scene_names.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/files.h"
#include "resources/packages/asset_bundle_mgr.h"
#include "resources/sound/se_resource.h"
#include "resources/sound/sound_effect_mgr.h"
#include "support/build_paths.h"
#include "support/pictures.h"
#include "support/play.h"

namespace brisel::test {
namespace {

/// Serves the packed content on the loopback address, with chosen files failing.
class PackageServer {
public:
    PackageServer() {
        m_server.set_mount_point("/", inBuild("content"));
        m_server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(m_mutex);
            const std::string file = std::filesystem::path(request.path).filename();
            m_requests.push_back(file);
            if (m_spoilt.erase(file) == 0) return httplib::Server::HandlerResponse::Unhandled;
            response.set_content("not a package", "text/plain");
            return httplib::Server::HandlerResponse::Handled;
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::jthread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
    }
    ~PackageServer() { m_server.stop(); }

    /// What `--server` does.
    void configureGame() const {
        BriselConfigBase::setUseStreaming(false);
        BriselConfigBase::setHttpserver(fmt::format("http://127.0.0.1:{}/", m_port));
    }
    /// The next request for the file gets rubbish.
    void spoilOnce(const std::string& file) {
        const std::scoped_lock lock(m_mutex);
        m_spoilt.insert(file);
    }
    std::vector<std::string> takeRequests() {
        const std::scoped_lock lock(m_mutex);
        return std::exchange(m_requests, {});
    }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::mutex m_mutex;
    std::set<std::string> m_spoilt;
    std::vector<std::string> m_requests;
    std::jthread m_thread;
};

TEST_F(Play, BootFromFolder) {
    toTitle();
    EXPECT_EQ(engine::readFile(dataFolder / "system.bin").value().size(), 42u);
    std::vector<float> heard;
    engine::recordAudio(&heard);
    step(SECOND);
    engine::recordAudio(nullptr);
    EXPECT_EQ(CSoundEffectMgr::Instance()->bgm(), c_BGM::Title);
    EXPECT_GT(std::ranges::max(heard), 0.02f);

    CMainSystem& system = *CMainSystem::Instance();
    const std::weak_ptr music = CAssetBundleMgr::Instance()->reference(c_BGM::Title)->get();
    const auto windowSounds = CSeResourceMgr::Instance()->reference(c_WindowSE::Package, false);
    const Ref<Node> passing = &Node::create("passing");
    const Ref<Node> kept = &Node::create("kept");
    system.regist(*kept);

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
    EXPECT_THAT(server.takeRequests(), testing::ElementsAre("version.pak")) << "the rest comes from the cache";

    server.spoilOnce(CAssetBundleMgr::fileName(c_BGM::Ending));
    const CAssetBundle* package = CAssetBundleMgr::Instance()->reference(c_BGM::Ending);
    runUntil([&] { return package->state() == CResourceBase::e_State::NOEXIST; });
    runUntil([&] { return package->isLoaded(); });
    EXPECT_EQ(log.take("051_000_00010(assset bundle) is not exist:"), 1u);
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
        log.take(id.ToString());
        stop();
    }
}

}  // namespace
}  // namespace brisel::test
