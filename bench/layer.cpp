/*
 * Draws one layer of textured triangles in an offscreen engine and measures the median time of a
 * frame, as a yardstick for other drawn frames. The measuring can happen in this process or in a
 * child started with ONE_LAYER_OPTION; the child prints its time and the parent parses it from the
 * output.
 */
#include "layer.h"

#include <stdexcept>

#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "support/build_paths.h"
#include "support/process.h"
#include "target.h"

namespace brisel::test {

double millisecondsToDraw(engine::Engine& engine) {
    std::vector<double> times;
    // The median is the fifth of the nine sorted times, so up to four slow frames do not move it.
    for (int i = 0; i < 9; ++i) times.push_back(millisecondsOf([&] { engine.screenshot(); }));
    return median(times);
}

double millisecondsOfOneLayer() {
    constexpr int TILES = 100;
    const engine::MeshData tile{.positions = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}},
                                .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                                .indices = {0, 1, 2, 0, 2, 3}};
    engine::MeshData layer;
    // The tiles are one unit wide and start at -50 to 49 on both axes, so the layer spans -50 to
    // 50.
    for (int i = 0; i < TILES * TILES; ++i)
        layer.append(tile, engine::composeMatrix(Vec3(i % TILES - TILES / 2, i / TILES - TILES / 2, 1), {}, Vec3(1)));

    engine::Engine engine({.display = engine::Display::Offscreen});
    Node& stage = Node::create("stage");
    stage.addComponent<engine::Light>();
    auto& camera = stage.addComponent<engine::Camera>();
    camera.clearMode = engine::ClearMode::Color;
    camera.orthographic = true;
    // Half the height of the view. With the square aspect, the view covers just the 100 by 100
    // tiles.
    camera.orthographicSize = TILES / 2;
    camera.fixedAspect = 1.0f;
    auto& renderer = stage.addComponent<engine::Renderer>();
    renderer.mesh = std::make_shared<engine::Mesh>(layer);
    renderer.setMaterial(engine::Material::create("Custom/CubeObject"));
    renderer.material()->setMainTexture(std::make_shared<engine::Texture>(engine::Image(64, 64, {9, 9, 9, 255})));
    return millisecondsToDraw(engine);
}

double millisecondsOfOneLayerApart() {
    Process program({inBuild("bin/brisel_bench"), ONE_LAYER_OPTION});
    const std::string printed = program.readAll();
    if (program.wait() != 0) throw std::runtime_error("the layer was not drawn: " + printed);
    // The time is the last line; the engine may have logged before it.
    const size_t lastLine = printed.find_last_of('\n', printed.size() - 2);
    return std::stod(printed.substr(lastLine == std::string::npos ? 0 : lastLine + 1));
}

}  // namespace brisel::test
