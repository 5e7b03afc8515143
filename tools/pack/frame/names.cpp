/*
 * Reads numbers, ids, flags, colors and named values from the text of the content. Each reader
 * returns nothing when the text does not fit as a whole, so that callers can try one reading after
 * another. Names::integer splits a text at its bars and gives the parts to term, which tries the
 * readings in a fixed order. flag calls back into term for its index, so the two recurse; the
 * tables m_numbers and m_colors are only looked up here.
 */
#include "pack/frame/names.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <charconv>

#include "core/maths/saturate.h"
#include "core/records/five_cc.h"
#include "core/records/mul_id.h"
#include "core/save/flag.h"

namespace pack {
namespace {

using brisel::t_Flag;

constexpr std::pair<std::string_view, uint16_t> FLAG_KINDS[] = {
    {"normal", t_Flag::Kind_Normal}, {"story", t_Flag::Kind_Story}, {"gimmick", t_Flag::Kind_Gimmick},
    {"local", t_Flag::Kind_Local},   {"quest", t_Flag::Kind_Quest}, {"cleared", t_Flag::Kind_QuestCleared}};

std::string_view withoutBlanks(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

// Shortens text only on success, so after a failure the caller can go on with the untouched text.
bool takePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// The number must use up the whole text and fit T: "12a" and "" give nothing, nor does "256" as
// uint8_t.
template <class T, class... Base>
std::optional<T> parseWhole(std::string_view text, Base... base) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<engine::Color32> parseHexColor(std::string_view text) {
    // "#" puts alpha last and "0x" puts it first. Rotating by 8 bits brings both to the same
    // layout: #11223344 becomes 0x44112233. Six digits mean full alpha in either form.
    const bool alphaLast = takePrefix(text, "#");
    if (!alphaLast && !takePrefix(text, "0x")) return std::nullopt;
    auto value = parseWhole<uint32_t>(text, 16);
    if (!value || (text.size() != 6 && text.size() != 8)) return std::nullopt;
    if (text.size() == 6) {
        *value |= 0xFF000000;
    } else if (alphaLast) {
        *value = std::rotr(*value, 8);
    }
    return engine::Color32{uint8_t(*value >> 16), uint8_t(*value >> 8), uint8_t(*value), uint8_t(*value >> 24)};
}

}  // namespace

std::optional<int64_t> parseInteger(std::string_view text) {
    // Read as unsigned so that all 64 bits can be given; 0xFFFFFFFFFFFFFFFF comes out as -1.
    if (takePrefix(text, "0x")) return parseWhole<uint64_t>(text, 16);
    return parseWhole<int64_t>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    // from_chars does not accept a leading plus.
    takePrefix(text, "+");
    return parseWhole<float>(text);
}

std::optional<uint32_t> parseId(std::string_view text) {
    const size_t first = text.find_first_of("._");
    const size_t last = text.find_last_of("._");
    // True with one separator as well as with none. A fourth part is refused too, because its
    // separator ends up in the middle number.
    if (first == last) return std::nullopt;
    const auto upper = parseWhole<uint8_t>(text.substr(0, first));
    const auto middle = parseWhole<uint8_t>(text.substr(first + 1, last - first - 1));
    const auto lower = parseWhole<uint16_t>(text.substr(last + 1));
    if (!upper || !middle || !lower) return std::nullopt;
    return brisel::MulId::Id(*upper, *middle, *lower);
}

std::string idText(uint32_t id) {
    const brisel::MulId parts = id;
    return fmt::format("{}.{}.{}", parts.Upper(), parts.Middle(), parts.Lower());
}

// Takes the part before the first bar and recurses for the rest: "1|2|4" gives 1 | (2 | 4) = 7.
// One unreadable part spoils the whole.
std::optional<int64_t> Names::integer(std::string_view text, const brisel::EnumNames* members) const {
    const size_t bar = text.find('|');
    const auto first = term(withoutBlanks(text.substr(0, bar)), members);
    if (!first || bar == text.npos) return first;
    const auto rest = integer(text.substr(bar + 1), members);
    return rest ? std::optional(*first | *rest) : std::nullopt;
}

// The order settles what an ambiguous text means: numbers and ids come before any name, and
// members of the expected enum before the names in m_numbers.
std::optional<int64_t> Names::term(std::string_view text, const brisel::EnumNames* members) const {
    if (const auto number = parseInteger(text)) return number;
    if (const auto id = parseId(text)) return id;
    if (const auto member = members ? members->valueOf(text) : std::nullopt) return member;
    if (text == "true" || text == "false") return text == "true";
    if (const auto named = m_numbers.find(text); named != m_numbers.end()) return named->second;
    if (takePrefix(text, "cc:")) {
        return brisel::FiveCC::isFiveCC(text) ? std::optional(brisel::FiveCC::Id(text)) : std::nullopt;
    }
    if (const auto bits = flag(text)) return bits;
    // Colors are tried only where no enum is expected. Widening alpha to 64 bits first keeps 255
    // << 24 positive.
    if (const auto c = members ? std::nullopt : color(text)) return int64_t{c->a} << 24 | c->r << 16 | c->g << 8 | c->b;
    return std::nullopt;
}

std::optional<int64_t> Names::flag(std::string_view text) const {
    if (takePrefix(text, "not ")) {
        const auto positive = term(withoutBlanks(text), nullptr);
        // Flips the bit instead of setting it, so negating a flag that is already negated gives
        // the plain one.
        return positive ? std::optional(*positive ^ t_Flag::Not) : std::nullopt;
    }
    for (const auto& [name, kind] : FLAG_KINDS) {
        // A fresh copy for each kind, since the name may match and be cut off although no colon
        // follows.
        std::string_view rest = text;
        if (!takePrefix(rest, name) || !takePrefix(rest, ":")) continue;
        const auto index = term(rest, nullptr);
        // An index above the mask would spill into the bits of the kind.
        if (index && *index >= 0 && *index <= t_Flag::IndexMask) return kind | *index;
    }
    return std::nullopt;
}

std::optional<engine::Color32> Names::color(std::string_view text) const {
    // Splitting at the last modifier applies them from left to right. "#FFFFFF*0.5/0.5" first
    // scales the channels to 128, then alpha to 128.
    const size_t modifier = text.find_last_of("*/");
    if (modifier == text.npos) {
        const auto named = m_colors.find(text);
        return named != m_colors.end() ? named->second : parseHexColor(text);
    }
    auto base = color(text.substr(0, modifier));
    const auto factor = parseFloat(text.substr(modifier + 1));
    if (!base || !factor) return std::nullopt;
    const auto scale = [&](uint8_t& channel) { channel = brisel::saturate<uint8_t>(channel * *factor + 0.5f); };
    // The slash does not divide: it multiplies alpha by the factor, while the star multiplies red,
    // green and blue.
    if (text[modifier] == '/') {
        scale(base->a);
    } else {
        for (uint8_t* channel : {&base->r, &base->g, &base->b}) scale(*channel);
    }
    return base;
}

}  // namespace pack
