/*
 * Checks the rich text layout: where lines break, what the backslash codes do, and which mistakes
 * are logged or make the layout fail. Tests call layOut, which measures line width in glyphs, and
 * mostly compare the result through spell, which turns lines of runs back into strings. A layout
 * that fails gives no value, while milder mistakes only leave messages in the log.
 */
#include "text_fixture.h"
#include "ui/text/rich_text_parser.h"

namespace brisel::test {
namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;

class RichText : public TextTest {
protected:
    /// A line of `glyphsPerLine` glyphs is as wide as it may be.
    std::optional<std::vector<CRichTextLine>> layOut(std::string_view text, int glyphsPerLine = 100,
                                                     e_LineBreaking breaking = e_LineBreaking::AtSpaces) {
        // For kinds other than "big" this returns a null font, which the layout treats as an
        // illegal font code.
        const auto findFont = [this](uint32_t kind) { return t_RichFont{kind == FiveCC("big") ? &m_big : nullptr, {}}; };
        // A glyph and its gap take 11, so n glyphs with their n - 1 gaps fit into n * 11 with 1 to
        // spare.
        return layOutRichText(text, {nullptr, {{&m_font, {}}, WinColor::pink}, glyphsPerLine * 11.0f, breaking, findFont});
    }

    /// A picture reads as "#", and draws no glyphs.
    static Lines spell(const std::optional<std::vector<CRichTextLine>>& lines) {
        Lines spelled;
        // value() throws if the layout failed, so a test cannot mistake a failure for text without
        // lines.
        for (const CRichTextLine& line : lines.value()) {
            std::u16string units;
            for (const auto& run : line.runs()) {
                Vec3 offset;
                WinColor color;
                if (run->isPicture()) {
                    units += u'#';
                    continue;
                }
                for (int i = 0; i < run->Length(); ++i) units += run->getSpriteChar(offset, i, color)->id;
            }
            spelled.push_back(engine::toUtf8(units));
        }
        return spelled;
    }

    CSpriteFont m_big{blockFontRecord("big"), blockFontTexture(), "Custom UI/Font"};
};

TEST_F(RichText, BreaksEnglishAfterSpaces) {
    // Eight glyphs give a limit of 88. After \b only seven fit, as its glyphs take more room. The
    // picture of 40 does not fit behind "abcde" (55 + 40 = 95) and moves down, while one of 400
    // fits nowhere and gets a line to itself. A link is never split, even when it is too long. A
    // break at the very end adds no empty line, and a lone backslash at the end is dropped.
    const std::pair<std::string, Lines> CASES[] = {
        {"one two three", {"one two ", "three"}},
        {"one \\c[2]purple", {"one ", "purple"}},
        {"a\\nb\r\nc\\n", {"a", "b", "", "c"}},
        {"unbreakableword", {"unbreaka", "bleword"}},
        {"a \\bunbreakableword", {"a ", "unbreak", "ablewor", "d"}},
        {"abc de\\\\fgh", {"abc ", "de\\fgh"}},
        {"abcde\\t[100_000_00001,coin,40,40]f", {"abcde", "#f"}},
        {"\\t[100_000_00001,coin,400,40]f", {"#", "f"}},
        {"\\t[100_000_00001,coin,40,40]\\\\", {"#\\"}},
        {"\\w[001_000_00000,a long link is whole]", {"a long link is whole"}},
        {"", {}},
        {"end\\", {"end"}},
    };
    for (const auto& [text, lines] : CASES) EXPECT_EQ(spell(layOut(text, 8)), lines) << text;

    EXPECT_EQ(spell(layOut("one two three", 6, e_LineBreaking::Anywhere)), Lines({"one tw", "o thre", "e"}));
    EXPECT_EQ(layOut("one two three", 10)->front().width(), 87.0f) << "the word that moved on takes no room";
}

TEST_F(RichText, NoLineBeginsWithTheSpaceItBrokeAt) {
    // The same words are also laid out without their colour: no break may leave the space at the next line's start.
    const struct {
        std::string text;
        Lines coloured, plain;
    } CASES[] = {
        {"ab \\c[2]cde\\c fg", {"ab cde ", "fg"}, {"ab cde ", "fg"}},
        {"ab \\c[2]cdefg\\c hi", {"ab cdefg", "hi"}, {"ab ", "cdefg hi"}},
        {"\\c[2]abcdefgh\\c ij", {"abcdefgh", "ij"}, {"abcdefgh", "ij"}},
        {"a \\c[2]b\\c  cdefgh", {"a b  ", "cdefgh"}, {"a b  ", "cdefgh"}},
        {"ab \\c[2]cd\\c ef", {"ab cd ef"}, {"ab cd ef"}},
    };
    for (const auto& [text, coloured, plain] : CASES) {
        std::string uncoloured = text;
        // The longer code goes first, as searching for "\c" would otherwise find the start of
        // "\c[2]". Each row must contain both codes, because erase throws when find comes back
        // empty-handed.
        for (const std::string code : {"\\c[2]", "\\c"}) uncoloured.erase(uncoloured.find(code), code.size());
        EXPECT_EQ(spell(layOut(text, 8)), coloured) << text;
        EXPECT_EQ(spell(layOut(uncoloured, 8)), plain) << uncoloured;
    }
    EXPECT_EQ(layOut("ab \\c[2]cde\\c fg", 8)->front().width(), layOut("ab cde fg", 8)->front().width() - 2.0f)
        << "the space stays at the end of the line, as in one run (whose glyphs have one more gap at each change)";
}

TEST_F(RichText, BreaksJapaneseByItsRules) {
    // Closing marks may hang over the limit of four, so that none begins a line. Opening brackets
    // move down with the text they open, but when the line consists of nothing else, one stays
    // behind to keep it from being empty.
    const std::pair<std::string, Lines> CASES[] = {
        {"あいうえおあ", {"あいうえ", "おあ"}},
        {"あいうえ」。お", {"あいうえ」。", "お"}},
        {"あい「「うえ", {"あい", "「「うえ"}},
        {"「「「「あ", {"「", "「「「あ"}},
    };
    for (const auto& [text, lines] : CASES) EXPECT_EQ(spell(layOut(text, 4, e_LineBreaking::Japanese)), lines) << text;
}

TEST_F(RichText, PlacesALinesFirstGlyphHoweverNarrowTheLine) {
    // Even at a width of 0 each line has to take one glyph, or the layout would make no progress.
    // The colour code checks this across a change of run too.
    for (const auto breaking : {e_LineBreaking::Anywhere, e_LineBreaking::AtSpaces, e_LineBreaking::Japanese})
        EXPECT_EQ(spell(layOut("a\\c[1]bc", 0, breaking)), Lines({"a", "b", "c"}));
}

TEST_F(RichText, CodesChangeTheLookOfWhatFollows) {
    // Upper and lower case are different codes: \c picks a numbered colour, or returns to the base
    // colour without a number, while \C takes hexadecimal digits with the alpha first.
    const auto runs = layOut("\\c[2]a\\cb\\C[80102030]\\sc\\N\\f[big]d")->at(0).runs();
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0]->color(), WinColor::purple);
    EXPECT_EQ(runs[1]->color(), WinColor::pink);
    EXPECT_EQ(runs[2]->color(), WinColor(0x10, 0x20, 0x30, 0x80));
    EXPECT_EQ(runs[2]->style(), CWinTextOne::e_Style::Shadow);
    EXPECT_EQ(runs[3]->style(), CWinTextOne::e_Style::Normal);
    EXPECT_EQ(runs[3]->sprFont(), &m_big);
}

