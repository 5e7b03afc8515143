#pragma once

#include <cstdint>
#include <memory>

#include "engine/maths/maths.h"

namespace engine {

/// Where the uniform random numbers come from. A test may put its own in place to script the draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    /// In 0..1, both ends included.
    virtual float value() = 0;
    /// In min..max-1, for min < max.
    virtual int range(int min, int max) = 0;
};

/// Replaces the source by the standard one with this seed. Every `Engine` does so when it starts.
void seedRandom(uint64_t seed);
void setRandomSource(std::unique_ptr<RandomSource> source);

/// In 0..1, both ends included.
float randomValue();
/// Both ends included.
float randomRange(float min, float max);
/// Without `max`; `min`, and no draw, when the two are equal.
int randomRange(int min, int max);
Vec3 randomOnUnitSphere();

}  // namespace engine
