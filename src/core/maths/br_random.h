#pragma once

#include <cstdint>
#include <string>

namespace brisel {

/// The game's own generator (xorshift128), for everything that must come out the same again from a stored seed.
class BrRandom {
public:
    struct Seed {
        uint32_t x = 123456789;
        uint32_t y = 362436069;
        uint32_t z = 521288629;
        uint32_t w = 88675123;

        bool operator==(const Seed&) const = default;
    };

    void initialize(uint32_t seed);
    Seed seed() const { return m_seed; }
    void setSeed(const Seed& seed);
    /// Draws since the generator was last seeded.
    int count() const { return m_count; }

    uint32_t get();
    uint32_t uvalue() { return get(); }
    int ivalue() { return static_cast<int>(get()); }
    /// In [0, 1).
    float fvalue();

    /// In [min, max - 1]; `min` without a draw when the range is empty.
    int Range(int min, int max);
    uint32_t Range(uint32_t min, uint32_t max);
    /// Always draws.
    float Range(float min, float max);

    std::string ToString() const;

private:
    int m_count = 0;
    Seed m_seed;
};

}  // namespace brisel
