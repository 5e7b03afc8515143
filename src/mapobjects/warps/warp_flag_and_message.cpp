/*
 * Puts a talk in front of a door. enter() offers the contact to m_talk first and falls back to
 * CWarp when that gives no result; tick() serves whichever of the two is running.
 */
#include "mapobjects/warps/warp_flag_and_message.h"

#include "characters/monster/npc_status_src_mgr.h"

namespace brisel {

bool CWarpFlagAndMessage::initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) {
    // Must come first, as target() is 0 until the warp is aimed.
    CWarp::initialize(mMap, type, dir, param);
    m_tTown = CNpcStatusSrcMgr::Instance() ? CNpcStatusSrcMgr::Instance()->findTown(target()) : nullptr;
    if (!m_tTown) log::error("can't find warp of door[town]:{}", MulId(target()));
    return m_tTown != nullptr;
}

void CWarpFlagAndMessage::enter(IObject& obj, Vec3 power) {
    if (const auto result = m_talk.enter(obj, power, node().position(), m_dir, m_tTown)) {
        obj.setEnterResult(*result);
    } else {
        CWarp::enter(obj, power);
    }
}

void CWarpFlagAndMessage::tick() {
    // A running talk holds back CWarp::tick(), and with it the camera and the change of map.
    if (!m_talk.talk()) {
        CWarp::tick();
    } else if (m_talk.update()) {
        m_talk.showMessage(*this);
    }
}

}  // namespace brisel
