/*
 * Packs flags into 32-bit words, where reading and writing both pass the `holds` check before they
 * touch a word.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/prelude.h"

namespace brisel {

/// A set of bits of a fixed length. An index outside it is logged, reads as false and changes nothing.
class CBitsFlag {
public:
    // Rounds up to whole words: 33 bits take (33 + 31) / 32 = 2 words, all zero, yet index 33 is
    // still refused because the length stays 33.
    explicit CBitsFlag(int length) : m_flags((length + WORD_BITS - 1) / WORD_BITS), m_length(length) {}
    explicit CBitsFlag(std::vector<uint32_t> flags)
        : m_flags(std::move(flags)), m_length(static_cast<int>(m_flags.size()) * WORD_BITS) {}

    bool operator[](int index) const { return holds(index) && (m_flags[index / WORD_BITS] & maskOf(index)); }
    void set(int index, bool value) {
        if (!holds(index)) return;
        uint32_t& word = m_flags[index / WORD_BITS];
        word = value ? word | maskOf(index) : word & ~maskOf(index);
    }

    const std::vector<uint32_t>& flags() const { return m_flags; }
    int Length() const { return m_length; }

private:
    static constexpr int WORD_BITS = 32;

    // Index 37 lies in word 37 / 32 = 1 under the mask 1 << 5.
    static uint32_t maskOf(int index) { return 1u << index % WORD_BITS; }
    bool holds(int index) const {
        if (index >= 0 && index < m_length) return true;
        log::error("index error:{}({})", index, m_length);
        return false;
    }

    std::vector<uint32_t> m_flags;
    // Must stay declared after `m_flags`, whose size one constructor reads to initialise it.
    int m_length;
};

}  // namespace brisel
