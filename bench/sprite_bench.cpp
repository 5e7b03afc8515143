#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "resources/sprites/sprite.h"
#include "target.h"

namespace brisel {
namespace {

void ThousandSpriteQuads(benchmark::State& state) {
    engine::Engine engine;
    auto material = engine::Material::create("Custom UI/Alpha");
    material->setMainTexture(std::make_shared<engine::Texture>(engine::Image(64, 64)));
    auto& sprite = Node::create("sprite").addComponent<CSprite>();
    sprite.setInvert(true);
    sprite.initialize(material);

    const Parts piece({0, 0, 16, 16}, {0, 0, 1, 1});
    const auto frame = [&] {
        for (int i = 0; i < 1000; ++i) sprite.request(piece, Vec3(i % 40, i / 40, 0), WinColor::white, 0, nullptr);
        sprite.buildMesh();
    };
    frame();
    test::measureWarm(state, frame, 0.29);
}
BENCHMARK(ThousandSpriteQuads)->Iterations(1);

}  // namespace
}  // namespace brisel
