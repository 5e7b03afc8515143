/*
 * Produces a repeatable sequence of 32-bit numbers from four words of state. Every draw goes
 * through get, which also counts it; putting back a seed repeats the numbers but restarts the
 * count.
 */
#include "core/maths/br_random.h"

#include <fmt/core.h>

#include <bit>

namespace brisel {

void BrRandom::initialize(uint32_t seed) {
    constexpr Seed REFERENCE;
    setSeed({REFERENCE.x ^ seed, REFERENCE.y ^ std::rotr(seed, 8), REFERENCE.z ^ std::rotr(seed, 24),
             REFERENCE.w ^ std::rotr(seed, 16)});
}

void BrRandom::setSeed(const Seed& seed) {
    m_seed = seed;
    m_count = 0;
}

uint32_t BrRandom::get() {
    m_count = static_cast<int>(static_cast<uint32_t>(m_count) + 1);
    const auto [x, y, z, w] = m_seed;
    const uint32_t t = x ^ x << 11;
    m_seed = {y, z, w, w ^ w >> 19 ^ t ^ t >> 8};
    return m_seed.w;
}

float BrRandom::fvalue() {
    // Keeps the top 23 bits, which a float holds exactly, so the result stays below 1.
    return static_cast<float>(get() >> 9) * 0x1p-23f;
}

int BrRandom::Range(int min, int max) {
    if (max <= min) return min;
    const auto first = static_cast<uint32_t>(min);
    // Unsigned, because the width of a range such as -2000000000 to 2000000000 does not fit an
    // int.
    return static_cast<int>(first + get() % (static_cast<uint32_t>(max) - first));
}

uint32_t BrRandom::Range(uint32_t min, uint32_t max) {
    return max <= min ? min : min + get() % (max - min);
}

float BrRandom::Range(float min, float max) {
    return (max - min) * fvalue() + min;
}

std::string BrRandom::ToString() const {
    return fmt::format("random seed({}):{},{},{},{}", m_count, m_seed.x, m_seed.y, m_seed.z, m_seed.w);
}

}  // namespace brisel
