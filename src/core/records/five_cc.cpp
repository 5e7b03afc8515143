/*
 * Changes single characters of a packed code, unpacks it into text and logs what cannot be packed.
 */
#include "core/records/five_cc.h"

#include <fmt/format.h>

#include "core/prelude.h"

namespace brisel {

void FiveCC::setAt(int index, char character) {
    const uint32_t code = codeOf(character);
    if (code == NO_CODE) return logRefusedCharacter(character);
    // The old six bits are cleared first, or the OR would blend both characters; index 1 clears
    // 0xFC0. The index is not checked and must be below `LENGTH`.
    m_value = (m_value & ~(MASK << BITS * index)) | code << BITS * index;
}

std::string FiveCC::ToString(uint32_t val) {
    const FiveCC code = val;
    std::string text;
    // Stops at the first blank, so characters after a gap are left out.
    for (int i = 0; i < LENGTH && code.at(i) != ' '; ++i) text += code.at(i);
    return text;
}

void FiveCC::logRefusedText(std::string_view text) {
    log::info("can't convert FiveCC:{}", text);
}

void FiveCC::logRefusedCharacter(char character) {
    log::info("can't use character code for  FiveCC:{}", character);
}

}  // namespace brisel

fmt::format_context::iterator fmt::formatter<brisel::FiveCC>::format(brisel::FiveCC code,
                                                                     fmt::format_context& context) const {
    return formatter<string_view>::format(code.ToString(), context);
}
