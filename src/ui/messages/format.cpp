/*
 * Expands message patterns in one pass: formatMessage copies plain characters and hands what
 * stands between braces to fillPlaceholder, which picks the argument and its style. Filled text
 * goes straight to the result and is not scanned again, so braces inside an argument stay as they
 * are.
 */
#include "ui/messages/format.h"

#include <charconv>

#include "core/prelude.h"

namespace brisel {
namespace {

/// `placeholder` is what stands between the braces.
std::optional<std::string> fillPlaceholder(std::string_view placeholder, std::span<const FormatArg> args) {
    const char* const end = placeholder.data() + placeholder.size();
    size_t index = 0;
    const auto [rest, error] = std::from_chars(placeholder.data(), end, index);
    // The index must come first and without a sign or space: `{}`, `{-1}` and `{ 0}` fail here, as
    // does `{2}` with two arguments.
    if (error != std::errc() || index >= args.size()) return std::nullopt;

    const std::string_view style(rest, end);
    if (style.empty()) return args[index].text();
    if (style == ":x" || style == ":X") return args[index].hexadecimal(style == ":X");
    return std::nullopt;
}

}  // namespace

FormatArg::FormatArg(float number) : m_text(fmt::format("{:.7g}", number)) {}

std::string FormatArg::hexadecimal(bool upperCase) const {
    // Texts and floats have no bits. A negative integer shows those of its own width, so a 32-bit
    // -1 gives ffffffff.
    if (!m_bits) return m_text;
    return upperCase ? fmt::format("{:X}", *m_bits) : fmt::format("{:x}", *m_bits);
}

std::string formatMessage(std::string_view pattern, std::span<const FormatArg> args) {
    std::string result;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char character = pattern[i];
        const bool isBrace = character == '{' || character == '}';
        if (isBrace && i + 1 < pattern.size() && pattern[i + 1] == character) {
            ++i;
        } else if (character == '{') {
            const size_t close = pattern.find('}', i);
            const auto filled =
                close == pattern.npos ? std::nullopt : fillPlaceholder(pattern.substr(i + 1, close - i - 1), args);
            if (filled) {
                result += *filled;
                i = close;
                continue;
            }
            // Only the opening brace is copied below; the rest of the placeholder follows as plain
            // text.
            log::warning("message format is illegal:{}", pattern);
        }
        result += character;
    }
    return result;
}

}  // namespace brisel
