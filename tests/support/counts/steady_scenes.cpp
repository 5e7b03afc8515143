/*
 * Sets up scenes and brings them to a steady state before their allocations are counted, so that
 * what loading and first use allocate stays out of the figure. The constructors of the two looping
 * scenes end by running frame(), the same method that a caller then repeats, so warm frames and
 * counted frames do the same work.
 */
#include "support/counts/steady_scenes.h"

#include "engine/platform/files.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "resources/sprites/sprite.h"
#include "resources/textures/texture_resource.h"
#include "support/build_paths.h"
#include "support/counts/allocations.h"

namespace brisel::test {
namespace {

constexpr uint32_t FOUNTAIN = 1;
constexpr int FOUNTAINS = 40;
constexpr int WARM_UP_FRAMES = 120;
constexpr int QUADS = 1000;
constexpr int QUADS_IN_A_ROW = 40;

}  // namespace

void leaveUndrawn(Driver& game) {
    game.options.display = engine::Display::None;
    game.takesScreenshots = false;
}

size_t allocationsStandingInTheTown(Driver& game) {
    constexpr int HALF_A_MINUTE = 30 * Driver::SECOND;
    leaveUndrawn(game);
    game.newGame();
    // The first 1,800 frames run uncounted; only the second 1,800 pass through allocationsOf.
    game.step(HALF_A_MINUTE);
    return allocationsOf([&] { game.step(HALF_A_MINUTE); });
}

int launchFrameLimit() {
    const auto packages = engine::listFiles(inBuild("content/assetbundles/Android"), ".pak").size();
    return 4 * Driver::SECOND + static_cast<int>(packages);
}

Fountains::Fountains() {
    // The record and the billboard are changed before load(), and the fountains start after it.
    t_ParticleEffect& record = addParticles(FOUNTAIN, e_EffectFlag::Loop_Loop);
    record.m_span = 0.01f;
    record.m_lifeTime = 0.84f;
    record.m_maxSpeed = 5.0f;
    record.m_accel.y = -4.0f;
    record.m_maxAngleY = 30000;
    billboards.aBillboard.front().m_rotate = 90.0f;
    load();
    cubes().node().addComponent<engine::Renderer>();
    cubes().initialize(makeSheet());
    for (int i = 0; i < FOUNTAINS; ++i) dispatcher.play(FOUNTAIN, emitter);
    for (int i = 0; i < WARM_UP_FRAMES; ++i) frame();
}

void Fountains::frame() {
    const Color32 shard{255, 128, 0, 255};
    cubes().crash({&shard, 1}, {}, true, 3.0f, 5.0f);
    step();
}

ThousandQuads::ThousandQuads() {
    auto material = engine::Material::create("Custom UI/Alpha");
    material->setMainTexture(std::make_shared<engine::Texture>(engine::Image(64, 64)));
    sprite = &Node::create("sprite").addComponent<CSprite>();
    sprite->setInvert(true);
    sprite->initialize(material);
    frame();
}

void ThousandQuads::frame() {
    const Parts piece({0, 0, 16, 16}, {0, 0, 1, 1});
    // Column and row are the remainder and the quotient by 40, so quad 41 lies at (1, 1) and the
    // thousand fill 25 rows.
    for (int i = 0; i < QUADS; ++i)
        sprite->request(piece, Vec3(i % QUADS_IN_A_ROW, i / QUADS_IN_A_ROW, 0), WinColor::white, 0, nullptr);
    sprite->buildMesh();
}

}  // namespace brisel::test
