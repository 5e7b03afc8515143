// Reading presses, drags, releases and taps.

#include "characters/model/char_shape.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "characters/town/npc_town.h"
#include "combat/battle.h"
#include "combat/hook_skill.h"
#include "core/input/input.h"
#include "core/maths/angle.h"
#include "core/util/brisel_utility.h"
#include "engine/physics/collider.h"
#include "screens/hud/win_main.h"

namespace brisel {
namespace {

/// How near a person must be for a tap on it, and for a tap elsewhere, to start a talk.
constexpr float TOUCHED_TALK_RANGE = 4.5f;
constexpr float NEARBY_TALK_RANGE = 4.0f;
/// An attack aims at a monster within this range by itself.
constexpr float AUTO_AIM_RANGE = 3.0f;

// Compares squares, which spares the root; a character exactly at the range is outside.
bool isWithin(const CChar& own, const CChar& other, float range) {
    return engine::lengthSquared(other.position() - own.position()) < range * range;
}

bool mayTalkTo(const CChar& own, const CChar& other, float range) {
    return other.type() == e_ObjectType::Town && isWithin(own, other, range) && !own.battle().isActive();
}

}  // namespace

void CPlayerOperation::input() {
    CInput* touches = CInput::Instance();
    if (!CCharMgr::Instance() || !touches) return;
    // Runs before the sticks are read, so a press that has reached 0.25 seconds locks its
    // character before a release in the same frame can clear the role.
    lockPressedCharacter();

    // Mend: the charge and the age of its last level count once a frame, however many fingers rest or move. Counted
    // for each finger, two resting fingers raised the guard and wound up the sword twice as fast.
    bool isCharged = false;
    bool isAged = false;
    for (CStick& stick : touches->sticks()) {
        if (stick.isUnused() || stick.isUseWindow()) continue;
        switch (stick.state()) {
        case e_StickState::Press: readPress(stick); break;
        case e_StickState::On:
            // The exchange returns the old value, so the first resting finger of the frame gets
            // through and later ones do not.
            if (!std::exchange(isCharged, true)) readHold();
            break;
        case e_StickState::OnMove:
            if (!std::exchange(isAged, true)) ageLastCharge();
            readDrag(stick);
            break;
        case e_StickState::ReleaseMove:
            // The level is aged before the release is judged, so this last frame counts towards
            // the time limit of the swipe.
            if (!std::exchange(isAged, true)) ageLastCharge();
            [[fallthrough]];
        case e_StickState::Release: readRelease(stick); break;
        case e_StickState::Off: break;
        }
    }
}

void CPlayerOperation::lockPressedCharacter() {
    if (m_uidTouchTarget == 0 || !m_stkTarget || m_stkTarget->inputTime() < tmChangeLock) return;
    // The target is handed over before the pressed character is forgotten. With the uid at 0 the
    // lock is not repeated in the next frame.
    m_cOwn.setTarget(m_uidTouchTarget, m_colTouchTarget);
    m_uidTouchTarget = 0;
    m_colTouchTarget.reset();
    m_stkTarget = nullptr;
}

void CPlayerOperation::readPress(CStick& stick) {
    // The newest finger takes over: earlier fingers lose their roles, and a charge that was
    // blocked by a negative timer may begin again.
    clearStickRoles();
    m_eLastChargeType = e_ChargeType::None;
    m_tmLastCharge = m_tmCharge = 0.0f;
    // A press during a hook is spent on cancelling it and gets no role. A busy hook implies that
    // hookskill() is not null.
    if (isHookBusy()) {
        m_cOwn.hookskill()->cancel();
        return;
    }

    // The edge band is tested first, so a touch there turns the player even when a character is
    // drawn beneath it.
    if (isTurnInputArea(stick.screenPos())) {
        m_stkTurn = &stick;
    } else if (engine::Collider* collider =
                   BriselUtility::getCollider(stick.touchPos(), e_Layer::NpcSheer | e_Layer::NpcNoSheer)) {
        pressOnCollider(stick, *collider);
    } else {
        m_stkMove = &stick;
        m_uidTouchTarget = 0;
    }
    if (m_cWinMain) m_cWinMain->setTouch(Vec3(stick.screenPos(), 0.0f), WinColor::white);
}

void CPlayerOperation::pressOnCollider(CStick& stick, engine::Collider& collider) {
    // The shape is sought at the root, since the collider may sit on a node deeper in the
    // character.
    const CCharShape* shape = collider.node().root().component<CCharShape>();
    m_uidTouchTarget = shape ? shape->uid() : 0;
    m_colTouchTarget = shape ? &collider : nullptr;
    if (!shape) return;
    // The finger gets no move role yet. If it starts to drag, readDrag() makes it the move stick
    // and forgets the character, so that neither lock nor tap follows.
    m_stkTarget = &stick;
    m_posTouchTarget = collider.bounds().center();
    m_cOwn.setAngle(Angle::Atan(m_posTouchTarget - m_cOwn.position()));
}

void CPlayerOperation::readHold() {
    // At exactly 0 the charge has not begun, and a refusal merely postpones it while the finger
    // rests. Once the timer runs, updateCharge() treats a refusal as final until the next press.
    if (m_stkTurn || (m_tmCharge == 0.0f && !m_cOwn.checkChargeSkill())) return;
    updateCharge();
    // This comparison relies on the order of the values in e_ChargeType; moving one changes which
    // levels are remembered.
    if (m_eChargeType >= e_ChargeType::ChargeAtkS) {
        m_eLastChargeType = m_eChargeType;
        m_tmLastCharge = 0.0f;
    }
}

void CPlayerOperation::readDrag(CStick& stick) {
    if (!m_stkMove && !m_stkTurn) {
        m_stkMove = &stick;
        m_uidTouchTarget = 0;
    }
    clearCharge();
}

void CPlayerOperation::ageLastCharge() {
    if (m_eLastChargeType != e_ChargeType::None) m_tmLastCharge += deltaTime();
}

void CPlayerOperation::readRelease(CStick& stick) {
    // A release while control is withheld has no effect beyond clearing roles and charge, so an
    // old touch cannot act later.
    if (m_cOwn.isNoOperation() || m_cOwn.blockCamera() || m_cOwn.blockInput()) {
        clearStickRoles();
        clearCharge();
        return;
    }
    if (m_stkTurn) return;

    // A flick is the dodge's business.
    if (!isFlick(stick)) actOnRelease(stick);
    // Must follow actOnRelease(), which chooses the attack by the charge that is cleared here.
    if (isCharge()) clearCharge();
    if (&stick == m_stkTarget && (stick.state() == e_StickState::ReleaseMove || stick.isUseUser()))
        m_uidTouchTarget = 0;
    clearStickRoles();
}

void CPlayerOperation::actOnRelease(const CStick& stick) {
    // A charge held to ChargeAtkM, then swiped over 7.5 mm and let go within 0.3 seconds of
    // moving, is restored here, although the drag had cleared it.
    if (m_eLastChargeType != e_ChargeType::None && m_tmLastCharge < tmStickMoveStep && isSwipe(stick)) {
        m_eChargeType = std::exchange(m_eLastChargeType, e_ChargeType::None);
        // Turning comes before the attack, because without a target nearby the attack aims at the
        // point ahead of the player.
        m_cOwn.setAngle(Angle::Atan(inputDelta(true)));
    }
    switch (m_eChargeType) {
    case e_ChargeType::None:
    case e_ChargeType::ParryStart:
    case e_ChargeType::ChargeStart:
        // A guard or charge that has barely begun still counts as a tap: 0.1 seconds acts, 0.25
        // does nothing.
        if (stick.inputTime() < tmChangeLock && !stick.isUseUser()) resolveTap();
        break;
    case e_ChargeType::ChargeAtkS:
    // Holding too long falls back to the same attack as the first level.
    case e_ChargeType::Miss: useChargeAttack(0); break;
    case e_ChargeType::ChargeAtkM: useChargeAttack(1); break;
    case e_ChargeType::ChargeAtkL: useChargeAttack(2); break;
    case e_ChargeType::Parry:
    case e_ChargeType::Block:
        if (!m_cOwn.isDown()) m_cOwn.setAnimation(e_Animation::Idle);
        break;
    case e_ChargeType::ChargeNone: break;
    }
}

CChar* CPlayerOperation::touchedCharacter() const {
    const CCharMgr* registry = CCharMgr::Instance();
    // The character is looked up anew by uid, so one that has left the registry gives null instead
    // of a stale pointer.
    return registry && m_uidTouchTarget != 0 ? registry->find(m_uidTouchTarget) : nullptr;
}

void CPlayerOperation::resolveTap() {
    if (CChar* touched = touchedCharacter()) {
        if (touched->type() == e_ObjectType::Npc) return m_cOwn.doCombinationAttack(m_posTouchTarget);
        if (mayTalkTo(m_cOwn, *touched, TOUCHED_TALK_RANGE)) return talkTo(*touched);
    }
    Vec3 posNearest;
    CChar* nearest = m_cOwn.ai().searchNearNpc(posNearest);
    if (nearest && mayTalkTo(m_cOwn, *nearest, NEARBY_TALK_RANGE)) return talkTo(*nearest);
    m_cOwn.doCombinationAttack(nearest && isWithin(m_cOwn, *nearest, AUTO_AIM_RANGE) ? posNearest
                                                                                     : m_cOwn.lookPosition());
}

void CPlayerOperation::talkTo(CChar& chr) {
    if (auto* person = dynamic_cast<CNpcTown*>(&chr)) person->talk(m_cOwn);
}

Vec3 CPlayerOperation::getNearTargetPosition() const {
    if (const CChar* touched = touchedCharacter(); touched && touched->type() == e_ObjectType::Npc)
        return m_posTouchTarget;
    Vec3 posNearest;
    const CChar* nearest = m_cOwn.ai().searchNearNpc(posNearest);
    // The type is tested here so that a charge attack does not aim at a townsperson who happens to
    // be nearest.
    const bool aims = nearest && nearest->type() == e_ObjectType::Npc && isWithin(m_cOwn, *nearest, AUTO_AIM_RANGE);
    return aims ? posNearest : m_cOwn.lookPosition();
}

}  // namespace brisel
