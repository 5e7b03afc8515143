/*
 * Turns sparse keys into keys dense enough for straight blending. bakeCurve sorts out constant and
 * looping curves first, then walks the spans between neighbouring keys, asks samplesBetween how
 * finely to cut each one, and fills it by lerp or by hermite with slopes from slopeAt. The given
 * keys stay in the result unchanged, and only the samples between them are computed.
 */
#include "pack/models/curve.h"

#include <algorithm>
#include <cmath>

namespace pack::models {
namespace {

using CurveKey = engine::Key<engine::Vec3>;

constexpr float SAMPLES_PER_SECOND = 30.0f;
constexpr int MOST_SAMPLES_PER_SPAN = 12;
/// Rotations blend the short way round, so samples must lie well within half a turn of each other.
constexpr float MOST_CHANGE_PER_SAMPLE = 45.0f;
constexpr float STEP_SECONDS = 0.001f;

engine::Vec3 slopeBetween(const CurveKey& from, const CurveKey& to) {
    return (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean of two slopes, and 0 at a turning point: this keeps a curve between its keys.
engine::Vec3 jointSlope(engine::Vec3 before, engine::Vec3 after) {
    engine::Vec3 slope(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        const float product = before[axis] * after[axis];
        // Slopes of 2 and 6 join at 3, below their average of 4. The test on the product also
        // keeps the division away from a sum of 0.
        if (product > 0.0f) slope[axis] = 2.0f * product / (before[axis] + after[axis]);
    }
    return slope;
}

engine::Vec3 slopeAt(const std::vector<CurveKey>& keys, size_t index, bool loops) {
    const size_t last = keys.size() - 1;
    if (index > 0 && index < last) {
        return jointSlope(slopeBetween(keys[index - 1], keys[index]), slopeBetween(keys[index], keys[index + 1]));
    }
    if (!loops) return engine::Vec3(0.0f);
    // In a loop the first and last key are the same moment, so both get the slope that joins the
    // last span to the first. This needs at least two keys.
    return jointSlope(slopeBetween(keys[last - 1], keys[last]), slopeBetween(keys[0], keys[1]));
}

engine::Vec3 hermite(const CurveKey& from, engine::Vec3 fromSlope, const CurveKey& to, engine::Vec3 toSlope, float t) {
    const float span = to.time - from.time;
    const float rest = 1.0f - t;
    // Slopes are per second, so the span scales them to the 0 to 1 range of t.
    return from.value + (to.value - from.value) * (t * t * (3.0f - 2.0f * t)) +
           (fromSlope * rest - toSlope * t) * (t * rest * span);
}

int samplesBetween(const CurveKey& from, const CurveKey& to, Ease ease) {
    if (from.value == to.value) return 1;
    const int forChange = static_cast<int>(std::ceil(distance(from.value, to.value) / MOST_CHANGE_PER_SAMPLE));
    const int forTime = static_cast<int>(std::ceil((to.time - from.time) * SAMPLES_PER_SECOND));
    // The cap binds the count for time only. A smooth change of 90 in 0.25 s takes max(2, 8) = 8
    // samples, but 720 in one second takes 16, not 12.
    return std::max({1, forChange, ease == Ease::Smooth ? std::min(forTime, MOST_SAMPLES_PER_SPAN) : 1});
}

}  // namespace

std::vector<CurveKey> bakeCurve(const std::map<float, engine::Vec3>& given, float length, Ease ease, bool loops) {
    std::vector<CurveKey> keys;
    for (const auto& [time, value] : given) keys.push_back({time, value});
    if (std::ranges::all_of(keys, [&](const CurveKey& key) { return key.value == keys.front().value; })) {
        return {{0.0f, keys.front().value}};
    }
    // The closing key repeats the first value, so the end of the loop meets its start without a
    // jump.
    if (loops && keys.back().time < length) keys.push_back({length, keys.front().value});

    std::vector<CurveKey> baked{keys.front()};
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const CurveKey& from = keys[i];
        const CurveKey& to = keys[i + 1];
        const int samples = ease == Ease::Step ? 1 : samplesBetween(from, to, ease);
        for (int sample = 1; sample < samples; ++sample) {
            const float t = static_cast<float>(sample) / static_cast<float>(samples);
            baked.push_back({engine::lerp(from.time, to.time, t),
                             ease == Ease::Linear
                                 ? engine::lerp(from.value, to.value, t)
                                 : hermite(from, slopeAt(keys, i, loops), to, slopeAt(keys, i + 1, loops), t)});
        }
        // A step holds the old value until a millisecond before the next key. Keys closer than
        // that get no holding key, which would break the order of times.
        if (ease == Ease::Step && to.time - STEP_SECONDS > from.time)
            baked.push_back({to.time - STEP_SECONDS, from.value});
        baked.push_back(to);
    }
    return baked;
}

}  // namespace pack::models
