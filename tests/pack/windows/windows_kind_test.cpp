/*
 * Packs a window layout and checks it either as a live window, created by the window manager, or
 * by the one message that a mistake must bring. packLayout() supplies the font and the sprite
 * sheet that layouts refer to, so that a missing glyph or part can be told from a present one.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "pack/frame/packer.h"
#include "resources/sprites/sprite_data.h"
#include "support/temp_folder.h"
#include "ui/layout/window_data.h"
#include "ui/text/sprite_font_data.h"
#include "ui/windows/window_fixture.h"

namespace brisel::test {
namespace {

using testing::HasSubstr;

class WindowsKind : public WindowTest {
protected:
    /// Packs one window, whose keys begin on line 3, with nothing else but a font of "A" and a sheet of "BTN00".
    void packLayout(const std::string& keys) {
        std::filesystem::create_directories(m_content / "windows");
        std::ofstream(m_content / "windows/win.yaml") << "class: CWin\nid: 1.2.3\n" << keys;
        m_packer.emplace(m_content.path(), m_cache.path());
        t_SpriteFonts fonts;
        fonts.m_aFont.push_back({.m_id = FiveCC("fn30"), .m_aChar = {{.id = 'A'}}});
        // Both records go in before the run, as the layout's checks look up glyphs and parts in
        // them.
        m_packer->package({0, 1, 0}).addRecord("fonts", fonts);
        m_packer->package({100, 0, 1}).addRecord("sprite", t_SpriteData{.m_aData = {{.m_id = FiveCC("BTN00")}}});
        m_packer->run({"windows"});
        m_packer->runLateChecks();
    }

    TempFolder m_content;
    TempFolder m_cache;
    std::optional<pack::Packer> m_packer;
};

TEST_F(WindowsKind, StylesFragmentsAndRepeatsReachTheWindow) {
    packLayout(R"(
size: [100%-50, 20%w]
flags: [NOTITLEBAR, NOFRAME]
styles:
  CANVAS: {size: [10, 10], flags: [HIDE]}
  red: {slots: {2: {color: ["#ff0000", 128]}}, flags: [DISABLE]}
fragments:
  pair:
    CANVAS_$: {id: +1, use: red, pos: [50%, 5], repeat: 3, columns: 2, step: [20, 30]}
controls:
  first: {include: pair, name: Dot, base: 0.1.0, pos: [1, 2]}
  CANVAS_OK: {anchor: bottomRight, pivot: center}
)");
    ASSERT_THAT(m_packer->errors(), testing::IsEmpty());
    ASSERT_TRUE(m_manager->load(m_packer->package({0, 14, 0}).assets().at(0).bytes));
    const CWindowBase& window = *m_manager->create<CWindowBase>(MulId(1, 2, 3));
    step();

    // 100% - 50 = 700 means a parent 750 wide, and 20%w takes its share of that width even for the
    // height: 150.
    EXPECT_EQ(window.size(), Vec2(700, 150));
    // Base 0.1.0 is 0x10000, and the ids count on from +1. The first copy stands at 50% of 700 + 1
    // = 351 and 5 + 2 = 7; the second is one step of 20 to the right.
    EXPECT_EQ(window.find(0x10002)->position(), Vec2(371, 7));
    const CWinCtrlBase& third = *window.find(0x10003);
    // With two columns the third copy starts a new row: x is 351 again and y is 7 + 30.
    EXPECT_EQ(third.position(), Vec2(351, 37));
    // Full red, 0xFF, arrives as 128, while the alpha given as 128 stays as it is.
    EXPECT_EQ(third.getColor(2), WinColor(128, 0, 0, 128));
    // HIDE comes from the style of the kind and DISABLE from red: the flags of both add up.
    EXPECT_TRUE(third.hide() && third.disable());
    // The centre of the 10 x 10 control sits on the window's corner at (700, 150), so its own
    // corner is 5 less each way.
    EXPECT_EQ(window.getContents()->Item(3)->absPosition(), Vec2(695, 145));
}

TEST_F(WindowsKind, MistakesAreReportedWithTheirLineAndKey) {
    const std::pair<std::string, std::string> cases[] = {
        {"BUTTON_A: {postion: [0, 0]}", "postion: unknown key"},
        {"BUTTON_A: {pos: [0, 5px]}", "pos: \"5px\" is not a length"},
        {"BUTTON_A: {flags: [TOPMOST]}", "flags: \"TOPMOST\" is none of"},
        {"BUTTON_A: {use: plain}", "use: \"plain\" is not defined"},
        {"COMBOBOX_A: {}", "COMBOBOX_A: there is no such kind"},
        {"{BUTTON_A: {id: 1}, TEXT_B: {id: 1}}", "TEXT_B: has the same id as BUTTON_A"},
        {"BUTTON_A: {part: BTN0_}", "part: 100.0.1 has no part BTN01"},
        {"BUTTON_A: {texture: 100.0.2}", "texture: there is no texture 100.0.2"},
        {"BUTTON_A: {caption: 1.0.0}", "caption: there is no window message 1.0.0"},
        {"BUTTON_A: {text: AB}", "text: fn30 has no glyph for U+0042"},
        {"BUTTON_A: {font: fn99}", "font: there is no font fn99"},
    };
    for (const auto& [control, problem] : cases) {
        packLayout("controls:\n  " + control);
        EXPECT_THAT(m_packer->errors(), testing::ElementsAre(HasSubstr("windows/win.yaml:4: " + problem)));
    }
}

}  // namespace
}  // namespace brisel::test
