#pragma once

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/system.h"

namespace engine {

/// Gathers what the window reports between steps, and turns it into the state of one step.
class InputQueue : public System<InputQueue> {
public:
    struct Finger {
        int64_t pointer = 0;
        Vec2 pressedAt;
        Vec2 position;
        /// `Ended` or `Canceled` once it is lifted.
        TouchPhase ending = TouchPhase::Stationary;
        /// What the last step was told; the id is -1 before the first.
        Touch reported{.fingerId = -1};

        bool isDown() const { return ending == TouchPhase::Stationary; }
    };
    struct Keys {
        std::u16string typed;
        bool deleteKey = false;
    };

    void beginStep();
    /// Null when that pointer is not down.
    Finger* held(int64_t pointer);

    std::vector<Finger> fingers;
    Keys pendingKeys;

    std::vector<Touch> touches;
    Keys keys;

private:
    int freeFingerId() const;
};

}  // namespace engine
