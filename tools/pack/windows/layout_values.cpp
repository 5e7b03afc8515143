/*
 * Turns the text of layout values into the game's own types. Words for anchors, alignments, styles
 * and flags are matched against fixed lists, lengths are added up term by term, and colours and
 * codes are looked up or converted. Bad input fails through the layout value it came from, so that
 * the error can point to its place.
 */
#include "pack/windows/layout_values.h"

#include "core/records/five_cc.h"

namespace pack::layout_values {
namespace {

using brisel::e_Anchor;
using brisel::e_WinCtrlStyle;
using brisel::e_WinStyle;

// The match is exact, including case, so "topleft" is not "topLeft". Callers name the type because
// nested braces give the compiler nothing to deduce it from.
template <class T>
T named(const layout::Value& value, std::initializer_list<std::pair<std::string_view, T>> choices) {
    const std::string text = value.text();
    std::string known;
    for (const auto& [name, meaning] : choices) {
        if (name == text) return meaning;
        // Gathers the names passed over, so after the last one the error can list every choice.
        known += " " + std::string(name);
    }
    value.fail("\"" + text + "\" is none of:" + known);
}

/// Terms such as "100%", "-48" and "+25%h", as (pixels, share of the width, share of the height).
brisel::Vec3 length(const layout::Value& value, bool isVertical) {
    constexpr float PERCENT = 100.0f;
    std::string text = value.text();
    // Makes "100% - 48" the same as "100%-48", and keeps a sign next to its number.
    std::erase(text, ' ');
    brisel::Vec3 sum;
    for (std::string_view rest = text; !rest.empty();) {
        // The search starts at the second character, so that a leading sign stays with its term:
        // "100%-48" splits into "100%" and "-48". This also makes each term at least one character
        // long, so the loop ends.
        std::string_view term = rest.substr(0, rest.find_first_of("+-", 1));
        rest.remove_prefix(term.size());
        // A plus only joins terms and is dropped, while a minus is left in as part of the number.
        if (term.starts_with('+')) term.remove_prefix(1);
        // Without a percent sign, find gives npos, which is cut down to the length of the term, so
        // the unit is empty.
        const size_t unitStart = std::min(term.find('%'), term.size());
        const std::string_view unit = term.substr(unitStart);
        const std::optional<float> number = parseFloat(term.substr(0, unitStart));
        if (!number || !(unit.empty() || unit == "%" || unit == "%w" || unit == "%h")) {
            value.fail("\"" + text + "\" is not a length");
        }
        // A bare number is in pixels. A bare "%" follows the axis, while "%w" and "%h" name one:
        // "50%-48" gives (-48, 0.5, 0) across and (-48, 0, 0.5) down, and "25%h" adds 0.25 to the
        // last place on either axis.
        if (unit.empty()) {
            sum.x += *number;
        } else {
            (unit == "%h" || (unit == "%" && isVertical) ? sum.z : sum.y) += *number / PERCENT;
        }
    }
    return sum;
}

}  // namespace

brisel::RatioPair lengths(const layout::Value& x, const layout::Value& y) {
    return {length(x, false), length(y, true)};
}

brisel::RatioPair lengths(const layout::Value& pair) {
    const std::vector<layout::Value> axes = pair.items(2);
    return lengths(axes[0], axes[1]);
}

brisel::WinColor color(const layout::Value& value, const Names& names) {
    // A sequence is a colour and its alpha. Otherwise the value is the colour alone and keeps that
    // colour's own alpha.
    const std::vector<layout::Value> parts = value.node.IsSequence() ? value.items(2) : value.items();
    const std::optional<engine::Color32> full = names.color(parts[0].text());
    if (!full) value.fail("\"" + parts[0].text() + "\" is not a colour");
    const int alpha = parts.size() > 1 ? parts[1].integer() : full->a;
    // Tested while still an int, since the cast to a byte below would turn 256 into 0.
    if (alpha < 0 || alpha > UINT8_MAX) value.fail("an alpha lies between 0 and 255");
    // Halves and rounds up, so 255 becomes 128, 1 stays 1 and 0 stays 0. The sum is made as an int
    // and cannot overflow at 255. Alpha is not halved.
    const auto halved = [](uint8_t channel) { return static_cast<uint8_t>((channel + 1) / 2); };
    return {halved(full->r), halved(full->g), halved(full->b), static_cast<uint8_t>(alpha)};
}

e_Anchor anchor(const layout::Value& value) {
    using enum e_Anchor;
    return named<e_Anchor>(value, {{"topLeft", LeftTop}, {"top", TopCenter}, {"topRight", RightTop}, {"left", LeftCenter}, {"center", Center}, {"right", RightCenter}, {"bottomLeft", LeftBottom}, {"bottom", BottomCenter}, {"bottomRight", RightBottom}});
}

uint32_t code(const layout::Value& value) {
    const std::string text = value.text();
    // A dot marks an identifier; anything else has to be a five-character code.
    if (text.find('.') != std::string::npos) return value.id();
    if (!brisel::FiveCC::isFiveCC(text)) value.fail("\"" + text + "\" is not a name of up to five letters and digits");
    return brisel::FiveCC::Id(text);
}

e_WinStyle windowFlag(const layout::Value& value) {
    using enum e_WinStyle;
    // One value gives one flag, and the caller joins them.
    return named<e_WinStyle>(value, {{"TOP", TOP}, {"POPUP", POPUP}, {"TOPMOST", TOPMOST}, {"NOECLIPSE", NOECLIPSE}, {"NOCLOSE", NOCLOSE}, {"NOTITLEBAR", NOTITLEBAR}, {"NOFRAME", NOFRAME}, {"DISABLE", DISABLE}, {"DRAG", DRAG}, {"NOBRINGTOTOP", NOBRINGTOTOP}, {"OPENBOTTOM", OPENBOTTOM}});
}

e_WinCtrlStyle controlFlag(const layout::Value& value) {
    using enum e_WinCtrlStyle;
    return named<e_WinCtrlStyle>(value, {{"HIT", HIT}, {"NOHIT", NOHIT}, {"HIDE", HIDE}, {"DISABLE", DISABLE}, {"DRAG", DRAG}, {"TEXT_AUTOSCALE", TEXT_AUTOSCALE}, {"TEXT_NOHYPHENATION", TEXT_NOHYPHENATION}, {"ITEM_STACK_H", ITEM_STACK_H}, {"SCROLL_LOCK", SCROLL_LOCK}, {"SCROLL_LOOP", SCROLL_LOOP}, {"NOBOUNCES", NOBOUNCES}, {"SCROLLBAR_DISPLAY_SCROLLABLE", SCROLLBAR_DISPLAY_SCROLLABLE}, {"SCROLLBAR_DISPLAY_ALWAYS", SCROLLBAR_DISPLAY_ALWAYS}, {"EDIT_BLIND", EDIT_BLIND}, {"EDIT_TYPE_ASCIICAPABLE", EDIT_TYPE_ASCIICAPABLE}, {"EDIT_TYPE_NUMBERANDPUNCTUATION", EDIT_TYPE_NUMBERANDPUNCTUATION}, {"EDIT_TYPE_URL", EDIT_TYPE_URL}, {"EDIT_TYPE_NUMBERPAD", EDIT_TYPE_NUMBERPAD}, {"EDIT_TYPE_PHONEPAD", EDIT_TYPE_PHONEPAD}, {"EDIT_TYPE_NAMEPHONEPAD", EDIT_TYPE_NAMEPHONEPAD}, {"EDIT_TYPE_EMAILADDRESS", EDIT_TYPE_EMAILADDRESS}});
}

e_WinCtrlStyle textAlign(const layout::Value& value) {
    using enum e_WinCtrlStyle;
    return named<e_WinCtrlStyle>(value, {{"left", TEXT_LEFT}, {"center", TEXT_CENTER}, {"right", TEXT_RIGHT}});
}

e_WinCtrlStyle textStyle(const layout::Value& value) {
    using enum e_WinCtrlStyle;
    return named<e_WinCtrlStyle>(value, {{"normal", TEXT_NORMAL}, {"bold", TEXT_BOLD}, {"dent", TEXT_DENT}, {"shadow", TEXT_SHADOW}});
}

}  // namespace pack::layout_values
