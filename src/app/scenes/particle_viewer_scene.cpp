/*
 * Builds a scene for watching particle effects, with an emitter, its viewer and a main system of
 * its own.
 */
#include "app/scenes/game_scenes.h"
#include "core/config/layers.h"
#include "core/system/main_system.h"
#include "effects/particle/particle_emitter.h"
#include "engine/render/camera.h"

namespace brisel {

void buildParticleViewerScene() {
    constexpr Color BACKDROP{0.16f, 0.2f, 0.26f, 1.0f};
    constexpr Vec3 EYE{0.0f, 5.0f, -9.0f};

    engine::Camera& camera = addBackdropCamera(BACKDROP);
    // The backdrop camera comes with no layers, so without this line the particles would stay
    // invisible.
    camera.layers = e_Layer::Effect;
    camera.node().setPosition(EYE);
    camera.node().lookAt(engine::VEC3_UP);

    Node::create("Emitter").addComponent<CParticleEmitter>();
    Node::create("Viewer").addComponent<CParticleViewer>();
    Node::create("MainSystem").addComponent<CMainSystem>();
}

}  // namespace brisel
