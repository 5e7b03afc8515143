// What a finger that is held still builds up: the shield's guard and the two-handed sword's charge.

#include "characters/model/char_shape.h"
#include "characters/player/player.h"
#include "combat/battle.h"
#include "effects/effect_ids.h"
#include "effects/effect_mgr.h"

namespace brisel {
namespace {

constexpr float SHIELD_RAISED_AFTER = 0.25f;
constexpr float LONGEST_PARRY = 1.0f / 15.0f;
constexpr float CHARGE_CROSS_FADE = 0.25f;

// One step of the sword's charge: the level it leaves, the level it reaches and when.
struct ChargeLevel {
    e_ChargeType from;
    e_ChargeType to;
    float afterShare;  ///< of the `ChargeTime` status
    uint32_t effect;
};

// With a ChargeTime of 2.5 seconds the steps come after 0.65, 1.325, 2.0 and 2.5 seconds. Miss
// starts no row, so an overlong charge stays there until it is cleared.
constexpr ChargeLevel CHARGE_LEVELS[] = {
    {e_ChargeType::ChargeStart, e_ChargeType::ChargeAtkS, 0.26f, c_Effect::ChargeS},
    {e_ChargeType::ChargeAtkS, e_ChargeType::ChargeAtkM, 0.53f, c_Effect::ChargeS},
    {e_ChargeType::ChargeAtkM, e_ChargeType::ChargeAtkL, 0.8f, c_Effect::ChargeL},
    {e_ChargeType::ChargeAtkL, e_ChargeType::Miss, 1.0f, 0},
};

}  // namespace

e_ChargeType CPlayerOperation::chargeType() const {
    return m_eChargeType == e_ChargeType::ParryStart ? e_ChargeType::Parry : m_eChargeType;
}

void CPlayerOperation::updateCharge() {
    const CPlayerStatus* sheet = m_cOwn.status();
    // clearCharge() leaves the timer at -1, which blocks this method until readPress() sets it
    // back to 0.
    if (m_tmCharge < 0.0f || !sheet) return;
    m_tmCharge += deltaTime();

    // A shield decides before the weapon type does. Without a shield, only the two-handed sword
    // charges.
    if (!m_cOwn.haveShield() && sheet->weaponType() != e_WeaponType::TwoHandedSword) {
        m_eChargeType = e_ChargeType::None;
    } else if (!m_cOwn.checkChargeSkill()) {
        clearCharge();
    } else if (m_cOwn.haveShield()) {
        updateGuard();
    } else {
        updateBladeCharge();
    }
}

void CPlayerOperation::updateGuard() {
    // The shown parry lasts at most a fifteenth of a second. A ParryTime of 0.3 gives 0.05
    // seconds; 0.4 would give 0.15 and is cut to about 0.067.
    const float parrySeconds =
        std::min(LONGEST_PARRY, m_cOwn.status()->get(0, e_CharStatus::ParryTime) - SHIELD_RAISED_AFTER);
    // Each call advances one stage at most, so even a long frame passes through Parry before
    // Block. Since chargeType() reports ParryStart as Parry, callers see a parry from the first
    // held frame.
    if (m_eChargeType == e_ChargeType::None) {
        m_eChargeType = e_ChargeType::ParryStart;
        m_cOwn.battle().cancel(true, true);
    } else if (m_eChargeType == e_ChargeType::ParryStart && m_tmCharge >= SHIELD_RAISED_AFTER) {
        m_eChargeType = e_ChargeType::Parry;
        m_cOwn.shape()->setMotion(Sword_Shield, 1.0f, parrySeconds);
    } else if (m_eChargeType == e_ChargeType::Parry && m_tmCharge > SHIELD_RAISED_AFTER + parrySeconds) {
        m_eChargeType = e_ChargeType::Block;
    }
}

void CPlayerOperation::updateBladeCharge() {
    if (m_eChargeType == e_ChargeType::None) {
        m_eChargeType = e_ChargeType::ChargeStart;
        m_cOwn.battle().cancel(true, false);
        m_cOwn.shape()->setMotion(Blade_Charge, 1.0f, CHARGE_CROSS_FADE);
        return;
    }
    // The row is found by the current level, so levels are climbed one per call and none is
    // skipped, each with its own effect.
    const auto next = std::ranges::find(CHARGE_LEVELS, m_eChargeType, &ChargeLevel::from);
    if (next == std::end(CHARGE_LEVELS)) return;
    if (m_tmCharge <= next->afterShare * m_cOwn.status()->get(0, e_CharStatus::ChargeTime)) return;
    m_eChargeType = next->to;
    CEffectMgr* effects = CEffectMgr::Instance();
    if (effects && next->effect != 0) effects->play(next->effect, &m_cOwn);
}

void CPlayerOperation::useChargeAttack(size_t level) {
    // Without the skill nothing happens, and the attack chain keeps its place.
    if (!m_aChargeAttack[level]) return;
    m_cOwn.useSkill(*m_aChargeAttack[level], getNearTargetPosition());
    // The charge has stood for the chain's first attack.
    m_cOwn.setIdxCombinationAttack(1);
}

void CPlayerOperation::clearCharge() {
    CCharShape* shape = m_cOwn.shape();
    // The idle animation is set only for a player at rest, so that this call, which move() makes
    // in every moving frame, does not override a walk, a skill or a forced motion.
    const bool isAtRest = !m_cOwn.battle().current() && !m_cOwn.blockInput() && m_cOwn.isStop() &&
                          !m_cOwn.isNoOperation() && !m_cOwn.isNoMove();
    if (shape && isAtRest && shape->animationId() != e_Animation::Idle) shape->setAnimation(e_Animation::Idle);
    // m_eLastChargeType is left alone on purpose: a drag clears the charge, yet a swipe may still
    // release the remembered level.
    m_tmCharge = -1.0f;
    m_eChargeType = e_ChargeType::None;
}

}  // namespace brisel
