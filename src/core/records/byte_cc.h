#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brisel {

/// A short text packed into an integer at one byte per character, the first in the lowest bits.
template <class Value>
struct ByteCC {
    Value m_value = 0;

    constexpr explicit ByteCC(Value val) : m_value(val) {}
    constexpr operator Value() const { return m_value; }

    /// Packs the text; one that cannot be packed is logged and gives 0.
    static Value Id(std::string_view sCC);
    std::string ToString() const;
};

using FourCC = ByteCC<uint32_t>;
using EightCC = ByteCC<uint64_t>;

}  // namespace brisel
