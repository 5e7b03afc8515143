/*
 * Maps layout properties to their stored chunk codes and back. The position of a text in the table
 * is the value of its property, so table and enum must change together; the assertion checks their
 * length but not their order.
 */
#include "ui/layout/win_property.h"

#include <algorithm>
#include <array>

#include "core/records/five_cc.h"

namespace brisel {
namespace {

/// In the order of e_WinProperty.
// clang-format off
constexpr std::string_view CHUNK_TEXTS[] = {
    "ID", "CAPTN", "CAPTS", "CPOFS", "POSIT", "POSI2", "CLPOS", "CLSCL", "STYLE", "SIZE", "SFAR", "SEID", "CPCOL",
    "COLR0", "COLR1", "COLR2", "COLR3", "COLR4", "COLR5", "COLR6", "COLR7",
    "TXID0", "TXID1", "TXID2", "TXID3", "TXID4", "TXID5", "TXID6", "TXID7",
    "TXOF0", "TXOF1", "TXOF2", "TXOF3", "TXOF4", "TXOF5", "TXOF6", "TXOF7",
    "TXSZ1", "TXSZ2", "TXSZ3", "TXSZ4", "TXSZ5", "TXSZ6", "TXSZ7",
    "EDIT", "RLNID", "HELP", "TLTIP", "FONTK", "GROUP", "CONTT", "SLDMX", "PRIOR", "CNTSZ", "LNSPC",
    "TXZOF", "SCREN", "LNFDO",
};
// clang-format on
static_assert(std::size(CHUNK_TEXTS) == static_cast<size_t>(e_WinProperty::LINE_FEED_OFFSET) + 1);

// Computed at compile time, so lookups compare integers rather than texts.
constexpr auto CHUNK_CODES = [] {
    std::array<uint32_t, std::size(CHUNK_TEXTS)> codes{};
    for (size_t i = 0; i < codes.size(); ++i) codes[i] = FiveCC::Id(CHUNK_TEXTS[i]);
    return codes;
}();

}  // namespace

uint32_t WinPropertyChunk::codeOf(e_WinProperty property) {
    // NONE is -1 and turns into a huge index, so the one range check rejects it along with
    // RESOURCE and the other source keys.
    const auto index = static_cast<size_t>(property);
    return index < CHUNK_CODES.size() ? CHUNK_CODES[index] : 0;
}

e_WinProperty WinPropertyChunk::propertyOf(uint32_t code) {
    const auto found = std::ranges::find(CHUNK_CODES, code);
    return found == CHUNK_CODES.end() ? e_WinProperty::NONE : static_cast<e_WinProperty>(found - CHUNK_CODES.begin());
}

}  // namespace brisel
