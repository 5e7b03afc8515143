/*
 * Converts between UTF-8 and UTF-16 with the utf8 library and replaces what is malformed instead
 * of failing. Small tests for the two halves of a surrogate pair serve both the conversion to
 * UTF-8 and the check for a split pair.
 */
#include "engine/platform/text.h"

#include <utf8.h>

#include <iterator>

namespace engine {
namespace {

bool isLead(char32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

bool isTrail(char32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

}  // namespace

std::u16string toUtf16(std::string_view text) {
    // Three closing NULs let the library see a sequence that is cut short as a malformed one.
    const std::string padded = std::string(text) + std::string(3, '\0');
    std::string sound;
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(sound));
    std::u16string wide;
    // Leaves out the three NULs added above, which come through the replacement unchanged.
    utf8::utf8to16(sound.begin(), sound.end() - 3, std::back_inserter(wide));
    return wide;
}

std::string toUtf8(std::u16string_view wide) {
    std::string text;
    for (size_t i = 0; i < wide.size(); ++i) {
        char32_t code = wide[i];
        // A pair makes one character and uses up both units: 0xD83D and 0xDE00 give 0x10000 +
        // 0xF400 + 0x200 = 0x1F600. A half on its own becomes U+FFFD.
        if (isLead(code) && i + 1 < wide.size() && isTrail(wide[i + 1]))
            code = 0x10000 + ((code - 0xD800) << 10) + (wide[++i] - 0xDC00);
        else if (isLead(code) || isTrail(code))
            code = 0xFFFD;
        utf8::append(code, std::back_inserter(text));
    }
    return text;
}

bool isValidUtf8(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end());
}

bool splitsPair(std::u16string_view text, size_t index) {
    return index > 0 && index < text.size() && isLead(text[index - 1]) && isTrail(text[index]);
}

}  // namespace engine
