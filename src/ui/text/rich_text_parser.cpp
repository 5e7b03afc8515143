/*
 * Turns a caption with backslash codes into lines of runs. The parser walks the text by index,
 * adding characters to an open run; codes may close that run and change the look of what follows,
 * or open a link or a picture. Closed runs collect in one list, where a flag marks the last run of
 * a line, and `takeLines` cuts the list at these flags. Wrapping shortens the open run and sets
 * the index back, so the main loop reads the moved characters again. A refused code gives up the
 * whole layout.
 */
#include "ui/text/rich_text_parser.h"

#include <charconv>

#include "engine/platform/text.h"
#include "ui/text/hyphenation.h"
#include "ui/text/sprite_font.h"

namespace brisel {
namespace {

/// The whole text as a number; blanks around it are allowed.
template <class Number, class... Base>
std::optional<Number> parseWhole(std::string_view text, Base... base) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    // The number must fill the text: " 12 " is read, but "12a" and an empty text are not.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Gives at least one part, and empty ones count: "a,,b" has three. The parts point into `block`,
// so the caller must keep that string while using them.
std::vector<std::string_view> splitAtCommas(std::string_view block) {
    std::vector<std::string_view> parts;
    for (size_t comma; (comma = block.find(',')) != block.npos; block.remove_prefix(comma + 1))
        parts.push_back(block.substr(0, comma));
    parts.push_back(block);
    return parts;
}

/// Reads one measure of a picture's block, or logs `complaint` with the block.
bool readMeasure(float& measure, std::string_view part, std::string_view complaint, std::string_view block) {
    const std::optional<float> value = parseWhole<float>(part);
    // `from_chars` also reads "inf" and "nan", which would spoil the pen and the sizes.
    if (!value || !std::isfinite(*value)) {
        log::error("{}{}", complaint, block);
        return false;
    }
    measure = *value;
    return true;
}

class RichTextParser {
public:
    RichTextParser(std::string_view text, const t_RichTextSetup& setup)
        : m_text(engine::toUtf16(text)), m_setup(setup), m_look(setup.look) {}

    bool parse() {
        while (!atEnd()) {
            // Where a wrap can return to. For a doubled backslash it is the first of the two, so
            // that both are read again as one character.
            const size_t start = m_index;
            const char16_t c = m_text[m_index++];
            if (c == u'\r' || c == u'\n') {
                breakLine();
            } else if (c != u'\\') {
                // A link or a picture stays open after its code, but plain text must not join it.
                if (!m_run || !m_run->isAutoIndent()) openString();
                addChar(c, start);
            } else if (!atEnd() && !readCode(m_text[m_index++], start)) {
                return false;
            }
        }
        closeRun();
        return true;
    }

    std::vector<CRichTextLine> takeLines() {
        std::vector<CRichTextLine> lines;
        std::vector<Run> runs;
        for (const Run& run : m_closed) {
            runs.push_back(run);
            // Runs A, B and C with the flag on B give the lines A B and C. The last run closes its
            // line without a flag; an empty text gives no lines.
            if (run->isIndent() || run == m_closed.back()) lines.emplace_back(std::exchange(runs, {}));
        }
        return lines;
    }

private:
    using Run = std::shared_ptr<CRichTextOne>;
    using e_Cmd = CRichTextOne::e_Cmd;
    using e_Style = CWinTextOne::e_Style;

    bool readCode(char16_t code, size_t start) {
        switch (code) {
        case u'a': setAnchor(getNumber()); break;
        case u'b':
        case u'B': changeLook().style = e_Style::Bold; break;
        // Without a block, -1 brings back the color the caption started with.
        case u'c': setPaletteColor(atBlock() ? getNumber() : -1); break;
        case u'C': changeLook().color = WinColor(getHex()); break;
        case u'f': return getTextMesh();
        case u'i': return getImage() || refuse("\\i :image");
        case u'n': breakLine(); break;
        case u'N': changeLook().style = e_Style::Normal; break;
        case u's':
        case u'S': changeLook().style = e_Style::Shadow; break;
        case u't':
        case u'T': return getTexture() || refuse("\\t :texture");
        case u'w': return getOpenWindow() || refuse("\\w :window");
        case u'\\':
            // A picture draws no glyphs, so a backslash right after one starts a text of its own rather than vanish.
            if (!m_run || m_run->isPicture()) openString();
            addChar(code, start);
            break;
        // An unknown letter is logged and dropped, and the layout goes on.
        default: log::error("\\{}:this control code is not support({})", engine::toUtf8({&code, 1}), m_index);
        }
        return true;
    }

    bool refuse(std::string_view code) const {
        log::error("{} cmd is illegal({})", code, m_index);
        return false;
    }

    // Arguments.

    bool atEnd() const { return m_index >= m_text.size(); }
    bool atBlock() const { return !atEnd() && m_text[m_index] == u'['; }

