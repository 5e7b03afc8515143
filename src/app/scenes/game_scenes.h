#pragma once

#include "core/prelude.h"

namespace engine {
class Camera;
}

namespace brisel {

/// A main camera that only paints the screen, behind everything else.
engine::Camera& addBackdropCamera(const Color& color);
/// A main camera for the world, with a listener and the three lights that the map sets up.
engine::Camera& addStage();
/// The fade that the main system keeps for the whole run.
Node& addFadeScreen();

void buildBootScene();
void buildTitleScene();
void buildMainScene();
void buildEventScene();
void buildEndingScene();
void buildWindowViewerScene();
void buildParticleViewerScene();
void buildEventSceneViewer();

}  // namespace brisel
