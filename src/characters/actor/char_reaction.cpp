// What a hit looks like: effect, numbers, reaction and knockback.

#include "characters/actor/char.h"
#include "characters/model/char_shape.h"
#include "combat/battle.h"
#include "combat/skill_data.h"
#include "core/maths/angle.h"
#include "core/system/main.h"
#include "effects/effect_ids.h"
#include "effects/effect_mgr.h"
#include "items/field/pop_disp.h"
#include "screens/hud/win_target.h"

namespace brisel {
namespace {

/// As a hit's effect: the struck character's own.
constexpr uint32_t OWN_HIT_EFFECT = 1;
constexpr float NUMBERS_ABOVE_HIT = 1.5f;
constexpr float PARRY_INVINCIBLE_SECONDS = 1.0f;
// Applies to hits without the NoKnockback flag, even where magic has brought their power down to
// nothing.
constexpr float WEAKEST_KNOCKBACK = 0.1f;
// Lengthens the time without movement, not the slide itself.
constexpr float DEAD_KNOCKBACK_SECONDS = 2.0f;

// Reads back the kind that damaged() merged into the flags.
e_DamageKind kindOf(const CChar::t_Damage& damage) {
    return static_cast<e_DamageKind>(damage.uFlag & e_DamageFlag::KindMask);
}

bool isCriticalHit(const CChar::t_Damage& damage) {
    return (damage.uFlag & e_DamageFlag::Critical) != 0;
}

bool causesReaction(e_DamageType eType) {
    return eType != e_DamageType::None && eType != e_DamageType::HealHP && eType != e_DamageType::HealMP;
}

}  // namespace

// Expects m_tDamage to be complete, kind included, and health already changed. Effect and numbers
// come first, so that they appear even if the character is then removed.
int CChar::damageProcess(CChar* cAttacker, const t_SkillHitData& tHitData, Vec3 posHit, Vec3 posAtk) {
    const e_AttributeKind eAttribute = cAttacker ? cAttacker->attribute() : e_AttributeKind::None;
    if (isDead()) dead();
    playHitEffect(tHitData, posHit, eAttribute);
    showDamageNumbers(posHit);
    // The hit can wake a spawn group that does away with this very monster.
    if (isTerminate()) return 0;

    const bool reacts = causesReaction(tHitData.m_eDamageType);
    // The kind counts for types that cause a reaction; a parry holds its ground even if the hit
    // has power.
    const bool standsFast =
        (m_tDamage.uFlag & e_DamageFlag::NoKnockback) != 0 || (reacts && kindOf(m_tDamage) == e_DamageKind::Parry);
    if (reacts) react(tHitData, posHit);
    // Has to follow react(), whose stop() sets origin and destination to the same point and would
    // wipe out the slide. A falling character is left out, because knockback() would replace its
    // drop movement.
    if (!standsFast && !isDrop()) knockAway(cAttacker, tHitData, posAtk);
    return 0;
}

// A parry or block replaces the hit's own effect. An effect number of 0 plays nothing.
void CChar::playHitEffect(const t_SkillHitData& tHitData, Vec3 posHit, e_AttributeKind eAttribute) {
    const auto play = [&](uint32_t mEffect) {
        CEffectMgr* effects = CEffectMgr::Instance();
        if (effects && mEffect != 0) effects->play(mEffect, posHit, eAttribute);
    };
    if (kindOf(m_tDamage) == e_DamageKind::Parry) {
        play(c_Effect::Parry);
    } else if (kindOf(m_tDamage) == e_DamageKind::Block) {
        play(c_Effect::Block);
    } else if (tHitData.m_mHitEffect != OWN_HIT_EFFECT) {
        play(tHitData.m_mHitEffect);
    } else {
        const uint32_t own = !m_cShape ? 0 : isCriticalHit(m_tDamage) ? m_cShape->criticalhitid() : m_cShape->hitid();
        play(c_Effect::Hit);
        // The general hit effect plays each time, while the character's own one is held back until
        // m_tmDamagedSE has run down, so that rapid hits don't pile it up.
        if (m_tmDamagedSE > 0.0f) return;
        m_tmDamagedSE = DAMAGED_SE_INTERVAL;
        play(own);
    }
}

void CChar::showDamageNumbers(Vec3 posHit) {
    CPopDisp* display = CPopDisp::Instance();
    if (!display) return;
    const Vec3 pos = posHit + display->axisY() * NUMBERS_ABOVE_HIT;
    for (const e_AttributeKind eAttribute : ALL_ATTRIBUTES) {
        const float amount = m_tDamage.damages[static_cast<size_t>(eAttribute)];
        // Each attribute gets its own number, raised to at least 1. Two amounts of 0.4 therefore
        // show as two ones, although the total taken is 1.
        if (amount > 0.0f)
            display->damagePop(pos, m_cShape, std::max(amount, 1.0f), eAttribute, isCriticalHit(m_tDamage));
    }
}

// Turns the kind of damage into a skill that the struck character performs on itself. A skill
// number of 0, from the kind or from the character's data, means that none is started.
void CChar::react(const t_SkillHitData& tHitData, Vec3 posHit) {
    uint32_t mSkill = 0;
    float stunSeconds = 0.0f;
    Vec3 posTarget = m_posNow;
    switch (kindOf(m_tDamage)) {
    case e_DamageKind::Broken:
    case e_DamageKind::Hard:
        mSkill = m_mDmgHdSkill;
        stunSeconds = m_tmDmgHd;
        break;
    case e_DamageKind::Down:
        mSkill = m_mDownSkill;
        stunSeconds = m_tmDownNow + m_tmFallOver + m_tmGetUp;
        // Changed after the stun time is taken, so it affects the next fall. With m_tmDownNow at 3
        // and m_tmDownMag at 0.5, successive falls lie for 3, 1.5 and 0.75 seconds, each plus
        // falling over and getting up.
        m_tmDownNow *= m_tmDownMag;
        break;
    case e_DamageKind::Dead:
        mSkill = m_mDeadSkill;
        stunSeconds = m_tmDead;
        break;
    case e_DamageKind::Parry:
        mSkill = m_mParrySkill;
        // The parry skill is aimed at the point of impact, the others at the character's own
        // position. Its stun time stays 0.
        posTarget = posHit;
        setInvincible(PARRY_INVINCIBLE_SECONDS);
        break;
    default: break;
    }

    if (mSkill != 0) {
        // The running skill is cancelled before the reaction starts, or it would be the reaction
        // that gets cancelled. stop() is told to leave the animation alone, since the skill
        // follows at once.
        m_cBattle->cancel(true, false);
        setStun(stunSeconds);
        stop(m_posNow, angle(), 0.0f, false);
        m_cBattle->useSkill(mSkill, posTarget, 1.0f);
    } else if (tHitData.m_eDamageType == e_DamageType::Normal && m_cShape) {
        m_cShape->setAnimation(e_Animation::Damage, 1.0f, TABLE_CROSS_FADE, true);
    }
    showInTargetWindow();
}

void CChar::showInTargetWindow() {
    const CMain* scene = CMain::Instance();
    if (CWinTarget* window = scene ? scene->winTarget() : nullptr) window->setTarget(this);
}

// Pushes away from posAtk along the ground; a difference in height between the two adds nothing to
// the distance.
void CChar::knockAway(const CChar* cAttacker, const t_SkillHitData& tHitData, Vec3 posAtk) {
    float power = tHitData.m_fKnockbackPower;
    if (cAttacker) power = cAttacker->magic().calc(power, e_MagicEffect::PushPower);
    power = std::max(power, WEAKEST_KNOCKBACK);

    const Vec3 posTo = m_posNow + engine::normalized(engine::flattened(m_posNow - posAtk)) * power;
    // The slide lasts at least m_tmDmgHd, so a short push is stretched over that time and moves
    // more slowly than KNOCKBACK_SPEED.
    const float slideSeconds = std::max(m_tmDmgHd, distance(posTo, m_posNow) / KNOCKBACK_SPEED);
    // Walking stays blocked for at least the whole slide, as a new moveTo() would overwrite its
    // origin and destination.
    setNoMove(std::max(power / KNOCKBACK_SPEED + (isDead() ? DEAD_KNOCKBACK_SECONDS : 0.0f), slideSeconds));
    knockback(posTo, m_posNow, m_toQuatBody, slideSeconds);
}

void CChar::knockback(Vec3 posTo, Vec3 posFrom, Quat qtBody, float fTime) {
    m_posTo = posTo;
    m_posFrom = posFrom;
    // Equal start and target rotations keep a timed turn that is still running from moving the
    // body during the slide.
    m_toQuatBody = m_frQuatBody = qtBody;
    turnNode(qtBody);
    m_speed = 0.0f;
    m_eMoveType = e_MoveType::Knockback;
    m_bMove = false;
    m_kbAngle = Angle::InitLerpFactor();
    m_kbTime = fTime;
    // The share of the way already covered. updateKnockback() moves by the growth of this share,
    // so it must start at 0.
    m_kbK = 0.0f;
}

}  // namespace brisel
