/*
 * Converts between UTF-8 and UTF-16, putting U+FFFD in place of malformed input in both
 * directions.
 */
#include "ui/text/utf.h"

#include <utf8cpp/utf8.h>

#include <iterator>

namespace brisel {

std::u16string toUtf16(std::string_view text) {
    std::string valid;
    // The unchecked conversion below needs well-formed input, so the repair has to come first.
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    std::u16string units;
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::string toUtf8(std::u16string_view text) {
    constexpr char32_t REPLACEMENT = 0xFFFD;
    const auto isLead = [](char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; };
    const auto isTrail = [](char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; };

    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a lead followed directly by a trail is a pair: D83D DE00 becomes four bytes, while
        // D83D alone becomes the three of U+FFFD.
        if (isLead(text[i]) && i + 1 < text.size() && isTrail(text[i + 1])) {
            utf8::unchecked::utf16to8(&text[i], &text[i] + 2, std::back_inserter(result));
            ++i;
        } else {
            const bool isLone = isLead(text[i]) || isTrail(text[i]);
            utf8::unchecked::append(isLone ? REPLACEMENT : text[i], std::back_inserter(result));
        }
    }
    return result;
}

}  // namespace brisel
