/*
 * Moves a walking player to a marker at once, with no walk, fade or change of map. From CWarp it
 * uses the appear flags and the sound; m_mWarp stays 0, since aim() is not called.
 */
#include "mapobjects/warps/warp_event_pos.h"

#include "characters/player/player.h"
#include "mapobjects/field.h"

namespace brisel {

bool CWarpEventPos::initialize(uint32_t mMap, uint8_t, int dir, ObjectParams param) {
    remember(mMap, dir, param);
    if (param.size() < 2) {
        log::error("warp event pos param is illegal:{}", param.size());
        return false;
    }
    m_place = field::findEventPosition(param[1]);
    if (m_place && param.size() > 2) appearByFlags(2);
    return m_place.has_value();
}

void CWarpEventPos::enter(IObject& obj, Vec3) {
    CPlayer* player = field::asWalkingPlayer(obj);
    if (!m_place || !player) {
        // With a marker, objects stop and characters slide; without one, both slide.
        obj.setEnterResult(m_place && !field::asChar(obj) ? e_EnterResult::Stop : e_EnterResult::Sliding);
    } else if (!player->blockInput()) {
        field::warpTo(*player, *m_place);
        playSound();
    }
}

}  // namespace brisel
