#pragma once

#include <fmt/core.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace brisel {

/// Up to five characters at six bits each: the name of a motion, bone, sprite part, font, setting or message sheet.
/// It converts to and from its packed value. A constant made of a text that cannot be packed does not compile.
struct FiveCC {
    static constexpr int LENGTH = 5;

    uint32_t m_value = 0;

    constexpr FiveCC() = default;
    constexpr FiveCC(uint32_t val) : m_value(val) {}
    constexpr explicit FiveCC(std::string_view sCC) : m_value(Id(sCC)) {}

    constexpr operator uint32_t() const { return m_value; }

    /// Packs the text; one that cannot be packed is logged and gives 0.
    static constexpr uint32_t Id(std::string_view sCC) {
        if (!isFiveCC(sCC)) {
            logRefusedText(sCC);
            return 0;
        }
        uint32_t value = 0;
        for (size_t i = 0; i < sCC.size(); ++i) value |= codeOf(sCC[i]) << BITS * i;
        return value;
    }

    static constexpr bool isFiveCC(std::string_view sId) {
        if (sId.size() > LENGTH) return false;
        for (const char character : sId) {
            if (codeOf(character) == NO_CODE) {
                logRefusedCharacter(character);
                return false;
            }
        }
        return true;
    }

    /// The character at a position; a blank past the end of the text.
    constexpr char at(int index) const { return _idchar[m_value >> BITS * index & MASK]; }
    void setAt(int index, char character);

    std::string ToString() const { return ToString(m_value); }
    static std::string ToString(uint32_t val);

private:
    static constexpr int BITS = 6;
    static constexpr uint32_t MASK = (1u << BITS) - 1;
    static constexpr uint32_t NO_CODE = 0xFFFF;
    static constexpr std::string_view _idchar = " 0123456789_abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static_assert(_idchar.size() == MASK + 1, "id char length is illegal:");

    static constexpr std::array<uint32_t, 128> _idtable = [] {
        std::array<uint32_t, 128> table{};
        table.fill(NO_CODE);
        for (uint32_t code = 1; code <= MASK; ++code) table[static_cast<unsigned char>(_idchar[code])] = code;
        table['*'] = table['?'] = table['_'];
        table[0] = 0;
        return table;
    }();

    static constexpr uint32_t codeOf(char character) {
        const auto index = static_cast<unsigned char>(character);
        return index < _idtable.size() ? _idtable[index] : NO_CODE;
    }
    static void logRefusedText(std::string_view text);
    static void logRefusedCharacter(char character);
};

}  // namespace brisel

template <>
struct std::hash<brisel::FiveCC> {
    size_t operator()(brisel::FiveCC code) const noexcept { return code.m_value; }
};

template <>
struct fmt::formatter<brisel::FiveCC> : fmt::formatter<fmt::string_view> {
    fmt::format_context::iterator format(brisel::FiveCC code, fmt::format_context& context) const;
};
