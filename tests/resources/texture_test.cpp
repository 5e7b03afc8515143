/*
 * Checks how textures and sprite sheets come out of packages or built-in resources, and how long
 * they live. A test first adds or lists packages and then boots; it asks the managers for ids,
 * which starts the loading, and lets the engine run until they are idle. After that it looks at
 * the state, material and parts of what it was given, and takes the expected messages out of the
 * log. Scene changes separate what remains from what goes.
 */
#include "engine/render/texture.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "resources/sprites/sprite.h"
#include "resources_fixture.h"

namespace brisel::test {
namespace {

// The pictures are two pixels high and differ in width, so the width tells which asset a texture
// was made from.
engine::AssetFile pictureAsset(std::string name, int width, engine::AssetKind kind = engine::AssetKind::Texture) {
    return {std::move(name), kind, engine::encodePng(engine::Image(width, 2))};
}

// clang-format off
/// Sheet 0.0.1 with one part "ab" of the right half.
const engine::AssetFile HALF_SHEET{"sprite", engine::AssetKind::Data, {
    1, 0, 0, 0,   0,   1, 0, 0, 0,   0x4C, 3, 0, 0,   3, 2, 1, 0xFF,   0,   1,
    0, 0, 0, 0x3F,   0, 0, 0, 0,   0, 0, 0x80, 0x3F,   0, 0, 0x80, 0x3F}};
// clang-format on

TEST_F(Resources, ATextureComesFromItsPackageWithItsSheet) {
    // The package holds both a texture asset and an encoded image stored as data. The width of 8
    // below shows that the image wins.
    add(1, {HALF_SHEET, pictureAsset("texture", 4), pictureAsset("image", 8, engine::AssetKind::Data)});
    boot();
    const auto texture = textures->reference(1);
    // Asking twice gives the same object and starts a single load.
    EXPECT_EQ(textures->reference(1), texture);
    EXPECT_EQ(textures->loadNum(), 1);
    finishLoading();

    ASSERT_TRUE(texture->isLoaded());
    EXPECT_EQ(texture->get()->mainTexture()->width(), 8);
    EXPECT_EQ(texture->get()->shader()->name, "Custom UI/Alpha");
    const CSpriteDataOne* part = texture->reference(FiveCC("ab"));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->m_uv, Vec4(0.5f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(part->m_color, WinColor(1, 2, 3, 255));
    // A texture with a sheet lends its own material to the sprite, unlike the plain one in the
    // next test.
    EXPECT_EQ(CSprite::create(texture, 0.0f)->material(), texture->get());
}

TEST_F(Resources, AnUnlistedTextureIsBuiltInAndAPlainOneGetsItsOwnMaterial) {
    builtIn = {pictureAsset("000_000_00001.tex", 4)};
    boot();
    const auto texture = textures->reference(1);
    // Built-in textures are there at once, without finishLoading.
    ASSERT_TRUE(texture && texture->isLoaded() && texture->isResource());
    // Without a sheet there is still a part named image to draw with.
    EXPECT_NE(texture->reference(FiveCC("image")), nullptr);
    EXPECT_NE(CSprite::create(texture, 0.0f)->material(), texture->get());

    // An id that neither a package nor the built-in files know gives null at once, not an object
    // that fails later.
    EXPECT_EQ(textures->reference(2), nullptr);
    EXPECT_EQ(log.take("can't find resource:000_000_00002.tex"), 1u);
}

TEST_F(Resources, ATextureThatCannotBeMadeIsMarkedMissing) {
    list(1);
    add(2, {dataAsset("sprite", t_SpriteData{.m_sShader = "No/Such"}), pictureAsset("texture", 4)});
    boot();
    const auto withoutPackage = textures->reference(1);
    const auto withoutShader = textures->reference(2);
    // Failed loads must also leave the manager idle, within ten steps, or the wait for loading
    // would not end.
    ASSERT_TRUE(reaches([&] { return !textures->isLoading(); }, 10));
    EXPECT_EQ(withoutPackage->state(), State::NOEXIST);
    EXPECT_EQ(withoutShader->state(), State::NOEXIST);
    EXPECT_EQ(log.take("000_000_00001"), 2u);
}

TEST_F(Resources, ARemainingTextureOutlivesItsPackage) {
    add(1, {pictureAsset("texture", 4)}, e_ResourceFlag::REMAIN);
    add(2, {pictureAsset("texture", 4)});
    boot();
    const auto remaining = textures->reference(1);
    const auto passing = textures->reference(2);
    // Asked for before the scene change, so that its state can still be read after it.
    const CAssetBundle* package = packages->reference(1);
    finishLoading();
    changeScene();
    step();
    EXPECT_EQ(package->state(), State::NONE);
    // Still the same object, with its picture, although the package behind it was unloaded.
    EXPECT_EQ(textures->reference(1), remaining);
    EXPECT_NE(remaining->get()->mainTexture(), nullptr);
    // The pointer held here keeps the object alive but not its content. The manager has let go of
    // it, so asking again makes a new one.
    EXPECT_EQ(passing->get(), nullptr);
    EXPECT_NE(textures->reference(2), passing);
}

TEST_F(Resources, ATexturePackFindsItsTexturesByTheirNames) {
    add(1, {pictureAsset("001_002_00003", 4), pictureAsset("no id here", 4), pictureAsset("neither", 4)});
    boot();
    const auto pack = CTexturePacksMgr::Instance()->reference(1);
    ASSERT_TRUE(reaches([&] { return pack->isLoaded(); }));
    // The id is read from the asset's name, 001_002_00003.
    EXPECT_NE(pack->reference(MulId(1, 2, 3)), nullptr);
    EXPECT_EQ(pack->reference(9), nullptr);
    EXPECT_EQ(log.take("this texture name is not id!!:neither"), 1u);
}

TEST_F(Resources, ASheetBecomesARegisteredBatch) {
    add(1, {HALF_SHEET, pictureAsset("texture", 4)});
    add(2, {});
    boot();
    CSpriteDataMgr& sheets = *CSpriteDataMgr::Instance();
    // The flag says whether the sheet stays when the scene changes. Package 2 is empty and serves
    // to provoke the message about the texture.
    sheets.load<CSprite>(1, true);
    sheets.load<CSprite>(2, false);
    finishLoading();
    EXPECT_EQ(log.take("can't find texture.asset!!"), 1u);
    CSpriteData unknownShader;
    unknownShader.m_mId = MulId{0, 0, 3};
    unknownShader.setShader("Custom/Nothing");
    EXPECT_FALSE(sheets.load<CSprite>(unknownShader, std::make_shared<engine::Texture>(engine::Image(4, 2)), false));
    EXPECT_EQ(log.take("can't find shader:Custom/Nothing in 000_000_00003"), 1u);
    changeScene();

    // Sheet 1 alone is registered after the scene change; the two failed loads left no entry
    // behind.
    ASSERT_EQ(sheets.enumrate(), std::vector<uint32_t>{1});
    EXPECT_EQ(sheets.instantiate<CSprite>(*sheets.reference(1), 1)->reference(FiveCC("ab")).x, 0.5f);
    // A sheet that is already registered is reported and not loaded a second time, so the manager
    // stays idle.
    sheets.load<CSprite>(1, true);
    EXPECT_EQ(log.take("already exist sprite data:000_000_00001"), 1u);
    EXPECT_FALSE(sheets.isLoading());
}

TEST_F(Resources, ASheetThatWentWithItsSceneLoadsAgainAndDrawsThroughOneRenderer) {
    add(1, {HALF_SHEET, pictureAsset("texture", 4)});
    boot();
    CSpriteDataMgr& sheets = *CSpriteDataMgr::Instance();
    // The second visit shows that nothing left over from the first blocks the id or adds another
    // renderer.
    for (int visit = 0; visit < 2; ++visit) {
        sheets.load<CSprite>(1, false);
        finishLoading();
        const CSpriteBase* sheet = sheets.reference(1);
        ASSERT_NE(sheet, nullptr) << visit;
        // Finding exactly the sheet's own renderer in the tree rules out a second one that would
        // draw the batch twice.
        EXPECT_EQ(sheet->node().componentsInTree<engine::Renderer>(), std::vector{sheet->render()}) << visit;
        changeScene();
        EXPECT_EQ(sheets.reference(1), nullptr) << visit;
    }
}

}  // namespace
}  // namespace brisel::test
