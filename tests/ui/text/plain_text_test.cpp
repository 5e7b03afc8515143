/*
 * Checks plain text from reading a font record, through measuring, wrapping and caret lookup, to
 * the vertices it is drawn with. The expected numbers follow from the block font: each glyph
 * advances by 10, a gap of 1 stands between neighbours, and a line is 20 high. Most tests lay text
 * out in m_text and query it, and the drawing tests pass that same object on to a mesh.
 */
#include "engine/render/camera.h"
#include "resources/packages/asset_bundle_mgr.h"
#include "text_fixture.h"
#include "ui/text/name_disp.h"
#include "ui/text/sprite_font_mgr.h"
#include "ui/text/win_text_mesh.h"

namespace brisel::test {
namespace {

using testing::ElementsAre;

// Prepares m_text with the block font, and registers an equal font with a manager so that code
// which looks up "fn30" by its identifier finds one too.
class PlainText : public TextTest {
protected:
    PlainText() {
        m_text.initialize(&m_font);
        Node::create("fonts").addComponent<CSpriteFontMgr>().add(blockFontRecord(), blockFontTexture());
    }

    CWinTextOne m_text;
};

TEST_F(PlainText, ReadsAFontAndRefusesAnOversizedGlyphCount) {
    std::vector<uint8_t> bytes = {1, 0, 0, 0, 1, 'F', 1, 'T', 30, 0, 1, 36, 34, 0, 4, 0, 2, 1, 1, 0, 0, 0};
    // Marks the end of the glyph count, so that the test can later spoil the count's last byte.
    const size_t countEnd = bytes.size();
    bytes.insert(bytes.end(),
                 {0x42, 0x30, 0, 0, 0, 0, 0, 0, 0, 0x3F, 0, 0, 0x80, 0x3E, 0, 0, 0x80, 0x3F, 2, 1, 0xFB, 29});
    t_SpriteFont font;
    ASSERT_TRUE(font.read(bytes));
    EXPECT_EQ(std::tuple(font.m_textureName, font.m_lineHeight, font.m_baseHeight, font.m_texWidth, font.m_texHeight),
              std::tuple("T", 36, 34, 1024, 512));
    const t_SpriteChar& glyph = font.m_aChar.at(0);
    EXPECT_EQ(glyph.uv, Vec4(0.0f, 0.5f, 0.25f, 1.0f));
    EXPECT_EQ(std::tuple(glyph.id, glyph.page, glyph.xOffset, glyph.yOffset, glyph.xAdvance),
              std::tuple(u'あ', 2, 1, -5, 29));

    // The count now claims far more glyphs than the bytes can hold, and read has to refuse it.
    bytes[countEnd - 1] = 0x80;
    EXPECT_FALSE(font.read(bytes));
    EXPECT_THAT(takeLog(), testing::Contains(testing::HasSubstr("array size error in m_aChar")));
}

using Fonts = TextTest;

// Uses the bare fixture, since PlainText would already have created a manager with a working font.
TEST_F(Fonts, StopLoadingWhenTheirPackageIsMissing) {
    Node& system = Node::create("system");
    system.addComponent<CAssetBundleMgr>().setAssetVersion(std::make_shared<CAssetVersion>());
    auto& fonts = system.addComponent<CSpriteFontMgr>();
    EXPECT_TRUE(fonts.isLoading());
    for (int frame = 0; frame < 10; ++frame) m_engine.step();
    EXPECT_FALSE(fonts.isLoading());

    // Drops what the missing package logged, so that the check below sees only the messages caused
    // by reference.
    m_log.clear();
    EXPECT_FALSE(fonts.reference(FiveCC("fn99")));
    EXPECT_THAT(takeLog(),
                testing::IsSupersetOf({"can't find resource:fn99.font", "can't reference sprite font:fn99"}));
}

TEST_F(PlainText, MeasuresAndWraps) {
    // A width of 0 sets no limit. Three glyphs need 3 * 10 + 2 = 32, so "ABCD" wraps after three
    // at 32 but after two at 31. \r and \n each end a line and count towards the length, which
    // makes "A\r\nB" three lines, 3 * 20 + 2 * 2 = 64 high. Text stops at a zero character.
    const struct {
        std::string text;
        float width;
        int lines, length;
        Vec2 size;
    } CASES[] = {
        {"", 0, 1, 0, {0, 20}},       {"AB", 0, 1, 2, {21, 20}},    {"A\r\nB", 0, 3, 4, {10, 64}},
        {"ABCD", 32, 2, 4, {32, 42}}, {"ABCD", 31, 2, 4, {21, 42}}, {std::string("あ\0B", 5), 0, 1, 1, {10, 20}},
    };
    for (const auto& c : CASES) {
        m_text.setText(c.text, 1.0f, 2.0f, false, c.width);
        EXPECT_EQ(std::tuple(m_text.line(), m_text.Length(), Vec2(m_text.width(), m_text.height())),
                  std::tuple(c.lines, c.length, c.size))
            << c.text;
    }
    // Here a gap follows the last glyph as well, 2 * (10 + 1) = 22, and the two lines are not
    // added together.
    EXPECT_EQ(m_font.getLength("ab\ncd", 1.0f), 22.0f);

    // The block font ends at 'z', so '~' has no glyph: it is logged and left out of the length.
    m_text.setText("A~B");
    EXPECT_EQ(m_text.Length(), 2);
    EXPECT_THAT(takeLog(), ElementsAre("this character code is illegal:~(126)"));
}

TEST_F(PlainText, OnlyTheMiddleRowOfAnchorsAlignsLines) {
    for (const auto& [anchor, x] :
         {std::pair(e_Anchor::RightTop, 0.0f), {e_Anchor::RightCenter, 33.0f}, {e_Anchor::Center, 16.0f}}) {
        m_text.setAnchor(anchor);
        m_text.setText("ABCD\nE");
        // Index 5 is the "E". The first line is 43 wide and the second 10, which leaves 33 to
        // spare: all of it goes before a right-aligned line, and half, 16.5 cut to 16, before a
        // centred one.
        EXPECT_EQ(m_text.getOffset(5), Vec3(x, 20.0f, 20.0f));
    }
}

TEST_F(PlainText, FindsTheCaret) {
    m_text.setText("");
    EXPECT_EQ(m_text.getOffset(0), Vec3(0.0f));
    m_text.setText("ABC\nD");
    // Index 5 lies behind the last glyph, so the caret stands at its right edge without a gap.
    EXPECT_EQ(m_text.getOffset(5), Vec3(10.0f, 20.0f, 20.0f));
    // The points before "B" and "C" are at 11 and 22. Exactly halfway, at 16.5, the earlier one
    // wins.
    EXPECT_EQ(m_text.findNearestInsertionPoint(Vec2(16.5f, 10.0f)), 1);
    EXPECT_EQ(m_text.findNearestInsertionPoint(Vec2(17.0f, 10.0f)), 2);
    EXPECT_EQ(m_text.findNearestInsertionPoint(Vec2(33.0f, 21.0f)), 5);
}

TEST_F(PlainText, ALogLineCarriesItsLastWordOverAndIndentsIt) {
    CWinLogTextOne line;
    line.initialize(&m_font);
    // Up to the space the first line takes 66, and "FGHI" would need 43 more, past the limit of
    // 100. The whole word moves down and starts at an indent of 8, which puts the "I" at 8 + 3 *
    // 11 = 41.
    line.setText("ABCDE FGHI", WinColor::red, 1.0f, 0.0f, 100.0f);
    EXPECT_EQ(line.line(), 2);
    EXPECT_EQ(line.getOffset(5), Vec3(55.0f, 0.0f, 0.0f));
    EXPECT_EQ(line.getOffset(6), Vec3(8.0f, 20.0f, 20.0f));

    Vec3 offset;
    WinColor color(1, 2, 3, 99);
    line.getSpriteChar(offset, 9, color);
    EXPECT_EQ(offset.x, 41.0f);
    // The colour is an in-out argument: red, green and blue are replaced, while the caller's alpha
    // of 99 stays.
    EXPECT_EQ(color, WinColor(127, 40, 40, 99));
}

TEST_F(PlainText, DrawsAnchoredGlyphsInTheirStyle) {
    CWinTextMesh* mesh = CWinTextMesh::create(FiveCC("fn30"), nullptr, 0.0f);
    ASSERT_TRUE(mesh);
    m_text.setStyle(CWinTextOne::e_Style::Shadow);
    m_text.setText("A");
    mesh->request(m_text, Vec3(100.0f, 0.0f, 0.0f), Vec3(0.0f, 3.0f, 0.0f), e_Anchor::BottomCenter, WinColor::red,
                  Vec2(51.0f, 50.0f), nullptr);

    // The shadow is a quad of its own, written before the glyph's so that the glyph covers it.
    // From the first corner to the last it is 9 by 17: a glyph of 8 by 16, plus the shift of one
    // pixel between the quads.
    ASSERT_EQ(mesh->index(), 8);
    EXPECT_EQ(mesh->vertices()[0], Vec3(121.0f, 34.0f, 0.0f));
    EXPECT_EQ(mesh->colors()[0], (Color32{0, 0, 0, 255}));
    EXPECT_EQ(mesh->vertices()[7], Vec3(130.0f, 51.0f, 0.0f));
    EXPECT_EQ(mesh->colors()[7], WinColor::red.toColor32());
}

TEST_F(PlainText, ANameLabelKeepsItsSizeOnTheScreen) {
    auto& camera = Node::create("camera").addComponent<engine::Camera>();
    camera.isMain = true;
    CNameDisp labels;
    CNameMesh& mesh = *labels.mesh();
    m_text.setText("A");
    for (const float depth : {10.0f, 20.0f}) {
        // The mesh keeps the vertices of the earlier round, so this round's start at the current
        // index.
        const int first = mesh.index();
        mesh.request(m_text, Vec3(0.0f, 0.0f, depth), Vec3(0.0f), e_Anchor::BottomCenter, WinColor::white);
        const auto onScreen = [&](int vertex) {
            const Vec3 inView = mesh.vertices()[first + vertex];
            return Vec2(camera.worldToScreen({inView.x, inView.y, depth}) - camera.worldToScreen({0.0f, 0.0f, depth}));
        };
        // At both depths the same pixels are expected: the advance of 10 is centred, so the glyph
        // runs from -5 to -5 + 8 = 3.
        EXPECT_LT(distance(onScreen(0), Vec2(-5.0f, 20.0f)), 0.01f);
        EXPECT_LT(distance(onScreen(3), Vec2(3.0f, 4.0f)), 0.01f);
    }
}

}  // namespace
}  // namespace brisel::test
