/*
 * Builds a small stage in code, renders it through several cameras and checks single pixels of the
 * result. A packed figure is decoded and placed twice, and the cameras add outline, silhouette and
 * a portrait over the main view in the order of their depths. The pixel checks depend on the exact
 * box sizes, positions and camera angles set here, so a change to the stage means working out the
 * sampled points again. A second test covers what a new render target holds before its first use.
 */
#include "engine/animation/animator.h"
#include "engine/assets/model.h"
#include "engine/assets/model_data.h"
#include "engine/assets/package.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "support/pictures.h"
#include "support/play.h"

namespace brisel::test {
namespace engine_scene {

using namespace engine;

// The figures have a layer to themselves so that the outline, silhouette and portrait cameras can
// draw them without the scenery. The picture's layer is left out of the main camera and seen by
// the flat one alone.
constexpr int FIGURE_LAYER = 8;
constexpr int PICTURE_LAYER = 24;

// Appends 24 vertices and 36 indices. Corners are not shared between faces, because each face
// needs its own normal.
void addBox(MeshData& mesh, const Bounds& box, Color32 color, uint16_t bone = 0) {
    for (int face = 0; face < 6; ++face) {
        Vec3 normal, u, v;
        // Faces go in pairs along x, y and z, the odd one pointing the positive way. Face 3 gets
        // normal (0, 1, 0), u (0, 0, 1) and v (1, 0, 0). As v comes from the signed normal,
        // opposite faces keep the same winding seen from outside.
        normal[face / 2] = face % 2 ? 1.0f : -1.0f;
        u[(face / 2 + 1) % 3] = 1.0f;
        v = cross(normal, u);
        const auto first = static_cast<uint32_t>(mesh.positions.size());
        for (const Vec3& corner : {-u - v, u - v, u + v, v - u}) {
            mesh.positions.push_back(box.center() + (normal + corner) * box.size() * 0.5f);
            mesh.normals.push_back(normal);
            mesh.colors.push_back(color);
            mesh.bones.push_back(bone);
        }
        // Indices count from the mesh's current size, so several boxes can share one mesh: those
        // of the second box start at 24.
        for (const uint32_t index : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + index);
    }
}

/// A figure with a body in its first tint, which raises its yellow arm sideways within a second.
Bytes packFigure() {
    ModelData model;
    MeshData& mesh = model.meshes.emplace_back();
    // Alpha selects the colouring: this white body takes the material's red _Color0, while boxes
    // marked VERTEX_FIXED keep the colour given here.
    addBox(mesh, {{-0.4f, 0, -0.3f}, {0.4f, 1.1f, 0.3f}}, {255, 255, 255, 0});
    addBox(mesh, {{-0.5f, 1.1f, -0.45f}, {0.5f, 2, 0.45f}}, {250, 208, 166, VERTEX_FIXED});
    addBox(mesh, {{0.4f, 0.1f, -0.15f}, {0.7f, 1, 0.15f}}, {250, 220, 40, VERTEX_FIXED}, 1);
    model.materials = {{"Custom/Cubes", {{"_Color0", {0.9f, 0.1f, 0.1f, 1}}, {"_Outline", Vec4(0.005f)}}}};
    model.clips = {{"wave", 1.0f, WrapMode::Hold, {{"arm", {}, {{0.0f, Quat()}, {1.0f, fromEuler(0, 0, 90)}}}}}};
    // The renderer's list {0, 1} maps bone numbers to nodes, so bone 1 of the arm box is the node
    // "arm". Its position is the shoulder: the quarter turn about z swings the box from hanging
    // below it to reaching out along +x.
    model.nodes = {
        {.name = "figure", .renderer = RendererData{0, {0}, {0, 1}}, .animator = AnimatorData{{0}, "wave", true}},
        {.name = "arm", .parent = 0, .position = {0.55f, 0.9f, 0}}};
    return encodePackage({{"figure", AssetKind::Model, encodeModel(model)}});
}

Renderer& addShape(MeshData mesh, const char* shader) {
    auto& renderer = Node::create("shape").addComponent<Renderer>();
    renderer.mesh = std::make_shared<Mesh>(std::move(mesh));
    renderer.setMaterial(Material::create(shader));
    return renderer;
}

// Every camera starts from the same viewpoint, which makes the outline and silhouette passes line
// up with the main picture.
Camera& addCamera(float depth, LayerMask layers, ClearMode clearMode, const char* replacement = "") {
    auto& camera = Node::create("camera").addComponent<Camera>();
    camera.node().setPosition({0, 6, -12});
    camera.node().lookAt({0, 1.5f, 0});
    camera.depth = depth;
    camera.layers = layers;
    camera.clearMode = clearMode;
    camera.replacementShader = Shader::find(replacement);
    return camera;
}

/// Shows the figures on a blue ground in the screen's top left corner.
void addPortrait() {
    Camera& portrait = addCamera(0, layerBit(FIGURE_LAYER), ClearMode::Color);
    portrait.clearColor = {0, 0, 1, 1};
    portrait.fieldOfView = 14;
    portrait.node().lookAt({-2, 1, 0});
    // The portrait's depth of 0 puts it before the flat camera's 1, so the texture is filled by
    // the time the picture shows it.
    portrait.target = Texture::createRenderTarget(256, 256);

    Camera& flat = addCamera(1, layerBit(PICTURE_LAYER), ClearMode::Nothing);
    flat.node().setPosition({375, 667, -100});
    flat.node().setRotation({});
    // The size is half the visible height, so with its centre at y = 667 the view covers 0 to 1334
    // and one unit is one pixel on a screen of that height. The 256 unit square then shows the 256
    // pixel target at its own scale, 20 from the top and left.
    flat.orthographic = true;
    flat.orthographicSize = 667;
    Renderer& picture = addShape({.positions = {{20, 1058, 0}, {20, 1314, 0}, {276, 1314, 0}, {276, 1058, 0}},
                                  .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                                  .indices = {0, 1, 2, 0, 2, 3}},
                                 "Custom UI/Alpha");
    picture.node().setLayer(PICTURE_LAYER);
    picture.material()->setMainTexture(portrait.target);
}

/// One figure stands in the open at x = -2, the other behind a wall at x = 2.
Camera& buildStage() {
    MeshData scenery;
    addBox(scenery, {{-8, -1, -8}, {8, 0, 8}}, {124, 198, 83, VERTEX_FIXED});
    addBox(scenery, {{0.8f, 0, -2}, {3.6f, 2, -1.5f}}, {200, 200, 210, VERTEX_FIXED});
    addShape(scenery, "Custom/CubeObject");

    const auto package = Package::decode(packFigure());
    for (const float x : {-2.0f, 2.0f}) {
        Node& figure = package->find<Model>("figure")->root().instantiate();
        figure.setLayer(FIGURE_LAYER);
        figure.setPosition({x, 0, 0});
    }

    auto& sun = Node::create("sun").addComponent<Light>();
    sun.node().setEuler({45, 20, 0});
    sun.shadowStrength = 0.8f;
    lighting().ambient = {0.55f, 0.55f, 0.55f};
    setGlobalColor("_SheerColor", {0.1f, 0.1f, 0.1f});

    addPortrait();
    // These two passes clear nothing and draw over the main camera's picture. That camera is
    // created last, but its depth of -1 makes it clear and draw first.
    addCamera(-0.7f, layerBit(FIGURE_LAYER), ClearMode::Nothing, "Custom/Outline");
    addCamera(-0.5f, layerBit(FIGURE_LAYER), ClearMode::Nothing, "Custom/Sheer");
    return addCamera(-1, ~layerBit(PICTURE_LAYER), ClearMode::Sky);
}

}  // namespace engine_scene

TEST_F(Play, EngineScene) {
    start("");
    const engine::Camera& camera = engine_scene::buildStage();
    // One frame more than the clip's single second, so the arm has reached its held end pose.
    step(SECOND + 1);
    const engine::Image shot = screenshot("engine_scene");
    const auto at = [&](const Vec3& point) { return pixelAt(shot, camera.worldToScreen(point)); };

    const Color32 body = at({-2, 0.5f, -0.3f});
    // The raised arm of the left figure covers x from -1.55 to -0.65, while the hanging one ends
    // at -1.3, so this point is yellow only after the animation.
    const Color32 raisedArm = at({-0.8f, 0.9f, -0.15f});
    EXPECT_TRUE(body.r > 150 && body.g < 50);
    EXPECT_TRUE(raisedArm.r > 180 && raisedArm.b < 60);
    // The body's left side is at x = -2.4, which puts this point just outside it.
    EXPECT_LT(brightness(at({-2.417f, 0.6f, -0.3f})), 30) << "the outline";
    // The sun shines down towards +x and +z, so the shadow falls behind the figure and to its
    // right. The second point is on open, lit ground.
    EXPECT_LT(at({-1.4f, 0, 0.7f}).g + 40, at({-3.5f, 0, 0.7f}).g) << "the shadow";
    EXPECT_LT(brightness(at({2, 0.5f, -0.3f})) + 50, brightness(at({1.2f, 0.5f, -2}))) << "the silhouette";
    EXPECT_GT(pixelAt(shot, {700, 1300}).b, 220) << "the sky";
    EXPECT_EQ(pixelAt(shot, {30, 1300}), (Color32{0, 0, 255, 255})) << "the render target's clear";
    EXPECT_GT(pixelAt(shot, {148, 1140}).r, 150) << "the figure in the render target";

    engine::lighting().shadows = engine::ShadowQuality::Off;
    // No frame passes after the first shot, so the difference comes from the shadows alone.
    EXPECT_GT(differingPixels(shot, engine().screenshot()), 1000);
}

// Targets come and go with windows, and a new one may get the storage of one that has gone.
TEST_F(Play, ARenderTargetBeginsClear) {
    start("");
    for (int round = 0; round < 3; ++round) {
        const auto target = engine::Texture::createRenderTarget(64, 64);
        EXPECT_EQ(target->readBack().pixels.front(), (Color32{0, 0, 0, 0})) << round;
        // With no layers the camera draws nothing but its clear. The blue it leaves behind would
        // show up in the next round if reused storage were not cleared.
        engine::Camera& camera = engine_scene::addCamera(0, 0, engine::ClearMode::Color);
        camera.clearColor = {0, 0, 1, 1};
        camera.target = target;
        camera.renderNow();
        EXPECT_EQ(target->readBack().pixels.back(), (Color32{0, 0, 255, 255})) << round;
        camera.node().destroy();
        // The destroyed node needs a frame to go, and its camera holds the target until then.
        step();
    }
}

}  // namespace brisel::test
