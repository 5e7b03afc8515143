/*
 * Lets a test write packages into a temporary folder and run a real engine on them. Packages are
 * added first, and start then writes the version file that lists them and creates the engine.
 * Until then there is no engine to step. The configuration is shared by the whole program, so it
 * is reset before and after each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "core/config/brisel_config.h"
#include "engine/assets/package.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "resources/packages/asset_bundle_mgr.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace brisel::test {

template <class Record>
engine::AssetFile dataAsset(std::string name, const Record& record) {
    CWriteVariable writer;
    EXPECT_TRUE(record.write(writer));
    return {std::move(name), engine::AssetKind::Data, writer.copybuffer()};
}

/// The fixture of tests that run the engine on a few packages of their own making.
class SmallContent : public testing::Test {
protected:
    using Assets = std::vector<engine::AssetFile>;

    // The reset comes first because the package path is taken from the configuration.
    SmallContent() {
        BriselConfigBase::reset();
        std::filesystem::create_directories(packagePath(""));
    }
    ~SmallContent() override {
        // The engine goes before the configuration is reset, and before the temporary folders are
        // removed.
        m_engine.reset();
        BriselConfigBase::reset();
    }
    // Runs before the destructor, so problems logged while the engine shuts down are not checked
    // here.
    void TearDown() override { EXPECT_EQ(log.problems(), std::vector<std::string>()); }

    std::string packagePath(const std::string& file) const { return content / (BriselConfigBase::PlatformPath(false) + file); }
    static void writePackage(const std::string& path, const Assets& assets) {
        // A failed assertion leaves only this function, and the caller goes on.
        ASSERT_FALSE(engine::writeFile(path, engine::encodePackage(assets)));
    }
    /// Lists a package in the version file without writing it.
    void list(MulId id, uint32_t flags = 0) {
        // Used alone, this gives a test a package that is listed but absent.
        version.Versions().push_back({.m_mId = id, .m_path = CAssetBundleMgr::fileName(id), .m_uFlag = flags});
    }
    void add(MulId id, const Assets& assets = {}, uint32_t flags = 0) {
        list(id, flags);
        writePackage(packagePath(CAssetBundleMgr::fileName(id)), assets);
    }
    engine::Bytes versionBytes() const {
        engine::Bytes bytes;
        EXPECT_TRUE(version.write(bytes));
        return bytes;
    }

    /// Writes the version file and the built-in resources, and starts the engine with an empty scene "Next" to go to.
    void start() { startWithVersionFile(versionBytes()); }
    // Takes raw bytes, so a test can supply a version file of its own. A second call restarts the
    // engine on the same folders.
    void startWithVersionFile(engine::Bytes bytes) {
        m_engine.reset();
        writePackage(packagePath("version.pak"), {{"version", engine::AssetKind::Data, std::move(bytes)}});
        writePackage(content / engine::BUILT_IN_PACKAGE, builtIn);
        m_engine.emplace(engine::EngineOptions{.dataFolder = data.path(), .contentFolder = content.path()});
        engine::registerScene("Next", [] {});
    }
    engine::Engine& engine() { return *m_engine; }
    void step(int frames = 1) {
        while (frames-- > 0) m_engine->step();
    }
    [[nodiscard]] bool reaches(const std::function<bool()>& condition, int limit = 600) {
        while (!condition() && limit-- > 0) step();
        // Asks once more, so a condition met by the very last step still counts.
        return condition();
    }

    TempFolder content;
    TempFolder data;
    CAssetVersion version;
    Assets builtIn;
    LogCapture log;

private:
    std::optional<engine::Engine> m_engine;
};

}  // namespace brisel::test
