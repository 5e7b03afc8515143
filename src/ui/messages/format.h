#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace brisel {

/// One argument of a message: a text, a missing text (which shows as nothing) or a number.
class FormatArg {
public:
    FormatArg(std::string text) : m_text(std::move(text)) {}
    FormatArg(std::string_view text) : m_text(text) {}
    FormatArg(const char* text) : m_text(text ? text : "") {}
    FormatArg(const std::optional<std::string>& text) : m_text(text.value_or("")) {}
    template <std::integral Integer>
    FormatArg(Integer number)
        : m_text(std::to_string(number)), m_bits(static_cast<std::make_unsigned_t<Integer>>(number)) {}
    FormatArg(float number);

    const std::string& text() const { return m_text; }
    /// An integer in hexadecimal; anything else as it is.
    std::string hexadecimal(bool upperCase) const;

private:
    std::string m_text;
    std::optional<uint64_t> m_bits;
};

/// Fills `{n}`, `{n:x}` and `{n:X}` from the arguments; `{{` and `}}` give one brace. A placeholder that is malformed
/// or has no argument stays in the text as it is, with a warning.
std::string formatMessage(std::string_view pattern, std::span<const FormatArg> args);

}  // namespace brisel
