#pragma once

#include "screens/quest/canvas_animation.h"

namespace brisel {

/// The animation of both quest banners: an outlined call zooms in, then the ribbon grows, then the title settles on it.
CCanvasAnimation questBannerAnimation(uint32_t callCanvas, uint32_t ribbonCanvas, uint32_t titleCanvas, Vec2 titleSize);

/// Whether there is an area with a player in it.
bool hasQuestField();
/// Stops that area and the player's input and camera for the banner, or gives back the banner's own holds of them.
void blockQuestField(bool block, const engine::Tracked& banner);

}  // namespace brisel