TEST_F(RichText, AlignsLinesAndRuns) {
    // Alignment 3 continues on the same line, but 9 starts a new one, which is why columns has a
    // second entry.
    EXPECT_EQ(spell(layOut("Left\\a[3]Right")), Lines({"LeftRight"}));
    const auto columns = *layOut("Left\\a[9]R");
    EXPECT_EQ(columns.at(1).calcAnchorPos(Vec3(0.0f), 100.0f).x, 90.0f);

    const auto lines = *layOut("\\n\\a[2]a\\t[100_000_00001,coin,30,30]");
    EXPECT_EQ(lines.at(0).height(), 20.0f);
    EXPECT_EQ(lines.at(1).height(), 30.0f);
    // The text is centred against the taller picture: (30 - 18) / 2 = 6.
    EXPECT_EQ(lines.at(1).runs().at(0)->position().y, 6.0f);
}

TEST_F(RichText, LinksAndPicturesAnswerOnlyWhereTheyStand) {
    const CRichTextLine line = layOut("\\t7[100_000_00001,coin,100,18,2]\\w3[200_001_00003,Shop!] after")->at(0);
    const auto userAt = [&](float x, float y) {
        // The point and the line's origin are both shifted by 5, which shows that hits are
        // measured from the origin passed in.
        const auto run = line.checkHit({x + 5.0f, y}, {5.0f, 0.0f}, line.width());
        return run ? run->userId() : 0;
    };
    // The picture is 18 high but set 2 lower, so y = 1 misses it and y = 20 still hits. The plain
    // text after the link belongs to nobody and gives 0.
    EXPECT_THAT((std::array{userAt(50, 1), userAt(50, 20), userAt(101, 9), userAt(150, 9), userAt(151, 9)}),
                ElementsAre(0, 7, 3, 3, 0));
    EXPECT_EQ(line.runs()[0]->partId(), FiveCC("coin"));
    EXPECT_EQ(line.runs()[1]->windowId(), MulId(200, 1, 3));
}

TEST_F(RichText, ReportsMistakes) {
    // Broken colour and alignment codes are logged and the text is still laid out, but a malformed
    // font, link or picture code fails the whole layout. A number in brackets is the position
    // reached in the text, such as 8 after "\f[none]", except for '~', where it is the character's
    // code. The cause is logged before the code it spoiled.
    const struct {
        std::string text;
        bool isLaidOut;
        Lines logged;
    } CASES[] = {
        {"\\qa", true, {"\\q:this control code is not support(2)"}},
        {"~", true, {"character code is illegal:~(126)"}},
        {"\\c[x[\\]]]", true, {"hex number error:x[]]"}},
        {"\\a", true, {"block token error", "hex number error:"}},
        {"\\C[ff", true, {"block token error(5)", "hex number error:"}},
        {"\\f[none]", false, {"\\f none: font cmd is illegal(8)"}},
        {"\\w[1_0_0]", false, {"window format error1_0_0", "\\w :window cmd is illegal(9)"}},
        {"\\t[1_0_0,a,w,1]", false, {"texture width is illegal:1_0_0,a,w,1", "\\t :texture cmd is illegal(15)"}},
        {"\\i[a,0,1]", false, {"image format errora,0,1", "\\i :image cmd is illegal(9)"}},
        {"\\i[a,0,1,1]", true, {"need assetbundle mgr to load image.:a"}},
    };
    for (const auto& c : CASES) {
        EXPECT_EQ(layOut(c.text).has_value(), c.isLaidOut) << c.text;
        EXPECT_EQ(takeLog(), c.logged);
    }
}

}  // namespace
}  // namespace brisel::test
