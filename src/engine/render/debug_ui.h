#pragma once

#include <string>

#include "engine/maths/shapes.h"

/// The immediate-mode interface of the development viewers. Call these from `Component::debugUi`.
/// Rectangles are in screen pixels from the top left, or from the top left of the scroll view that holds them.
namespace engine::debug_ui {

void label(const Rect& area, const std::string& text);
/// True in the step in which it is clicked.
bool button(const Rect& area, const std::string& text);
/// Answers the new scroll position. Every call needs an `endScrollView`.
Vec2 beginScrollView(const Rect& area, const Vec2& scroll, const Vec2& contentSize);
void endScrollView();
/// Enlarges everything that follows in this step, rectangles and text.
void setScale(float scale);

}  // namespace engine::debug_ui
