#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace brisel::test {

/// Leaves a picture in the build's folder "screenshots", for a person to look at. A name may begin with a sub-folder.
void keepScreenshot(const engine::Image& image, const std::string& name);

/// The pixel at a screen point, counted from the bottom left.
engine::Color32 pixelAt(const engine::Image& image, const engine::Vec2& point);
/// The mean of red, green and blue.
int brightness(engine::Color32 color);
/// Which pixels of two pictures of one size differ visibly, row by row from the bottom left.
std::vector<bool> visiblyDiffering(const engine::Image& a, const engine::Image& b);
/// How many pixels of two pictures of one size differ visibly.
int differingPixels(const engine::Image& a, const engine::Image& b);

}  // namespace brisel::test
