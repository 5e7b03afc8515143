/*
 * Moves bridges between a sunken and a raised height, or shows and hides them by flags. In the
 * moving ones, updateOpenClose() advances the state from isLocked(), and place() then turns the
 * animation's progress into a height, so that order matters. Stepping on a sinking bridge starts a
 * timer, which its own lock rule reads.
 */
#include "mapobjects/floors/bridges.h"

#include "core/config/layers.h"
#include "core/maths/grid.h"
#include "core/save/flag.h"
#include "engine/scene/values.h"
#include "map/cell_codes.h"
#include "mapobjects/field.h"
#include "mapobjects/warps/warp.h"

namespace brisel {
namespace {

constexpr float FLOAT_DEPTH = 8.0f;
constexpr float SINK_DEPTH = 3.0f;
/// The countdown of a sinking bridge starts here, since 0 means untouched.
constexpr float JUST_STEPPED_ON = 0.1f;

constexpr float ISLAND_RISE_SECONDS = 3.0f;
// Laid out like a float bridge's own parameters: the flag stands at index 2, where
// firstFlagParam() looks for it.
constexpr uint16_t _paramFloat[] = {0, 0, t_Flag::Kind_Story | 49};
constexpr uint16_t _paramWarp[] = {0, 0, 0, 6};

}  // namespace

bool CFloatBridge::initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) {
    COpenCloseObject::initialize(mMap, type, dir, param);
    // Virtual, so the island can answer with the height it was placed at instead of a level.
    m_basey = raisedHeight();
    m_eState = isLocked() ? e_State::Close : e_State::Open;
    place();
    return true;
}

float CFloatBridge::raisedHeight() const {
    return static_cast<float>(levelParam()) * Grid::SIZE;
}

void CFloatBridge::tick() {
    updateOpenClose();
    place();
}

void CFloatBridge::place() {
    // The ground carries only in the Open state, not while the bridge is still moving.
    setGroundEnabled(m_eState == e_State::Open);
    setHide(m_tmAnim == 0.0f);
    // Halfway through the animation the bridge is 4 below its raised height, half of FLOAT_DEPTH.
    setHeight(engine::lerp(m_basey - FLOAT_DEPTH, m_basey, animationK()));
}

void CFloatBridge::enter(IObject& obj, Vec3) {
    if (field::asChar(obj)) obj.setEnterResult(isPassable() ? e_EnterResult::Through : e_EnterResult::Stop);
}

bool CZuvavozurFloatBridge::initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams) {
    // Set ahead of the base setup, so that the island's slower rise is in place from the start.
    tmOpen = ISLAND_RISE_SECONDS;
    CFloatBridge::initialize(mMap, type, dir, _paramFloat);
    CWarp* entrance = node().componentInTree<CWarp>();
    return entrance && entrance->initialize(mMap, CellCodes::GRID_TYPE_DUNGEON, dir, _paramWarp);
}

void CSinkBridge::readValues(const engine::Values& values) {
    COpenCloseObject::readValues(values);
    values.read("tmSink", tmSink);
    values.read("tmInterval", tmInterval);
}

bool CSinkBridge::initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) {
    COpenCloseObject::initialize(mMap, type, dir, param);
    if (param.size() > 2) tmSink = param[2];
    if (param.size() > 3) tmInterval = param[3];
    place();
    return true;
}

void CSinkBridge::enter(IObject& obj, Vec3) {
    if (!field::asChar(obj)) return;
    // Only the first step starts the timer; further steps while it runs do not put off the
    // sinking.
    if (isPassable() && m_tmSink == 0.0f) m_tmSink = JUST_STEPPED_ON;
    obj.setEnterResult(e_EnterResult::Through);
}

void CSinkBridge::tick() {
    updateOpenClose();
    const bool isUp = m_eState == e_State::Open;
    setGroundEnabled(isUp);
    if (m_tmSink > 0.0f && (isUp || tmInterval > 0.0f)) m_tmSink += deltaTime();
    // With tmSink 1 and tmInterval 4 the bridge locks once the timer passes 1 and is released once
    // it passes 5. With tmInterval 0 the timer halts when the bridge leaves Open, and only
    // onActive() resets it.
    if (!isUp && tmInterval > 0.0f && m_tmSink > tmInterval + tmSink) m_tmSink = 0.0f;
    place();
}

void CSinkBridge::place() {
    setHeight(static_cast<float>(levelParam()) * Grid::SIZE + engine::lerp(-SINK_DEPTH, 0.0f, animationK()));
}

void CBridge::created() {
    node().setLayer(e_LayerId::EnterableObject);
}

bool CBridge::initialize(uint32_t mMap, uint8_t, int, ObjectParams param) {
    m_mMap = mMap;
    m_ao = AppearableObject(node(), param, 1);
    // Updated at once, so the bridge matches its flags before the first tick.
    m_ao.update();
    return true;
}

void CBridge::tick() {
    if (isGimmickActive()) m_ao.update();
}

}  // namespace brisel
