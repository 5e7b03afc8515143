/*
 * Parses, checks and formats ids of three numbers. Texts are split at separators, and `get` turns
 * the first three pieces into an id, giving zero if one of them is not a number. `Id` insists on
 * exactly three pieces, while `Normalize` first drops a leading path and tolerates further pieces.
 */
#include "core/records/mul_id.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <vector>

#include "core/prelude.h"

namespace brisel {
namespace {

constexpr size_t ID_PARTS = 3;

std::vector<std::string_view> splitAtAny(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    // Empty pieces are kept, so "1__2" gives "1", "" and "2", and a text without separators comes
    // back as one piece. This lets callers judge the format by the count.
    for (size_t end; (end = text.find_first_of(separators)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::optional<uint32_t> parseIdPart(std::string_view text) {
    uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` stops quietly at the first character that is not a digit, so the end must be
    // compared too, or "12a" would pass as 12. Empty and overflowing texts set the error.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

uint32_t MulId::Id(std::string_view sId) {
    const auto pieces = splitAtAny(sId, "_");
    if (pieces.size() != ID_PARTS) {
        log::info("Multi id format error:{}", sId);
        return 0;
    }
    return get(pieces);
}

// A pair out of range is logged and the old value stays.
void MulId::set(uint32_t hi, uint32_t low) {
    if (hi <= WORD_MAX && low <= WORD_MAX) {
        m_value = Id(hi, low);
    } else {
        log::info("Multi id format error:{}_{}", hi, low);
    }
}

MulId MulId::get(std::span<const std::string_view> aSep) {
    uint32_t parts[ID_PARTS];
    for (size_t i = 0; i < ID_PARTS; ++i) {
        // A missing piece is read as empty text, which `parseIdPart` refuses, so a short list also
        // ends in zero.
        const std::string_view piece = i < aSep.size() ? aSep[i] : "";
        const auto number = parseIdPart(piece);
        if (!number) {
            log::error("multi id format error:{}", piece);
            return zero;
        }
        parts[i] = *number;
    }
    return {parts[0], parts[1], parts[2]};
}

bool MulId::isMulId(std::string_view sId) {
    const auto pieces = splitAtAny(sId, "_.");
    if (pieces.size() != ID_PARTS) return false;
    const auto upper = parseIdPart(pieces[0]);
    const auto middle = parseIdPart(pieces[1]);
    const auto lower = parseIdPart(pieces[2]);
    // An empty optional compares less than any number, so a middle part that is not a number
    // passes this test and is logged below. A text whose first part is not a number is refused
    // silently, as it may be no id at all.
    if (!upper || *upper > BYTE_MAX || middle > BYTE_MAX) return false;
    if (!middle || !lower) {
        log::error("multi id format error:{}", sId);
        return false;
    }
    return *lower <= WORD_MAX;
}

MulId MulId::Normalize(std::string_view sId) {
    for (const char separator : {'/', '\\'}) {
        const size_t at = sId.rfind(separator);
        if (at != sId.npos && at > 0) sId.remove_prefix(at + 1);
    }
    // "dir/001_002_00003_x.png" has lost "dir/" by now and splits into "001", "002", "00003", "x"
    // and "png"; `get` ignores the last two.
    const auto pieces = splitAtAny(sId, "_.(@");
    if (pieces.size() < ID_PARTS) {
        log::info("Multi id format error:{}", sId);
        return zero;
    }
    return get(pieces);
}

std::string MulId::ToString(uint32_t mId) {
    const MulId id = mId;
    // The widths are minimums, filled with zeros: 1, 2 and 3 give "001_002_00003", which `Id` can
    // read back.
    return fmt::format("{:03}_{:03}_{:05}", id.Upper(), id.Middle(), id.Lower());
}

void MulId::logRangeError(uint32_t upper, uint32_t middle, uint32_t lower) {
    log::info("Multi id format error:{}_{}_{}", upper, middle, lower);
}

}  // namespace brisel

fmt::format_context::iterator fmt::formatter<brisel::MulId>::format(brisel::MulId id,
                                                                    fmt::format_context& context) const {
    return formatter<string_view>::format(id.ToString(), context);
}