    // Reads up to the matching bracket and keeps inner pairs: "[a[b]c]" gives "a[b]c". A missing
    // or unclosed block gives an empty string, and the caller decides whether that is an error.
    std::string getBlock() {
        if (!atBlock()) {
            log::error("block token error");
            return {};
        }
        std::u16string block;
        int depth = 1;
        for (++m_index; !atEnd();) {
            char16_t c = m_text[m_index++];
            if (c == u'[') ++depth;
            if (c == u']' && --depth == 0) return engine::toUtf8(block);
            // Comes after the bracket tests, so an escaped bracket neither nests nor closes:
            // "[a\]b]" gives "a]b".
            if (c == u'\\' && !atEnd()) c = m_text[m_index++];
            block += c;
        }
        log::error("block token error({})", m_index);
        return {};
    }

    // An unreadable block is logged and counts as 0, so a wrong number does not stop the layout.
    // In base 16 the digits stand without "0x", which `from_chars` does not accept.
    template <class Integer>
    Integer getInteger(int base) {
        const std::string block = getBlock();
        const std::optional<Integer> value = parseWhole<Integer>(block, base);
        if (!value) log::warning("hex number error:{}", block);
        return value.value_or(0);
    }
    int32_t getNumber() { return getInteger<int32_t>(10); }
    uint32_t getHex() { return getInteger<uint32_t>(16); }

    // Reads the digits between the code's letter and its block, if there are any: `\w12[` gives
    // 12, `\w[` gives 0.
    uint32_t getUserId() {
        uint32_t id = 0;
        for (; !atEnd() && m_text[m_index] >= u'0' && m_text[m_index] <= u'9'; ++m_index)
            id = id * 10 + static_cast<uint32_t>(m_text[m_index] - u'0');
        return id;
    }

    // The codes.

    t_RichLook& changeLook() {
        // A run takes its look when it is made, so it must be closed for the change to show from
        // the next character on.
        closeRun();
        return m_look;
    }

    void setPaletteColor(int index) { changeLook().color = index < 0 ? m_setup.look.color : WinColor::getColor(index); }

    void setAnchor(int number) {
        const auto anchor = static_cast<e_Anchor>(number);
        // A line is aligned as a whole by its first run, so text with another horizontal alignment
        // needs a line of its own. A change of the vertical part alone can stay in the line.
        if (m_run && anchorFactor(anchor).x != anchorFactor(m_look.anchor).x) endLine();
        changeLook().anchor = anchor;
    }

    void breakLine() {
        if (!m_run) {
            // At a second break in a row no run is open; an empty one gives the blank line its
            // height.
            openString();
            m_run->setSize({0.0f, m_run->lineheight()});
        }
        endLine();
    }

    bool getTextMesh() {
        const std::string block = getBlock();
        const t_RichFont font = FiveCC::isFiveCC(block) ? m_setup.findFont(FiveCC(block)) : t_RichFont();
        // Refusing here keeps a null font out of the look, since `addChar` uses the run's font
        // unchecked.
        if (!font.font) return refuse(fmt::format("\\f {}: font", block));
        changeLook().font = font;
        return true;
    }

    bool getOpenWindow() {
        openRun(e_Cmd::Window, m_look, 0.0f);
        m_run->setUserId(getUserId());
        const std::string block = getBlock();
        const auto parts = splitAtCommas(block);
        if (parts.size() != 2) {
            log::error("window format error{}", block);
            return false;
        }
        m_run->setWindowId(MulId::Id(parts[0]));
        // A link is not broken, so the index passed here, just past the block, is never returned
        // to.
        for (const char16_t c : engine::toUtf16(parts[1])) addChar(c, m_index);
        return true;
    }

    bool getTexture() {
        const std::string block = openPicture(e_Cmd::Texture);
        const auto parts = splitAtCommas(block);
        // Texture, part, width and height are required; the vertical offset may follow as a fifth.
        if (parts.size() < 4) {
            log::error("texture format error{}", block);
            return false;
        }
        Vec2 size;
        float yoffset = 0.0f;
        if (!readMeasure(size.x, parts[2], "texture width is illegal:", block) ||
            !readMeasure(size.y, parts[3], "texture height is illegal:", block) ||
            (parts.size() > 4 && !readMeasure(yoffset, parts[4], "texture height is illegal:", block)))
            return false;
        // Must come before the picture is placed, since it may set the pen back to 0.
        makeRoom(size.x);
        m_run->setTexture(m_penX, MulId::Id(parts[0]), FiveCC::Id(parts[1]), size, yoffset);
        return true;
    }

    bool getImage() {
        const std::string block = openPicture(e_Cmd::Image);
        const auto parts = splitAtCommas(block);
        if (parts.size() < 4) {
            log::error("image format error{}", block);
            return false;
        }
        Vec2 size;
        float yoffset = 0.0f;
        // The order differs from a texture's block: here the vertical offset comes before width
        // and height.
        if (!readMeasure(yoffset, parts[1], "image height is illegal:", block) ||
            !readMeasure(size.x, parts[2], "image width is illegal:", block) ||
            !readMeasure(size.y, parts[3], "image height is illegal:", block))
            return false;
        makeRoom(size.x);
        m_run->setImage(m_penX, std::string(parts[0]), size, yoffset);
        return true;
    }

