/*
 * Collects presses, moves, releases and typing as they are reported, and lets `beginStep` turn
 * them into the touches and keys that the game reads during one step. The reports change only the
 * fingers and the pending keys, so what the game reads stays the same until the next step begins.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/input/input_queue.h"
#include "engine/platform/text.h"

namespace engine {

InputQueue::Finger* InputQueue::held(int64_t pointer) {
    // A lifted finger stays listed until its end is reported, so the same pointer can occur twice;
    // only the one still down counts.
    const auto found =
        std::ranges::find_if(fingers, [&](const Finger& f) { return f.pointer == pointer && f.isDown(); });
    return found == fingers.end() ? nullptr : &*found;
}

int InputQueue::freeFingerId() const {
    // With ids 0 and 2 in use, this gives 1.
    int id = 0;
    while (std::ranges::any_of(fingers, [&](const Finger& finger) { return finger.reported.fingerId == id; })) ++id;
    return id;
}

void InputQueue::beginStep() {
    keys = std::exchange(pendingKeys, {});
    // Removes fingers whose end the last step has already seen. Doing so first frees their ids for
    // new ones.
    std::erase_if(fingers,
                  [](const Finger& finger) { return !finger.isDown() && finger.reported.phase == finger.ending; });

    touches.clear();
    for (Finger& finger : fingers) {
        Touch& touch = finger.reported;
        if (touch.fingerId < 0) {
            // Even a finger already lifted is reported as begun, at the place where it was
            // pressed. Its movement and its end follow in the next step.
            touch = {freeFingerId(), finger.pressedAt, {}, TouchPhase::Began};
        } else {
            touch.delta = finger.position - touch.position;
            touch.position = finger.position;
            touch.phase = finger.isDown() && touch.delta != Vec2() ? TouchPhase::Moved : finger.ending;
        }
        touches.push_back(touch);
    }
}

std::span<const Touch> touches() {
    return InputQueue::get().touches;
}

const std::u16string& typedText() {
    return InputQueue::get().keys.typed;
}

bool isDeleteKeyDown() {
    return InputQueue::get().keys.deleteKey;
}

namespace input {

void press(int64_t pointer, const Vec2& position) {
    // Ends a finger still held under this pointer, so that at most one is down for each.
    release(pointer);
    InputQueue::get().fingers.push_back({pointer, position, position});
}

void move(int64_t pointer, const Vec2& position) {
    if (auto* finger = InputQueue::get().held(pointer)) finger->position = position;
}

void release(int64_t pointer) {
    if (auto* finger = InputQueue::get().held(pointer)) finger->ending = TouchPhase::Ended;
}

void loseFocus() {
    for (auto& finger : InputQueue::get().fingers)
        if (finger.isDown()) finger.ending = TouchPhase::Canceled;
}

void type(std::string_view utf8) {
    InputQueue::get().pendingKeys.typed += toUtf16(utf8);
}

void pressDeleteKey() {
    InputQueue::get().pendingKeys.deleteKey = true;
}

}  // namespace input
}  // namespace engine
