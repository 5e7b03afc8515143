/*
 * Mirrors a source camera: setCopy takes over its settings once and lets the subclass change some,
 * then UpdateCamera repeats only pose and lens before each draw, so those changes last.
 */
#include "characters/camera/copy_camera.h"

#include "engine/render/camera.h"

namespace brisel {

void CCopyCamera::setCopy(engine::Camera* source) {
    m_camera = node().component<engine::Camera>();
    if (!m_camera) m_camera = &node().addComponent<engine::Camera>();
    m_copyCamera = source;
    if (!source) return;
    // Must come before initialize, or the copy would overwrite the subclass's settings.
    m_camera->copySettings(*source);
    initialize(*m_camera);
}

void CCopyCamera::UpdateCamera() {
    if (!m_camera || !m_copyCamera) return;
    node().setPosition(m_copyCamera->node().position());
    node().setRotation(m_copyCamera->node().rotation());
    m_camera->viewport = m_copyCamera->viewport;
    m_camera->fieldOfView = m_copyCamera->fieldOfView;
    m_camera->nearPlane = m_copyCamera->nearPlane;
    m_camera->farPlane = m_copyCamera->farPlane;
}

}  // namespace brisel
