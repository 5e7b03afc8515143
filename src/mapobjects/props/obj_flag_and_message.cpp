/*
 * Runs a talk from a town record when something walks into the object. enter() feeds the contact
 * to m_talk, tick() learns from it when a talk is due, and speak() shows a message or starts an
 * event scene. A message is left to m_talk, while other kinds are finished by tick() once no scene
 * is running.
 */
#include "mapobjects/props/obj_flag_and_message.h"

#include "characters/monster/npc_status_src_mgr.h"
#include "core/config/layers.h"
#include "core/system/main_system.h"
#include "map/cell_codes.h"
#include "story/scene/event_scene.h"

namespace brisel {
namespace {

bool isEventSceneRunning() {
    // An event load counts as running too, so the talk is not finished before the CEventScene
    // instance exists.
    return CEventScene::Instance() || (CMainSystem::Instance() && CMainSystem::Instance()->isEventLoad());
}

}  // namespace

void CObjFlagAndMessage::created() {
    node().setLayer(e_LayerId::EnterableObject);
}

bool CObjFlagAndMessage::initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) {
    m_mMap = mMap;
    if (type != CellCodes::GRID_TYPE_STATUE0 && type != CellCodes::GRID_TYPE_TREE0) {
        log::error("this type is not support:CObjFlagAndMessage:{}", type);
        return false;
    }
    if (param.size() < 3) {
        log::error("STATUE:CObjFlagAndMessage parameter is too short!!:{}", param.size());
        return false;
    }
    m_dir = dir;
    const MulId id = MulId::Id(param[1], param[2]);
    m_tTown = CNpcStatusSrcMgr::Instance() ? CNpcStatusSrcMgr::Instance()->findTown(id) : nullptr;
    if (!m_tTown) log::error("can't find obj id[npc town]:{}", id);
    return m_tTown != nullptr;
}

void CObjFlagAndMessage::enter(IObject& obj, Vec3 power) {
    // Where m_talk gives no result of its own, the object acts as a solid that others slide along.
    obj.setEnterResult(m_talk.enter(obj, power, node().position(), m_dir, m_tTown).value_or(e_EnterResult::Sliding));
}

void CObjFlagAndMessage::tick() {
    if (m_talk.update()) {
        // Because of the else, a talk that begins in this tick is not tested for its end until the
        // next one.
        speak(*m_talk.talk());
    } else if (m_isWaitingForScene && !isEventSceneRunning()) {
        m_isWaitingForScene = false;
        m_talk.finish();
    }
}

void CObjFlagAndMessage::speak(const t_NpcTalk& talk) {
    if (talk.m_kind == e_NpcTalkKind::Message) return m_talk.showMessage(*this);

    // Set for an unsupported kind too: no scene starts, so a later tick finishes the talk instead
    // of leaving it open.
    m_isWaitingForScene = true;
    if (talk.m_kind != e_NpcTalkKind::Event) {
        log::error("not support:{}", nameOf(talk.m_kind));
    } else if (CMainSystem* system = CMainSystem::Instance()) {
        system->startEventScene(talk.m_mEventID);
    }
}

}  // namespace brisel
