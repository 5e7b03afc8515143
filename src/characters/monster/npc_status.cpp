/*
 * Grows a monster's record to its level and keeps count of the damage it takes. `initialize` fills
 * a base sheet, and `copy` turns it into the live one that hits and magic effects change, so the
 * base remains for the next `copy`. Every part has one set of values for being whole and one for
 * being broken, and the part's broken flag decides which is read. `damaged` reports a break but
 * leaves the flag to the caller, who sets it through `setBrokenPart`.
 */
#include "characters/monster/npc_status.h"

#include <cmath>

#include "characters/char_types.h"
#include "characters/monster/npc_status_src_mgr.h"
#include "combat/magic/magic_effect_buffer.h"

namespace brisel {
namespace {

// Compounds per level: level 0 gives a factor of 1, level 1 gives 1.27 and level 3 about 2.05.
constexpr float GROWTH_PER_LEVEL = 1.27f;

float& valueOf(CNpcStatus::Values& values, e_CharStatus status) {
    return values[static_cast<size_t>(status)];
}

bool checkStatus(e_CharStatus status) {
    if (status < e_CharStatus::Num) return true;
    log::error("char status id is illegal:{}", static_cast<int>(status));
    return false;
}

/// Drains a gauge. When it runs out it refills, larger than before.
bool overflows(CCharStatus::t_RateHp& gauge, float amount) {
    // With 20 left of 100 and a `mag` of 1.5, an amount of 30 overflows, and the gauge starts
    // again at 150 of 150. The surplus of 10 is dropped. Reaching exactly 0 is not an overflow
    // yet.
    gauge.now -= amount;
    if (gauge.now >= 0.0f) return false;
    gauge.now = gauge.max *= gauge.mag;
    return true;
}

}  // namespace

// The search leaves out the first factor, which belongs to no element. Among equals the earliest
// wins: factors 9, 0, 2, 2 give the kind with index 2. If none of the others is above 0 the answer
// is `None`.
e_AttributeKind strongestAttribute(const t_NpcSrcDataOne& record) {
    const auto& factors = record.m_aAtkAttr;
    const auto strongest = std::max_element(factors.begin() + 1, factors.end());
    return *strongest > 0.0f ? static_cast<e_AttributeKind>(strongest - factors.begin()) : e_AttributeKind::None;
}

int CNpcStatus::initialize(uint32_t mNpcId, uint16_t lvl) {
    m_mNpcId = mNpcId;
    m_lvl = lvl;
    const CNpcStatusSrcMgr* table = CNpcStatusSrcMgr::Instance();
    m_cNSDO = table ? table->find(mNpcId) : nullptr;
    if (!m_cNSDO) {
        log::error("can't find npc status:{}", MulId(mNpcId));
        return -1;
    }
    // The shape may be missing; `shapeParts` then answers an empty span, so both cases end in the
    // same error.
    m_tShape = table->findShape(m_cNSDO->m_mShapeId);
    if (shapeParts().empty()) {
        log::error("npc status part num is illegal:{}", MulId(mNpcId));
        return -2;
    }
    m_radius = m_tShape->m_gridR;
    // Both sheets need their size before the first `setBase`, which checks the part against the
    // size of the live one.
    m_aStatus = m_aBaseStatus = std::vector<t_NpcStatus>(shapeParts().size());

    const float growth = std::pow(GROWTH_PER_LEVEL, static_cast<float>(lvl));
    m_fNowHP = m_fMaxHP = growth * m_cNSDO->m_hpBase;
    setBase(0, e_CharStatus::MaxHP, m_fMaxHP);
    setAttack(growth);
    setParts();
    // These are multipliers, and the sheets start out filled with 0, so each has to be put at 1 to
    // have no effect.
    for (const auto neutral : {e_CharStatus::MoveSpeed, e_CharStatus::DamageMag, e_CharStatus::DamagedMag}) {
        setBase(0, neutral, 1.0f);
    }
    initializeDmgHd(m_cNSDO->m_rateDmgHd, m_cNSDO->m_magDmgHd);
    initializeDown(m_cNSDO->m_rateDown, m_cNSDO->m_magDown);
    // Everything so far went into the base sheet. Until this copy, `get` would read zeros.
    copy();
    return 0;
}

// Attack grows with the level, while the range of the roll comes from the record unchanged. A
// growth of 2, a base of 50 and a factor of 0.5 give 50. The rates are addressed by counting on
// from `AtkRateNone`, so their order in the enum must match `s_aAttackMaxStatus`.
void CNpcStatus::setAttack(float growth) {
    for (size_t attribute = 0; attribute < s_aAttackMaxStatus.size(); ++attribute) {
        const auto rate = static_cast<e_CharStatus>(static_cast<size_t>(e_CharStatus::AtkRateNone) + attribute);
        setBase(0, s_aAttackMaxStatus[attribute], growth * m_cNSDO->m_atk.m_base * m_cNSDO->m_aAtkAttr[attribute]);
        setBase(0, rate, m_cNSDO->m_atk.m_range);
    }
    for (const e_CharStatus weapon : s_aWeaponAtkMagStatus) setBase(0, weapon, 1.0f);
    setBase(0, e_CharStatus::CriticalRate, m_cNSDO->m_criticalRate);
    setAttribute(strongestAttribute(*m_cNSDO));
}

// Runs after the maximum hit points are known, since a part's own are a share of them: 0.25 of
// 2000 is 500. A part without a positive share gets the full amount. Part 0 keeps the monster's
// own `MaxHP` whatever its share. Defence is taken from the record without growth.
void CNpcStatus::setParts() {
    for (int index = 0; index < partNum(); ++index) {
        const t_NpcShapePart& record = shapeParts()[index];
        t_NpcStatus& part = m_aBaseStatus[index];
        setStatusFromDefParam(part.m_aAlive, m_cNSDO->m_def, record.m_paramAlive);
        setStatusFromDefParam(part.m_aDestruct, m_cNSDO->m_def, record.m_paramDestruct);
        part.m_fHP = record.m_hpDestructK > 0.0f ? m_fMaxHP * record.m_hpDestructK : m_fMaxHP;
        if (index > 0) setBase(index, e_CharStatus::MaxHP, part.m_fHP);
    }
}

void CNpcStatus::setStatusFromDefParam(Values& aStatus, float def, const t_NpcDefParameter& tParam) {
    for (size_t attribute = 0; attribute < s_aDefenceStatus.size(); ++attribute) {
        valueOf(aStatus, s_aDefenceStatus[attribute]) = tParam.m_aDefAttr[attribute] * def;
    }
    // No weapon, the hook and the bow share one status, in which the bow's entry stays.
    for (size_t weapon = 0; weapon < s_aWeaponDefMagStatus.size(); ++weapon) {
        valueOf(aStatus, s_aWeaponDefMagStatus[weapon]) = tParam.m_aDefWeapon[weapon];
    }
    valueOf(aStatus, e_CharStatus::DownMag) = tParam.m_magDown;
    valueOf(aStatus, e_CharStatus::DmgHdMag) = tParam.m_magDmgHd;
}

// The outcomes are tested by gravity, and the first that applies ends the call. A hit that breaks
// a part therefore drains neither gauge, and one that knocks the monster down leaves the last
// gauge alone. A break is reported on each hit until `setBrokenPart` has been called.
e_DamageKind CNpcStatus::damaged(int iPart, float fDamage, float fDown, float fDamageHard) {
    m_fNowHP -= fDamage;
    if (m_fNowHP < 0.0f) return e_DamageKind::Dead;
    addPartHP(iPart, -fDamage);
    if (isBroken(iPart) && !checkBrokenFlag(iPart)) return e_DamageKind::Broken;
    if (overflows(m_downHp, fDamage * fDown)) return e_DamageKind::Down;
    if (overflows(m_dmgHdHp, fDamage * fDamageHard)) return e_DamageKind::Hard;
    return e_DamageKind::None;
}

// Works on the live values in place, so a second pass builds on the results of the first. Call
// `copy` beforehand to start from the base.
void CNpcStatus::affectMagicEffect(const CMagicEffectBuffer& cBuffer) {
    for (t_NpcStatus& part : m_aStatus) {
        for (const t_AffectTable& row : s_aAffectTable) {
            for (Values* values : {&part.m_aDestruct, &part.m_aAlive}) {
                valueOf(*values, row.eChar) = cBuffer.calc(valueOf(*values, row.eChar), row.eMagic);
            }
        }
    }
}

void CNpcStatus::setBase(int iPart, e_CharStatus eStatus, float fValue) {
    if (!checkPart(iPart) || !checkStatus(eStatus)) return;
    valueOf(m_aBaseStatus[iPart].m_aAlive, eStatus) = fValue;
    valueOf(m_aBaseStatus[iPart].m_aDestruct, eStatus) = fValue;
}

// The flag decides, not the hit points: between the break and `setBrokenPart` the values of the
// whole part still count. An illegal part answers -1 and an illegal status -2.
float CNpcStatus::read(const std::vector<t_NpcStatus>& parts, int iPart, e_CharStatus eStatus) const {
    if (!checkPart(iPart)) return -1.0f;
    if (!checkStatus(eStatus)) return -2.0f;
    const Values& values = checkBrokenFlag(iPart) ? parts[iPart].m_aDestruct : parts[iPart].m_aAlive;
    return values[static_cast<size_t>(eStatus)];
}

void CNpcStatus::setPartHP(int iPart, float fValue) {
    if (checkPart(iPart)) m_aStatus[iPart].m_fHP = fValue;
}

float CNpcStatus::getPartHP(int iPart) const {
    return checkPart(iPart) ? m_aStatus[iPart].m_fHP : 0.0f;
}

// A part that is used up is stored as -1, so 30 less 50 gives -1, and so does 30 less 30. A part
// at exactly 0 is left alone, which also covers the 0 that `getPartHP` answers for an illegal
// index.
void CNpcStatus::addPartHP(int iPart, float fAdd) {
    const float hp = getPartHP(iPart);
    if (hp != 0.0f) setPartHP(iPart, hp + fAdd > 0.0f ? hp + fAdd : -1.0f);
}

std::span<const t_NpcShapePart> CNpcStatus::shapeParts() const {
    return m_tShape ? m_tShape->m_aShapePart : std::span<const t_NpcShapePart>();
}

bool CNpcStatus::checkPart(int iPart) const {
    if (iPart >= 0 && iPart < partNum()) return true;
    log::error("npc status part is illegal:{}", iPart);
    return false;
}

}  // namespace brisel
