/*
 * Draws a coloured quad through a UI camera of its own and keeps it fitted to the screen.
 * `created` makes the camera and then calls `initialize`, which adds the renderer and mesh on its
 * first run and takes a new material on each run. The virtual `createMesh` lets the title's
 * background choose other values for `buildQuad`. From then on `lateTick` sets the tint and
 * rebuilds the quad when the screen size changes.
 */
#include "core/system/bg.h"

#include "core/util/brisel_utility.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "ui/window_mgr.h"

namespace brisel {
namespace {

constexpr float QUAD_DISTANCE = 50.0f;
constexpr Color DIMMED{0.5f, 0.5f, 0.5f, 1.0f};

Vec2 screenPixels() {
    return Vec2(engine::screen::width(), engine::screen::height());
}

bool isPopUpOnTop(const CWindowMgr& windows) {
    const CWindowBase* top = windows.topWindow();
    return top && (top->priorityStyle() == e_WinStyle::POPUP || top->priorityStyle() == e_WinStyle::TOPMOST);
}

}  // namespace

void CBG::created() {
    m_camera = &BriselUtility::addUICamera(node(), engine::layerBit(m_eLayerId), m_depth);
    initialize(screenPixels().x, screenPixels().y, m_material);
}

void CBG::initialize(float width, float height, std::shared_ptr<engine::Material> material) {
    if (!m_renderer) {
        m_renderer = &node().addComponent<engine::Renderer>();
        m_renderer->shadowCasting = engine::ShadowCasting::Off;
        m_renderer->receivesShadows = false;
        m_renderer->mesh = m_mesh = std::make_shared<engine::Mesh>();
    }
    m_material = std::move(material);
    // Without a material the renderer stays off; a later call that brings one turns it on again.
    m_renderer->setEnabled(m_material != nullptr);
    if (m_material) m_renderer->setMaterial(m_material);
    createMesh(width, height);
}

void CBG::initialize(float width, float height, std::shared_ptr<engine::Texture> texture, std::string_view sShader) {
    auto material = engine::Material::create(sShader);
    material->setColor("_Color", engine::COLOR_WHITE);
    material->setMainTexture(std::move(texture));
    initialize(width, height, std::move(material));
}

void CBG::createMesh(float width, float height) {
    buildQuad(width, height, 1.0f, m_color.a);
}

void CTitleBG::createMesh(float width, float height) {
    buildQuad(width, height, 0.0f, 0);
}

void CBG::buildQuad(float width, float height, float overhang, uint8_t bottomAlpha) {
    m_size = {width, height};
    // With width 750, height 1334 and overhang 1 the quad runs from -376 to 375 across and from
    // -667 to 668 upwards.
    const float left = -width / 2.0f - overhang;
    const float right = width / 2.0f;
    const float top = height / 2.0f + overhang;
    const float bottom = -height / 2.0f;
    // Only the alpha differs from the upper corners, so a `bottomAlpha` of 0 blends to transparent
    // down the quad.
    const Color32 below{m_color.r, m_color.g, m_color.b, bottomAlpha};

    m_mesh->positions = {{left, top, QUAD_DISTANCE},
                         {right, top, QUAD_DISTANCE},
                         {left, bottom, QUAD_DISTANCE},
                         {right, bottom, QUAD_DISTANCE}};
    m_mesh->uvs = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    m_mesh->colors = {m_color, m_color, below, below};
    m_mesh->indices = {0, 1, 2, 1, 3, 2};
    m_mesh->changedUnbounded();

    node().setLayer(m_eLayerId);
    node().setPosition(Vec3());
    node().setRotation(Quat());
}

void CBG::setColor(Color32 color) {
    if (color == m_color) return;
    m_color = color;
    createMesh(m_size.x, m_size.y);
}

void CBG::lateTick() {
    // Without a window manager the camera size, the tint and the quad all stay as they were.
    const CWindowMgr* windows = CWindowMgr::Instance();
    if (!windows) return;
    m_camera->orthographicSize = BriselUtility::uiCameraSize();
    // The product starts from the stored tint each frame, so dimming never builds up: a red of 1
    // gives 0.5 for as long as the pop-up is on top.
    if (m_material) m_material->setColor("_Color", isPopUpOnTop(*windows) ? m_colMaterial * DIMMED : m_colMaterial);
    if (const Vec2 screen = screenPixels(); screen != m_size) createMesh(screen.x, screen.y);
}

}  // namespace brisel
