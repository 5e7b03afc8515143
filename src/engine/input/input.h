#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/maths/maths.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    /// The lowest number that was free when the finger came down.
    int fingerId = 0;
    /// In screen pixels from the bottom left, and the change since the last step.
    Vec2 position;
    Vec2 delta;
    TouchPhase phase = TouchPhase::Began;
};

/// Every held finger, and those lifted in this step. A finger begins and ends in different steps.
std::span<const Touch> touches();
/// What was typed for this step, with backspace as 8 and return as 13.
const std::u16string& typedText();
bool isDeleteKeyDown();

/// What the window reports, and what a test reports in its place. It shows in the next step.
namespace input {

/// `pointer` is any number that tells one finger from another.
void press(int64_t pointer, const Vec2& position);
void move(int64_t pointer, const Vec2& position);
void release(int64_t pointer);
/// Cancels every finger.
void loseFocus();
void type(std::string_view utf8);
void pressDeleteKey();

}  // namespace input

}  // namespace engine
