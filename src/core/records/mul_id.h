#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace brisel {

/// A three-part identifier (8, 8 and 16 bits) that names maps, packages, records, windows, messages and sounds.
/// It converts to and from its packed value, and so compares, switches and sorts like a number.
struct MulId {
    static const MulId zero;

    uint32_t m_value = 0;

    constexpr MulId() = default;
    constexpr MulId(uint32_t val) : m_value(val) {}
    /// Parts out of range are logged and give 0.
    constexpr MulId(uint32_t upper, uint32_t middle, uint32_t lower) { set(upper, middle, lower); }
    explicit MulId(std::string_view sId) : m_value(Id(sId)) {}

    constexpr operator uint32_t() const { return m_value; }

    /// Packs without a range check: parts that are too large overlap.
    static constexpr uint32_t Id(uint32_t upper, uint32_t middle, uint32_t lower) {
        return upper << 24 | middle << 16 | lower;
    }
    static constexpr uint32_t Id(uint32_t hi, uint32_t low) { return hi << 16 | low; }
    /// Parses "051_000_00000"; 0 on failure.
    static uint32_t Id(std::string_view sId);

    constexpr void set(uint32_t val) { m_value = val; }
    void set(std::string_view sId) { m_value = Id(sId); }
    /// Keeps the old value when a part is out of range.
    constexpr void set(uint32_t upper, uint32_t middle, uint32_t lower) {
        if (upper <= BYTE_MAX && middle <= BYTE_MAX && lower <= WORD_MAX) {
            m_value = Id(upper, middle, lower);
        } else {
            logRangeError(upper, middle, lower);
        }
    }
    void set(uint32_t hi, uint32_t low);

    constexpr uint32_t Upper() const { return m_value >> 24; }
    constexpr uint32_t Middle() const { return m_value >> 16 & BYTE_MAX; }
    constexpr uint32_t Lower() const { return m_value & WORD_MAX; }
    constexpr void setUpper(uint32_t upper) { m_value = Id(upper & BYTE_MAX, Middle(), Lower()); }
    constexpr void setMiddle(uint32_t middle) { m_value = Id(Upper(), middle & BYTE_MAX, Lower()); }
    constexpr void setLower(uint32_t lower) { m_value = Id(Upper(), Middle(), lower & WORD_MAX); }

    /// The first three texts as upper, middle and lower part.
    static MulId get(std::span<const std::string_view> aSep);
    /// Whether the text is three numbers in range, joined by "_" or ".".
    static bool isMulId(std::string_view sId);
    /// The identifier that a file is named after.
    static MulId Normalize(std::string_view sId);

    std::string ToString() const { return ToString(m_value); }
    static std::string ToString(uint32_t mId);

private:
    static constexpr uint32_t BYTE_MAX = 0xFF;
    static constexpr uint32_t WORD_MAX = 0xFFFF;

    static void logRangeError(uint32_t upper, uint32_t middle, uint32_t lower);
};

inline constexpr MulId MulId::zero{};

}  // namespace brisel

template <>
struct std::hash<brisel::MulId> {
    size_t operator()(brisel::MulId id) const noexcept { return id.m_value; }
};

template <>
struct fmt::formatter<brisel::MulId> : fmt::formatter<fmt::string_view> {
    fmt::format_context::iterator format(brisel::MulId id, fmt::format_context& context) const;
};
