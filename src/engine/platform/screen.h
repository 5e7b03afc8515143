#pragma once

#include <string>

#include "engine/maths/shapes.h"

/// The picture that the game draws. The window shows it scaled, whatever its own size.
namespace engine::screen {

int width();
int height();
void setResolution(int width, int height);

/// The device's own screen, which is 750 by 1334 at 326 dots to the inch on a desktop, and the part of it that is free
/// of notches, measured from the top left.
Vec2 displaySize();
Rect safeArea();
float dpi();

/// Keeps the screen from going to sleep, or gives it back to the system's setting.
void keepAwake(bool awake);
bool isKeptAwake();

/// Writes the picture as a PNG file into the data folder at the end of this step. A failure is logged.
void capture(const std::string& fileName);

}  // namespace engine::screen
