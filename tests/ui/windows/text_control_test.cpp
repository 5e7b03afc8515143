#include "engine/platform/text.h"
#include "ui/controls/scrolling/ctrl_log.h"
#include "ui/controls/text/ctrl_editbox.h"
#include "ui/text/sprite_font_mgr.h"
#include "ui/text/text_fixture.h"
#include "ui/windows/window_fixture.h"

namespace brisel::test {
namespace {

using testing::ElementsAre;

constexpr uint32_t BOX = 2;
constexpr Vec2 BOX_SIZE = {300, 80};

/// Notes the text of every entry it is sent.
class EntryWindow : public SpyWindow {
public:
    void onClickEnter(CWinCtrlBase& ctrl) override { entries.push_back(ctrl.caption()); }

    std::vector<std::string> entries;
};

/// Text controls in the block font of the text tests.
class TextControlTest : public WindowTest {
protected:
    TextControlTest() {
        Node::create("fonts").addComponent<CSpriteFontMgr>().add(blockFontRecord(), blockFontTexture());
    }

    EntryWindow& openWindow(const LayoutBuilder& layout) {
        auto* window = m_manager->create<EntryWindow>(layout.build(), nullptr);
        step(FADE_FRAMES);
        return *window;
    }
    /// A one-line box that takes at most `maxChar`, with the focus.
    CWinCtrlEditbox& focusedBox(int maxChar, e_WinCtrlStyle style = e_WinCtrlStyle::NONE) {
        LayoutBuilder layout(1);
        layout.ctrl(e_WinCtrlKind::EDITBOX, BOX, {}, BOX_SIZE, style).chunk("EDIT", maxChar, 1);
        m_window = &openWindow(layout);
        auto& box = *m_window->find<CWinCtrlEditbox>(BOX);
        // Without a frame, whose picture would need a texture, the text area is set by hand.
        box.setContentsSize(BOX_SIZE);
        tap(BOX_SIZE * 0.5f);
        return box;
    }
    /// Hands a text over as an on-screen keyboard does, with the caret at its end.
    static void enter(CWinCtrlEditbox& box, std::u16string text) {
        int insert = static_cast<int>(text.size());
        int selection = -1;
        box.setInputText(std::move(text), insert, selection);
    }

    EntryWindow* m_window = nullptr;
};

TEST_F(TextControlTest, ARecycledLogLineTakesItsNewColour) {
    auto& lines = *openWindow(logLayout()).find<CWinCtrlLog>(2);
    lines.resize(1);
    lines.add("hit", WinColor::white);
    // The only line is taken again for the same sentence in another colour.
    const CWinCtrlLogText* again = lines.add("hit", WinColor::red);
    ASSERT_TRUE(again);
    WinColor color = WinColor::white;
    Vec3 offset;
    ASSERT_TRUE(again->logTextOne().getSpriteChar(offset, 0, color));
    EXPECT_EQ(color, WinColor::red);
}

TEST_F(TextControlTest, ALengthLimitedBoxCutsOnlyWholeCharacters) {
    const std::pair<std::u16string, std::u16string> CASES[] = {
        {u"\U0001F600\U0001F600\U0001F600abc", u"\U0001F600\U0001F600"},
        {u"abcde\U0001F600", u"abcde"},
        {u"abcd\U0001F600", u"abcd\U0001F600"},
        {u"\u3042\u3042\u3042\u3042\u3042", u"\u3042\u3042\u3042\u3042"},
    };
    CWinCtrlEditbox& box = focusedBox(8);
    for (const auto& [typed, kept] : CASES) {
        enter(box, typed);
        EXPECT_EQ(box.Content(), kept) << engine::toUtf8(typed);
        step();
    }
    EXPECT_THAT(m_window->entries, testing::IsEmpty());
    m_log.take("character code is illegal");
}

TEST_F(TextControlTest, AOneLineBoxKeepsNoLineBreakAndSendsTheTextItEnds) {
    for (const bool commitsOnLostFocus : {false, true}) {
        CWinCtrlEditbox& box = focusedBox(0);
        box.m_bCommitOnLostFocus = commitsOnLostFocus;
        enter(box, u"ab\ncd\r\nef");
        EXPECT_EQ(box.caption(), "abcdef");
        EXPECT_FALSE(m_manager->focusObject());
        EXPECT_THAT(m_window->entries, ElementsAre("abcdef")) << commitsOnLostFocus;
        m_manager->removeWindow(1);
    }
}

TEST_F(TextControlTest, TheCaretOfAMaskedBoxNeverSplitsACharacter) {
    // "a" and the two halves of the face show as three stars 11 pixels apart; the halves meet at 22.
    constexpr std::u16string_view FACE = u"\U0001F600";
    struct Case {
        float tapX;
        std::string_view typed;
        bool deletes;
        std::u16string kept;
    };
    const Case CASES[] = {
        {BOX_SIZE.x - 10, "b", false, u"a" + std::u16string(FACE) + u"b"},
        {20, "b", false, u"ab" + std::u16string(FACE)},
        {24, "b", false, u"a" + std::u16string(FACE) + u"b"},
        {24, "\b", false, u"a"},
        {BOX_SIZE.x - 10, "\b\b", false, u""},
        {20, "", true, u"a"},
        {1, "", true, std::u16string(FACE)},
    };
    CWinCtrlEditbox& box = focusedBox(0, e_WinCtrlStyle::EDIT_BLIND);
    for (const Case& c : CASES) {
        const auto& [tapX, typed, deletes, kept] = c;
        box.setCaption(engine::toUtf8(u"a" + std::u16string(FACE)));
        step();
        tap({tapX, BOX_SIZE.y * 0.5f});
        engine::input::type(typed);
        if (deletes) engine::input::pressDeleteKey();
        step();
        EXPECT_EQ(box.Content(), kept) << "case " << &c - CASES;
    }

    // An on-screen keyboard that put a face in the middle of the text names the point between its halves.
    int insert = 2;
    int selection = 2;
    box.setInputText(u"a" + std::u16string(FACE) + u"b", insert, selection);
    EXPECT_EQ(insert, 3);
    EXPECT_EQ(selection, 3);
}

TEST_F(TextControlTest, ARichTextTakesItsStyleFromItsCodesAlone) {
    LayoutBuilder layout(1);
    layout.ctrl(e_WinCtrlKind::RICHTEXT, 2, {}, {})
        .ctrl(e_WinCtrlKind::RICHTEXT, 3, {}, {}, e_WinCtrlStyle::TEXT_SHADOW);
    layout.ctrl(e_WinCtrlKind::RICHTEXT, 4, {}, {});
    const EntryWindow& window = openWindow(layout);
    for (const auto& [id, caption] : {std::pair(2u, "ABC"), {3u, "ABC"}, {4u, "\\sABC"}})
        window.find(id)->setCaption(caption);
    step();
    EXPECT_EQ(window.find(3)->width(), window.find(2)->width());
    EXPECT_GT(window.find(4)->width(), window.find(2)->width());
}

}  // namespace
}  // namespace brisel::test
