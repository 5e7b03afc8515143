#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "engine/maths/random.h"

namespace brisel::test {

/// Scripts the engine's random draws for as long as it lives. Each number is the answer to one draw: a value in 0..1,
/// or the whole number itself for a draw from a range. A draw too many fails the test.
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::deque<float> draws) : m_draws(std::move(draws)) {
        engine::setRandomSource(std::make_unique<Source>(m_draws));
    }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ~ScriptedRandom() { engine::seedRandom(1); }

    size_t remaining() const { return m_draws.size(); }

private:
    struct Source : engine::RandomSource {
        explicit Source(std::deque<float>& script) : draws(script) {}

        float value() override {
            if (draws.empty()) {
                ADD_FAILURE() << "more random draws than the script holds";
                return 0.0f;
            }
            const float draw = draws.front();
            draws.pop_front();
            return draw;
        }
        int range(int min, int max) override {
            const int draw = static_cast<int>(value());
            EXPECT_TRUE(draw >= min && draw < max) << draw << " was scripted for a draw from " << min << " to " << max;
            return draw >= min && draw < max ? draw : min;
        }

        std::deque<float>& draws;
    };

    std::deque<float> m_draws;
};

}  // namespace brisel::test
