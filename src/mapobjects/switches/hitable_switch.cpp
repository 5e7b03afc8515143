/*
 * Lets blows and the hook work a crystal. hit() and enter() decide whether a strike counts and
 * pass it to the virtual struck(), where the classes differ: turn the flag over, start a
 * countdown, or reset the area and move the player. For the first two the flag is the only record
 * of the state, and updateState() derives the colour from it.
 */
#include "mapobjects/switches/hitable_switch.h"

#include <algorithm>

#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "combat/hook_skill.h"
#include "map/area/area.h"
#include "map/area/area_mesh.h"
#include "mapobjects/field.h"

namespace brisel {
namespace {

constexpr Color32 CRYSTAL_ON{50, 100, 255, 255};
constexpr Color32 CRYSTAL_OFF{32, 32, 32, 255};
/// Long enough for a skill of several hits to count once.
constexpr float TOGGLE_GUARD_SECONDS = 0.5f;

}  // namespace

bool CHitableSwitch::initialize(uint32_t mMap, uint8_t, int, ObjectParams param) {
    return setUp(mMap, param, 2);
}

bool CHitableSwitch::setUp(uint32_t mMap, ObjectParams param, int idxAppear) {
    m_mMap = mMap;
    m_isUsable = std::ssize(param) >= idxAppear;
    if (!m_isUsable) return false;
    m_idxFlag = param[1];
    m_ao = AppearableObject(node(), param, idxAppear);
    updateState();
    return true;
}

void CHitableSwitch::updateState() {
    if (!isGimmickActive()) return;
    m_tint.set(0, field::checkFlag(m_idxFlag) ? CRYSTAL_ON : CRYSTAL_OFF);
    m_ao.update();
}

void CHitableSwitch::tick() {
    m_tmHit = std::max(m_tmHit - deltaTime(), 0.0f);
}

// m_tmHit is started only by the base struck(), so a timed switch accepts each blow and begins its
// time anew.
void CHitableSwitch::hit(CChar* chr, const CCollide& collide, const t_SkillHitData&) {
    if (m_isUsable && m_tmHit <= 0.0f && field::isStruck(node(), collide)) struck(chr);
}

void CHitableSwitch::enter(IObject& obj, Vec3) {
    const auto* hook = dynamic_cast<const CHookSkill*>(&obj);
    // The hook is not a character, so the current player stands in as the striker; CResetSwitch
    // needs one to move.
    if (m_isUsable && hook && hook->isShooting()) struck(currentPlayer());
    obj.setEnterResult(e_EnterResult::Sliding);
}

void CHitableSwitch::struck(CChar*) {
    field::setFlag(m_idxFlag, !field::checkFlag(m_idxFlag));
    // Has to follow setFlag(), because the colour is read back from the flag.
    updateState();
    m_tmHit = TOGGLE_GUARD_SECONDS;
}

bool CHitableSwitchTime::initialize(uint32_t mMap, uint8_t, int, ObjectParams param) {
    if (!setUp(mMap, param, 3)) return false;
    m_tmLock = param[2];
    return true;
}

void CHitableSwitchTime::tick() {
    CHitableSwitch::tick();
    // Written before the time is lowered, so a fresh blow gets its full time. With 3 seconds and
    // frames of 0.5, six ticks write true and the seventh writes false.
    if (m_isUsable) field::setFlag(m_idxFlag, m_time > 0.0f);
    m_time = std::max(m_time - deltaTime(), 0.0f);
    updateState();
}

bool CResetSwitch::initialize(uint32_t mMap, uint8_t, int, ObjectParams param) {
    m_mMap = mMap;
    if (param.size() < 2) {
        log::error("warp event pos param is illegal:{}", param.size());
        return false;
    }
    const std::optional<t_RegistPosition> place = field::findEventPosition(param[1]);
    // setUp() is not used here, so m_isUsable is decided by the marker alone.
    if (place) m_place = *place;
    // Without its place a blow would send the player to nowhere, so such a switch stays dead.
    return m_isUsable = place.has_value();
}

void CResetSwitch::struck(CChar* chr) {
    CPlayer* player = chr ? field::asPlayer(*chr) : nullptr;
    // A second hit of the same swing finds the player already on its way.
    if (!player || player->blockInput()) return;
    // Without an area or its mesh nothing is reset, but the player is still moved.
    if (const CArea* area = field::currentArea(); area && area->areamesh()) {
        for (IMapObject* object : area->areamesh()->mapObjects()) object->reset();
    }
    field::warpTo(*player, m_place);
}

}  // namespace brisel
