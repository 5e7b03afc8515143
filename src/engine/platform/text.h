#pragma once

#include <string>
#include <string_view>

namespace engine {

// A malformed sequence becomes U+FFFD.

std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);
bool isValidUtf8(std::string_view text);
/// Whether the place before the unit at `index` lies between the two halves of a character beyond the basic plane.
bool splitsPair(std::u16string_view text, size_t index);

}  // namespace engine