    // Runs and lines.

    void openRun(e_Cmd cmd, const t_RichLook& look, float space) {
        closeRun();
        m_run = std::make_shared<CRichTextOne>(cmd, m_setup.ctrl, look, space);
    }

    void openString() { openRun(e_Cmd::String, m_look, 1.0f); }

    /// Answers the picture's block.
    std::string openPicture(e_Cmd cmd) {
        // White, so that the color of the surrounding text does not tint the picture.
        openRun(cmd, {m_look.font, WinColor::white, e_Style::Normal, m_look.anchor}, 0.0f);
        m_run->setUserId(getUserId());
        return getBlock();
    }

    void closeRun() {
        if (m_run) m_closed.push_back(std::exchange(m_run, nullptr));
    }

    /// Ends the line after the open run.
    void endLine() {
        closeRun();
        endLineBeforeRun();
    }

    // Flags the last closed run and leaves the open one alone, so a picture that does not fit
    // becomes the first run of the next line.
    void endLineBeforeRun() {
        if (!m_closed.empty()) m_closed.back()->setIndent(true);
        m_penX = 0.0f;
    }

    bool runStartsLine() const { return m_closed.empty() || m_closed.back()->isIndent(); }

    void makeRoom(float width) {
        // With a maximum of 100 and the pen at 70, a width of 30 still fits and 40 does not. At
        // the start of a line the flag is already set, so a picture that is too wide adds no empty
        // line.
        if (m_setup.maxWidth < m_penX + width) endLineBeforeRun();
    }

    void addChar(char16_t c, size_t index) {
        const t_SpriteChar* glyph = m_run->sprFont()->getSpriteChar(c);
        if (!glyph) {
            log::warning("character code is illegal:{}({})", engine::toUtf8({&c, 1}), static_cast<int>(c));
        } else if (mustWrap(*glyph)) {
            // The character is not added here: the main loop comes back to it, unless it is a
            // space dropped at the break.
            wrap(index);
        } else {
            m_run->append(m_penX, *glyph, index);
        }
    }

    bool mustWrap(const t_SpriteChar& glyph) const {
        if (!m_run->isAutoIndent() || m_run->penAfter(m_penX, glyph) <= m_setup.maxWidth) return false;
        // The first glyph of a line is placed even if it is too wide; otherwise the parser would
        // return to it forever.
        if (m_run->Count() == 0 && runStartsLine()) return false;
        // A character that may not begin a line is let past the edge instead.
        return m_setup.breaking != e_LineBreaking::Japanese || !CHyphenation::isNonstart(glyph.id);
    }

    /// Ends the line since the character at `index` does not fit, and goes back to what the next line begins with.
    void wrap(size_t index) {
        const auto& glyphs = m_run->glyphs();
        size_t kept = glyphs.size();
        if (m_setup.breaking == e_LineBreaking::Japanese) {
            while (kept > 1 && CHyphenation::isNonend(glyphs[kept - 1].sc->id)) --kept;
        } else if (m_setup.breaking == e_LineBreaking::AtSpaces) {
            while (kept > 1 && glyphs[kept - 1].sc->id != u' ') --kept;
            // Without a space to break at, a run at the start of its line is cut at this
            // character, while a later run moves down whole.
            if (kept <= 1) kept = runStartsLine() ? glyphs.size() : 0;
            // A run opening with the space after a change of look keeps it here, as one run would: moved, it indents.
            if (kept == 0 && !glyphs.empty() && glyphs[0].sc->id == u' ') kept = 1;
        }
        // Read before `truncate` removes these glyphs. If the d of "ab cd" does not fit, three
        // glyphs stay and reading resumes at c.
        m_index = kept < glyphs.size() ? glyphs[kept].idx : index;
        // A space that does not fit is dropped at the break: carried over, it would indent the next line.
        if (m_setup.breaking == e_LineBreaking::AtSpaces && m_index == index && m_text[index] == u' ') ++m_index;
        m_run->truncate(kept);
        // An emptied run is dropped. This happens only after another run in the same line, which
        // `endLine` then flags.
        if (kept == 0) m_run = nullptr;
        endLine();
    }

    const std::u16string m_text;
    // Only a reference, so the setup must outlive the parser.
    const t_RichTextSetup& m_setup;
    size_t m_index = 0;
    t_RichLook m_look;
    float m_penX = 0.0f;
    Run m_run;  ///< the open one
    std::vector<Run> m_closed;
};

}  // namespace

// An empty result means a refused code; an empty text succeeds with no lines.
std::optional<std::vector<CRichTextLine>> layOutRichText(std::string_view text, const t_RichTextSetup& setup) {
    RichTextParser parser(text, setup);
    if (!parser.parse()) return std::nullopt;
    return parser.takeLines();
}

}  // namespace brisel
