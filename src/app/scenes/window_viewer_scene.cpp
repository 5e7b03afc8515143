/*
 * Builds a scene for viewing windows over a plain backdrop, run by CMainSystemForViewer rather
 * than CMainSystem.
 */
#include "app/scenes/game_scenes.h"
#include "ui/viewer/main_system_for_viewer.h"
#include "ui/viewer/window_viewer.h"

namespace brisel {

void buildWindowViewerScene() {
    constexpr Color BACKDROP{0.35f, 0.45f, 0.4f, 1.0f};
    addBackdropCamera(BACKDROP);
    Node::create("Viewer").addComponent<CWindowViewer>();
    Node::create("MainSystem").addComponent<CMainSystemForViewer>();
}

}  // namespace brisel
