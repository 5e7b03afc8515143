/*
 * Draws uniform random numbers from one shared source, which is built with seed 1 on first use and
 * can be replaced. All draws go through its two virtual methods, so the same seed and the same
 * order of calls give the same results.
 */
#include "engine/maths/random.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

/// The standard's distributions differ between libraries, so the mapping of the bits is our own.
class SeededSource : public RandomSource {
public:
    explicit SeededSource(uint64_t seed) : m_generator(seed) {}

    float value() override { return static_cast<float>(m_generator() & FRACTION_MASK) / FRACTION_MASK; }
    int range(int min, int max) override {
        // Widened to 64 bits first, since the span from INT_MIN to INT_MAX overflows an int. A
        // span of 0 would divide by zero, so equal ends must not get here.
        const auto span = static_cast<uint64_t>(int64_t{max} - min);
        return static_cast<int>(min + static_cast<int64_t>(m_generator() % span));
    }

private:
    static constexpr uint32_t FRACTION_MASK = 0x7FFFFF;
    std::mt19937_64 m_generator;
};

std::unique_ptr<RandomSource>& source() {
    static std::unique_ptr<RandomSource> current = std::make_unique<SeededSource>(1);
    return current;
}

}  // namespace

void seedRandom(uint64_t seed) {
    source() = std::make_unique<SeededSource>(seed);
}

void setRandomSource(std::unique_ptr<RandomSource> replacement) {
    source() = std::move(replacement);
}

float randomValue() {
    return source()->value();
}

float randomRange(float min, float max) {
    return min + (max - min) * randomValue();
}

int randomRange(int min, int max) {
    if (min == max) return min;
    // Reversed ends still leave `max` out: for 5 and 2 the source draws 2..4, and the added 1
    // makes that 3..5.
    return min < max ? source()->range(min, max) : source()->range(max, min) + 1;
}

Vec3 randomOnUnitSphere() {
    // An even spread of heights gives an even spread over the sphere's area.
    const float height = randomRange(-1.0f, 1.0f);
    const float turn = randomRange(0.0f, 2.0f * PI);
    const float ring = std::sqrt(std::max(0.0f, 1.0f - height * height));
    return {ring * std::cos(turn), height, ring * std::sin(turn)};
}

}  // namespace engine
