#pragma once

#include <cstdint>

namespace brisel {

/// The identifier of an item, character or missile. The game passes these around as plain `uint64_t`.
struct UID {
    uint64_t m_value = 0;

    constexpr operator uint64_t() const { return m_value; }

    /// The creation time in Unix seconds.
    constexpr uint32_t date() const { return static_cast<uint32_t>(m_value); }
    constexpr uint16_t counter() const { return static_cast<uint16_t>(m_value >> 32); }
    constexpr uint8_t svNo() const { return static_cast<uint8_t>(m_value >> 48); }
    constexpr uint8_t worldNo() const { return static_cast<uint8_t>(m_value >> 56); }

    static uint64_t create();
    /// Sets the world and server numbers that later identifiers carry.
    static void initialize(uint8_t uWorldNumber, uint8_t uSvNumber);

private:
    // Counts on through the whole process, so that a game restarted within one second repeats no saved identifier.
    static inline uint64_t m_ulUIDCounter = 0;
    static inline uint8_t m_uSvNumber = 255;
    static inline uint8_t m_uWorldNumber = 255;
};

}  // namespace brisel
