/*
 * Runs text against packages and built-in assets set up on disk and in memory. Each test registers
 * its content first, then calls boot, and then steps the engine until loading is over. One covers
 * the fallback font, the other follows a picture in rich text from layout to release.
 */
#include "engine/render/material.h"
#include "resources/resources_fixture.h"
#include "text_fixture.h"
#include "ui/controls/text/ctrl_rich_text.h"
#include "ui/render/window_mesh.h"
#include "ui/text/rich_text_parser.h"
#include "ui/text/sprite_font_mgr.h"
#include "ui/window_base.h"

namespace brisel::test {
namespace {

using PackagedText = Resources;

TEST_F(PackagedText, TheBuiltInFontServesWhenThePackageHoldsNoFonts) {
    add(BriselConfigBase::FontsAssetbundleId());
    builtIn = {dataAsset("fn30.font", blockFontRecord()),
               {"fn30.tex", engine::AssetKind::Texture, engine::encodePng(engine::Image(64, 64))}};
    boot();
    auto& fonts = system->node().addComponent<CSpriteFontMgr>();
    EXPECT_TRUE(reaches([&] { return !fonts.isLoading(); }));
    EXPECT_TRUE(fonts.reference(FiveCC("fn30")));
}

TEST_F(PackagedText, AnImageIsSizedAtOnceDrawnWhenItHasArrivedAndLetGoWithTheText) {
    version.Versions().push_back({.m_mId = MulId(9, 0, 0), .m_path = "crest.png", .m_width = 40, .m_height = 20});
    std::filesystem::create_directories(packagePath("image"));
    ASSERT_FALSE(engine::writeFile(packagePath("image/crest.png"), engine::encodePng(engine::Image(40, 20))));
    boot();
    const CSpriteFont font(blockFontRecord(), blockFontTexture(), "Custom UI/Font");
    auto& window = Node::create("window").addComponent<CWindowBase>();
    CWinCtrlRichText ctrl(window);
    auto lines = layOutRichText("\\i[crest.png,0,0,1.5]", {.ctrl = &ctrl, .look = {{&font, {}}}, .findFont = {}});
    // This refers into lines, so neither it nor draw may be used after the reset below.
    const CRichTextLine& line = lines.value().at(0);
    // The version entry gives the image's size, so the line can be measured before any pixels are
    // loaded.
    EXPECT_EQ(Vec2(line.width(), line.height()), Vec2(40.0f, 30.0f));

    // Requests the line again on each call, and yields null for as long as no window mesh exists
    // for the picture.
    const auto draw = [&] {
        line.request(Vec3(0.0f), line.width(), WinColor::white, nullptr);
        const Node* picture = window.node().find("win:" + MulId::ToString(0));
        return picture ? picture->component<CWindowMesh>() : nullptr;
    };
    EXPECT_FALSE(draw());
    finishLoading();
    const Ref<CWindowMesh> mesh = draw();
    ASSERT_TRUE(mesh);
    // One quad of four vertices.
    EXPECT_EQ(mesh->index(), 4);
    EXPECT_EQ(mesh->material()->mainTexture()->width(), 40);

    const CAssetBundle* package = packages->reference("crest.png");
    lines.reset();
    step(2);
    // The Ref turns null once its mesh is destroyed, which a plain pointer could not show.
    EXPECT_FALSE(mesh);
    EXPECT_FALSE(package->isLoaded());
}

}  // namespace
}  // namespace brisel::test
