/*
 * Checks the package manager from reading the version file, which lists the packages, through
 * requests, retries and scene changes to unloading. A test that loads packages fills the listing
 * before boot(), then requests them by id with reference() or by polling checkToLoadAssetbundle().
 * The poll answers 0 once loaded, 1 while loading and a negative number on failure. Loads advance
 * only as frames are stepped.
 */
#include <gmock/gmock.h>

#include "engine/platform/crypto.h"
#include "resources_fixture.h"

namespace brisel::test {
namespace {

TEST_F(Resources, TheVersionFileMatchesBytesWrittenOutByHand) {
    version.Versions().push_back({{}, MulId(0, 4, 2), "a", -2, 1, 3, 4, 5, 6});
    // clang-format off
    const engine::Bytes body{1, 0,   2, 0, 4, 0,   1, 'a',   0xFE, 0xFF, 0xFF, 0xFF,   1, 0, 0, 0,   3, 0,   4, 0,
                             5, 0, 0, 0, 0, 0, 0, 0,   6, 0, 0, 0, 0, 0, 0, 0};
    // clang-format on
    engine::Bytes file{0x95, 0xAD, 0xA5, 0x59, 0x95, 0xAD, 0xA5, 0x59};
    // The digest covers the body alone and stands between the eight header bytes and the body, so
    // the order of these two copies is the file's layout.
    std::ranges::copy(engine::md5(body), std::back_inserter(file));
    std::ranges::copy(body, std::back_inserter(file));
    EXPECT_EQ(versionBytes(), file);

    CAssetVersion read;
    ASSERT_EQ(read.read(file), 0);
    EXPECT_EQ(read.findById(MulId(0, 4, 2))->m_height, 4);
}

TEST_F(Resources, ABrokenVersionFileEndsTheStart) {
    engine::Bytes wrongDigest = versionBytes();
    // Byte 9 lies in the digest, which fills bytes 8 to 23, so the header still matches. The other
    // file, at 23 bytes, is one short of header and digest.
    wrongDigest[9] ^= 1;
    for (const engine::Bytes& bytes : {wrongDigest, engine::Bytes(23)}) {
        startWithVersionFile(bytes);
        addManagers();
        step(10);
        EXPECT_EQ(packages->initializeState(), CAssetBundleMgr::e_InitializeState::Error);
        EXPECT_EQ(engine().exitStatus(), 1);
        EXPECT_EQ(log.take("broken version data(-3)"), 1u);
        EXPECT_EQ(log.take("can't start without the version file"), 1u);
    }
    EXPECT_EQ(log.take("version hash is illegal"), 1u);
}

TEST_F(Resources, PathsThatCouldLeaveThePackageFolderAreLeftOut) {
    const std::vector<std::string> unsafe{"/etc/a", "../a", "a/../../b", "a/..", "a\\b", "c:a", "a?b", "a#b", "%2e", "a\nb"};
    for (const std::string& path : unsafe) version.Versions().push_back({.m_path = path});
    // Two dots inside a name are allowed, unlike those that form a whole step of the path, as in
    // a/.. above.
    version.Versions().push_back({.m_path = "folder/a..b.pak"});
    boot();
    for (const std::string& path : unsafe) EXPECT_FALSE(packages->isExist(path)) << path;
    EXPECT_TRUE(packages->isExist("folder/a..b.pak"));
    EXPECT_EQ(log.take("package path is illegal:"), unsafe.size());
}

TEST_F(Resources, AtMostEightPackagesAreInFlight) {
    for (uint32_t id = 1; id <= 12; ++id) add(id);
    boot();
    for (uint32_t id = 1; id <= 12; ++id) packages->reference(id);
    // loadNum() also counts requests that still wait for a place, while loadings() holds those in
    // flight. With twelve requests the peak is 8, and the last one still gets its turn.
    EXPECT_EQ(packages->loadNum(), 12);
    size_t most = 0;
    EXPECT_TRUE(reaches([&] {
        most = std::max(most, packages->loadings().size());
        return !packages->isLoading();
    }));
    EXPECT_EQ(most, 8u);
    EXPECT_TRUE(packages->reference(12)->isLoaded());
}

TEST_F(Resources, AFailedPackageIsTriedOnceMoreAfterFiveSeconds) {
    list(1);
    list(2);
    boot();
    CAssetBundle* late = nullptr;
    CAssetBundle* unknown = nullptr;
    EXPECT_EQ(packages->checkToLoadAssetbundle(unknown, 3), -2);
    EXPECT_EQ(packages->checkToLoadAssetbundle(late, 1), 1);
    const CAssetBundle* never = packages->reference(2);
    step(5);
    EXPECT_EQ(packages->checkToLoadAssetbundle(late, 1), -3);

    // The file appears only now, yet after 5 + 290 = 295 frames the package is still NOEXIST,
    // because a failure is not retried at once. finishLoading() then covers the second try, which
    // succeeds for package 1, while package 2 still has no file.
    writePackage(packagePath(late->path()), {});
    step(290);
    EXPECT_EQ(late->state(), State::NOEXIST);
    finishLoading();
    EXPECT_EQ(packages->checkToLoadAssetbundle(late, 1), 0);
    EXPECT_EQ(never->state(), State::NOEXIST);
    EXPECT_EQ(packages->lastError(), -10);
    EXPECT_EQ(log.take("(assset bundle) is not exist:"), 2u);
    log.clear();
}

TEST_F(Resources, APollAsksAgainForAPackageUnloadedSinceItsLastAnswer) {
    add(1);
    boot();
    CAssetBundle* package = nullptr;
    ASSERT_TRUE(reaches([&] { return packages->checkToLoadAssetbundle(package, 1) == 0; }));
    // Unloading keeps the package's object, so the poll's pointer stays usable. The next poll has
    // to request the contents anew instead of repeating its last answer of 0.
    packages->release();
    ASSERT_EQ(package->state(), State::NONE);
    EXPECT_TRUE(reaches([&] { return packages->checkToLoadAssetbundle(package, 1) == 0; }));
    EXPECT_TRUE(package->isLoaded());
}

TEST_F(Resources, APreloadFetchesTheDownloadsAndEndsThoughOtherPackagesAreListed) {
    add(1);
    add(2, {}, e_ResourceFlag::DOWNLOAD_STREAMING);
    boot();
    ASSERT_TRUE(packages->startPreload());
    // One of the two listed packages is fetched, so the preload must not wait for the whole list.
    EXPECT_EQ(packages->loadNum(), 1);
    EXPECT_FALSE(packages->startPreload());
    EXPECT_TRUE(reaches([this] { return packages->isPreloaded(); }));
}

TEST_F(Resources, ASceneChangeRefusesReferencesAndUnloadsWhatDoesNotRemain) {
    add(1);
    add(2, {}, e_ResourceFlag::REMAIN);
    boot();
    const CAssetBundle* passing = packages->reference(1);
    const CAssetBundle* remaining = packages->reference(2);
    finishLoading();
    // A strong pointer here would itself keep the contents alive, and expired() could not become
    // true.
    const std::weak_ptr contents = passing->get();

    system->changeScene("Next", true);
    EXPECT_EQ(packages->reference(2), nullptr);
    EXPECT_EQ(textures->reference(2), nullptr);
    EXPECT_EQ(models->reference(2, false), nullptr);
    EXPECT_EQ(CSeResourceMgr::Instance()->reference(2, false), nullptr);
    EXPECT_EQ(log.take("chaging scene now...."), 2u);
    step(3);
    EXPECT_EQ(passing->state(), State::NONE);
    EXPECT_TRUE(contents.expired());
    EXPECT_TRUE(remaining->isLoaded());
}

TEST_F(Resources, DownloadBitsAndLocations) {
    struct Row {
        bool useStreaming;
        uint32_t flag;
        bool isStreaming, isDownload;
    };
    // With neither bit set, both answers follow useStreaming. Bit 4 alone gives streaming and bit
    // 8 alone download. With both (12), useStreaming picks exactly one: true gives streaming,
    // false gives download.
    for (const Row row : {Row{true, 0, true, true}, {false, 0, false, false}, {false, 4, true, false},
                          {true, 8, false, true}, {true, 12, true, false}, {false, 12, false, true}}) {
        BriselConfigBase::setUseStreaming(row.useStreaming);
        const CAssetBundle package({.m_uFlag = row.flag});
        EXPECT_EQ(std::pair(package.isStreaming(), package.isDownload()), std::pair(row.isStreaming, row.isDownload));
    }
    BriselConfigBase::setHttpserver("http://host");
    EXPECT_EQ(CAssetBundleMgr::getServerPath(false), "http://host/assetbundles/Android/");
    EXPECT_EQ(CAssetBundleMgr::getImagePath("http://host/assetbundles/Android/"), "http://host/assetbundles/image/");
}

}  // namespace
}  // namespace brisel::test
