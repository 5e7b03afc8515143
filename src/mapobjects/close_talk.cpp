#include "mapobjects/close_talk.h"

#include "characters/monster/npc_data.h"
#include "characters/monster/npc_status_src_mgr.h"
#include "characters/player/player.h"
#include "core/save/own_data.h"
#include "mapobjects/field.h"
#include "ui/messages/message.h"

namespace brisel {
namespace {

constexpr CloseView TALK_VIEW{.seconds = 0.5f, .pitch = 30.0f, .distance = 8.0f, .light = Vec3(0.0f, 8.0f, -3.0f)};

}  // namespace

e_EnterResult CloseTalk::begin(CPlayer& player, const Vec3& power, const Vec3& speaker, int dir,
                               const t_NpcTalk& talk) {
    // Starting over would take the dimmed lights for the ones to go back to.
    if (m_state != e_State::Idle) return e_EnterResult::Sliding;
    const Vec3 toSpeaker = speaker - player.position();
    if (engine::lengthSquared(toSpeaker) <= engine::lengthSquared(toSpeaker - power)) return e_EnterResult::Sliding;
    // The player gets its body back when a talk ends, and a push away from whoever it overlaps must not start the
    // talk again, and again: after a talk only the player's own step starts one.
    if (m_isOwnStepDue && !player.isMove()) return e_EnterResult::Sliding;
    // One whom another holds, as a block its puller, would be freed of that hold when the talk lets him go.
    if (player.blockInput()) return e_EnterResult::Stop;

    m_isOwnStepDue = false;
    m_tTalk = &talk;
    m_state = e_State::MovingIn;
    m_look.setPlayer(player);
    m_look.hold();
    player.stop(true);
    m_look.lookAt(player.transform(), TALK_VIEW, dir);
    return e_EnterResult::Stop;
}

std::optional<e_EnterResult> CloseTalk::enter(IObject& obj, const Vec3& power, const Vec3& speaker, int dir,
                                              const t_NpcTown* town) {
    CPlayer* player = field::asIdlePlayer(obj);
    if (!player) return e_EnterResult::Stop;
    if (const t_NpcTalk* talk = CNpcStatusSrcMgr::getTalk(town)) return begin(*player, power, speaker, dir, *talk);
    return std::nullopt;
}

bool CloseTalk::update() {
    if (m_state == e_State::Ready) {
        m_state = e_State::Talking;
        return true;
    }
    if (m_state == e_State::MovingIn && m_look.moveIn()) m_state = e_State::Ready;
    return false;
}

void CloseTalk::showMessage(Component& owner) {
    const auto answer = [this, alive = Ref<Component>(&owner)](CMessageBox::e_Kind eKind, int) {
        return !alive || dlMB(eKind);
    };
    if (!CMessageBox::create(CMessage::npc->text(m_tTalk->m_mEventID), CMessageBox::e_Type::Ok, 0, answer)) finish();
}

bool CloseTalk::dlMB(CMessageBox::e_Kind eKind) {
    if (eKind == CMessageBox::e_Kind::Cancel) {
        if (m_isLitWhileKept) m_look.restoreLights();
        return false;
    }
    const uint16_t flag = m_tTalk ? m_tTalk->m_idxSetFlag : 0;
    finish();
    if (COwnData* own = COwnData::Instance()) {
        if (flag != 0) own->setFlag(flag);
        own->calcTreasureLevel(true);
    }
    return true;
}

void CloseTalk::finish() {
    m_isOwnStepDue = true;
    m_state = e_State::Idle;
    m_tTalk = nullptr;
    m_look.finish();
}

}  // namespace brisel
