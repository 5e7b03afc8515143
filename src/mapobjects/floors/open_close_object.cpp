/*
 * Moves a piece of ground along a timeline, m_tmAnim, from 0 (closed) to tmOpen (open).
 * initialize() jumps to the end that matches the lock, and updateOpenClose() then steps toward the
 * end that the flags ask for. CBlock turns the timeline into a sinking position, and CBlockColor
 * adds a tint.
 */
#include "mapobjects/floors/open_close_object.h"

#include <algorithm>

#include "core/config/layers.h"
#include "core/maths/dir.h"
#include "effects/play_effect.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/values.h"
#include "map/cell.h"
#include "mapobjects/field.h"
#include "mapobjects/tint.h"

namespace brisel {
namespace {

constexpr Vec3 BLOCK_TRAVEL{0.0f, -2.0f, 0.0f};

}  // namespace

void COpenCloseObject::readValues(const engine::Values& values) {
    values.read("tmOpen", tmOpen);
    values.read("m_mSE", m_mSE);
}

void COpenCloseObject::created() {
    node().setLayer(e_LayerId::EnterableObject);
    m_renderer = node().component<engine::Renderer>();
    for (auto* collider : node().componentsInTree<engine::Collider>()) {
        if (collider->node().layer() == e_LayerId::GroundCollision) m_colliders.emplace_back(collider);
    }
}

bool COpenCloseObject::initialize(uint32_t mMap, uint8_t, int dir, ObjectParams param) {
    m_mMap = mMap;
    // The mask wraps any direction into 0 to 3, so 5 becomes 1.
    node().setLocalRotation(Dir::rotation[dir & 3]);
    m_basepos = position();
    m_param.assign(param.begin(), param.end());
    m_oldLock = isLocked();
    m_tmAnim = m_oldLock ? 0.0f : tmOpen;
    return true;
}

bool COpenCloseObject::isLocked() const {
    return !field::checkFlags(m_param, firstFlagParam());
}

void COpenCloseObject::updateOpenClose() {
    const bool isShut = isLocked();
    m_eState = isShut ? e_State::Close : e_State::Open;
    // The exact comparison works because the clamp below returns the bounds themselves.
    if (m_tmAnim == (isShut ? 0.0f : tmOpen)) return;
    m_tmAnim = std::clamp(m_tmAnim + (isShut ? -deltaTime() : deltaTime()), 0.0f, tmOpen);

    // Reached only while the timeline moves. m_oldLock is cleared together with the sound, so an
    // unlocking that begins before the area is active can still sound later in the same movement,
    // and relocking does not bring the sound back.
    if (m_oldLock && !isShut && m_mSE != 0 && isGimmickActive()) {
        playSE(c_SE::FindOut);
        m_oldLock = false;
    }
}

bool COpenCloseObject::hide() const {
    return !m_renderer || !m_renderer->isEnabled();
}

void COpenCloseObject::setHide(bool hide) {
    if (m_renderer) m_renderer->setEnabled(!hide);
}

void COpenCloseObject::setGroundEnabled(bool enabled) {
    for (engine::Collider* collider : m_colliders) {
        if (collider) collider->setEnabled(enabled);
    }
}

int COpenCloseObject::levelParam() const {
    return m_param.size() >= 2 ? m_param[1] - t_Grid::LEVEL_BIAS : 0;
}

bool CBlock::initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) {
    // Must come first: it sets the base position and the parameters that the sinking reads.
    COpenCloseObject::initialize(mMap, type, dir, param);
    updateSinkObject();
    return true;
}

void CBlock::updateSinkObject() {
    updateOpenClose();
    // Computed from the base, so no error builds up. Halfway open, the block sits 1 unit down.
    setPosition(m_basepos + BLOCK_TRAVEL * animationK());
    setHide(m_tmAnim == tmOpen);
}

void CBlock::enter(IObject& obj, Vec3) {
    // A block that has just been locked again stops characters at once, even while it is still
    // sunk.
    obj.setEnterResult(isPassable() ? e_EnterResult::Through : e_EnterResult::Stop);
}

bool CBlockColor::initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) {
    const std::optional<Color32> color = param.size() >= 2 ? DazudIvuzuz::find(param[1]) : std::nullopt;
    if (color) Tint(node()).set(0, *color);
    return CBlock::initialize(mMap, type, dir, param);
}

}  // namespace brisel
