#pragma once

#include <string>
#include <string_view>

namespace brisel {

/// Texts travel as UTF-8, while glyph codes, caret positions and length limits count UTF-16 units.
/// What is malformed becomes U+FFFD.
std::u16string toUtf16(std::string_view text);
std::string toUtf8(std::u16string_view text);
inline std::string toUtf8(char16_t unit) {
    return toUtf8(std::u16string_view(&unit, 1));
}

}  // namespace brisel
