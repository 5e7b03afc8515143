#pragma once

#include <cstdint>
#include <vector>

#include "characters/status/status_kinds.h"
#include "core/prelude.h"
#include "core/records/mul_id.h"
#include "core/records/record.h"

namespace brisel {

/// Whom a hit may strike, seen from its user. `Another` is everybody but the player.
enum class e_TargetType : uint8_t { Self, Friend, Enemy, All, Another, Num };
BRISEL_ENUM_NAMES(e_TargetType, Self, Friend, Enemy, All, Another);

/// Chooses the damage formula.
enum class e_DamageType : int8_t { None, Normal, Attribute, Hammer, Bomb, Trap, HealHP, HealMP, TimeUp = 15 };
BRISEL_ENUM_NAMES(e_DamageType, None, Normal, Attribute, Hammer, Bomb, Trap, HealHP, HealMP, TimeUp);

/// How each struck target uses up a check's multi-hit value: `Reduce` multiplies it, `Pears` takes one off.
enum class e_MultiHitType : int8_t { None, Reduce, Pears, Range };
BRISEL_ENUM_NAMES(e_MultiHitType, None, Reduce, Pears, Range);

/// What a row of a skill's time line does. docs/content/skills.md lists the parameters of each kind.
enum class e_HitBoundType : int8_t {
    Always,
    Circle,
    Line,
    Sector,
    ClippedSector,
    BoundingBox,
    Missile,
    MissileHorizon,
    MissileHorming,
    Hook,
    Bomb,
    Breakaway,
    BreakawayTgt,
    InertiaTackle,
    Pounce,
    PounceTgt,
    Transfer,
    TransferTgt,
    Rotate,
    Collision,
    Summons,
    DamageHard,
    Down,
    Dead,
    EquipSet,
    TakeOff,
    Landing,
    LandingTgt,
    Turn,
    Chase,
    Warp,
    Trap,
    RandomTime,
    Num
};
BRISEL_ENUM_NAMES(e_HitBoundType, Always, Circle, Line, Sector, ClippedSector, BoundingBox, Missile, MissileHorizon,
                  MissileHorming, Hook, Bomb, Breakaway, BreakawayTgt, InertiaTackle, Pounce, PounceTgt, Transfer,
                  TransferTgt, Rotate, Collision, Summons, DamageHard, Down, Dead, EquipSet, TakeOff, Landing,
                  LandingTgt, Turn, Chase, Warp, Trap, RandomTime);

/// Bits of the flag word of a damage result.
struct e_DamageFlag {
    static constexpr uint16_t Mask = 0x1F;
    static constexpr uint16_t NoKnockback = 0x20;
    static constexpr uint16_t Critical = 0x40;
    static constexpr uint16_t KindMask = 0x700;  ///< Holds the e_DamageKind.
};

/// The skills and effects that the code itself names.
struct SkillConst {
    static constexpr uint32_t Down = MulId::Id(0, 255, 10010);
    static constexpr uint32_t DamageHard = MulId::Id(0, 255, 10020);
    static constexpr uint32_t Dead = MulId::Id(0, 255, 10030);
    static constexpr uint32_t Drop = MulId::Id(0, 255, 10100);
    static constexpr uint32_t Parry = MulId::Id(0, 3, 100);
    static constexpr uint32_t ChargeAtk0 = MulId::Id(0, 4, 100);
    static constexpr uint32_t ChargeAtk1 = MulId::Id(0, 4, 110);
    static constexpr uint32_t ChargeAtk2 = MulId::Id(0, 4, 120);

    // Bases of consecutive skills: one per equipment set, one per level of a tool.
    static constexpr uint32_t EquipChange = MulId::Id(0, 255, 0);
    static constexpr uint32_t PotionSkill = MulId::Id(0, 27, 0);
    static constexpr uint32_t HookSkill = MulId::Id(0, 28, 0);
    static constexpr uint32_t BombSkill = MulId::Id(0, 29, 0);
    static constexpr uint32_t CandleSkill = MulId::Id(0, 30, 0);
    static constexpr uint32_t BowSkill = MulId::Id(0, 31, 0);
    static constexpr uint32_t HammerSkill = MulId::Id(0, 32, 0);

    static constexpr uint32_t BombEffect = MulId::Id(5, 1, 30);
    static constexpr uint32_t Landing = MulId::Id(4, 0, 30001);
};

/// The kind of a hit, where it lies relative to its user, and the kind's parameters.
struct t_HitBound : Record<t_HitBound> {
    e_HitBoundType m_eType = e_HitBoundType::Always;
    int16_t m_angle = 0;  ///< Added to the user's yaw.
    Vec3 m_offset{0.0f};
    float m_thickness = 0.0f;  ///< Half the height of a flat shape.
    std::vector<float> m_aParam;

    /// The parameter at `index`, or `fallback` for an optional one that is left out.
    float param(size_t index, float fallback = 0.0f) const { return hasParam(index) ? m_aParam[index] : fallback; }
    bool hasParam(size_t index) const { return index < m_aParam.size(); }

    void fields(auto& io) {
        io.value("m_eType", m_eType);
        io.value("m_angle", m_angle);
        io.value("m_offset", m_offset);
        io.value("m_thickness", m_thickness);
        io.list("m_aParam", m_aParam, COUNT_8);
    }
};

/// One timed row of a skill: a blow, a projectile, a movement or a reaction.
struct t_SkillHitData : Record<t_SkillHitData> {
    float m_timing = 0.0f;
    float m_hitstoptiming = 0.0f;  ///< Above 0: a connecting hit freezes its user briefly at this skill time.
    e_TargetType m_eTargetType = e_TargetType::Self;
    e_DamageType m_eDamageType = e_DamageType::None;
    uint8_t m_uFlag = 0;
    MulId m_mHitEffect;  ///< 0 plays nothing, 1 the struck character's own hit effect.
    float m_fAtkK = 0.0f;
    float m_fAtkF = 0.0f;
    float m_fDmgHdMag = 0.0f;
    float m_fDownMag = 0.0f;
    e_AttributeKind m_eAttrKind = e_AttributeKind::None;
    e_MultiHitType m_eMultiHitType = e_MultiHitType::None;
    float m_fMultiHitReduce = 0.0f;
    float m_fKnockbackPower = 0.0f;
    MulId m_mSkillLinkId;  ///< Started, detached, where the hit lands.
    MulId m_mAbnormalEffectId;
    MulId m_missileEffectId;  ///< The projectile's look; for `Summons` the monster.
    t_HitBound m_tHitBound;

    void fields(auto& io) {
        io.value("m_timing", m_timing);
        io.value("m_hitstoptiming", m_hitstoptiming);
        io.value("m_eTargetType", m_eTargetType);
        io.value("m_eDamageType", m_eDamageType);
        io.value("m_uFlag", m_uFlag);
        io.value("m_mHitEffect", m_mHitEffect);
        io.value("m_fAtkK", m_fAtkK);
        io.value("m_fAtkF", m_fAtkF);
        io.value("m_fDmgHdMag", m_fDmgHdMag);
        io.value("m_fDownMag", m_fDownMag);
        io.value("m_eAttrKind", m_eAttrKind);
        io.value("m_eMultiHitType", m_eMultiHitType);
        io.value("m_fMultiHitReduce", m_fMultiHitReduce);
        io.value("m_fKnockbackPower", m_fKnockbackPower);
        io.value("m_mSkillLinkId", m_mSkillLinkId);
        io.value("m_mAbnormalEffectId", m_mAbnormalEffectId);
        io.value("m_missileEffectId", m_missileEffectId);
        io.value("m_tHitBound", m_tHitBound);
    }
};

/// One timed effect of a skill.
struct t_EffectData : Record<t_EffectData> {
    MulId m_mEffect;
    float m_timing = 0.0f;

    void fields(auto& io) {
        io.value("m_mEffect", m_mEffect);
        io.value("m_timing", m_timing);
    }
};

/// Anything a character does in combat: a motion with a time line of hits and one of effects.
struct t_SkillSrcData : Record<t_SkillSrcData> {
    static constexpr uint8_t flgInheirtHitObjects = 1;  ///< The next skill spares those that this one's body struck.
    static constexpr uint8_t flgStepCancel = 2;         ///< A dodge may cut it at any time.
    static constexpr uint8_t flgSuperArmor = 4;

    MulId m_id;
    MulId m_commentId;
    MulId m_iconId;
    int16_t m_mp = 0;
    uint16_t m_angLast = 0;  ///< Added to the user's facing at the end.
    FiveCC m_mAnimId;
    float m_playSpeed = 0.0f;
    float m_length = 0.0f;
    float m_tmAngleCorrect = 0.0f;  ///< Seconds that the turn toward the aim takes.
    float m_recast = 0.0f;
    uint8_t m_flag = 0;
    int8_t m_combinationPriority = 0;  ///< Negative: takes over as soon as the running skill allows it.
    float m_cancel_timing = 0.0f;      ///< From here on a waiting skill may take over; 0 is never.
    MulId m_mDmgHdSkillId;
    MulId m_mDownSkillId;
    std::vector<t_SkillHitData> m_aHitData;
    std::vector<t_EffectData> m_aEffectData;

    void fields(auto& io) {
        io.value("m_id", m_id);
        io.value("m_commentId", m_commentId);
        io.value("m_iconId", m_iconId);
        io.value("m_mp", m_mp);
        io.value("m_angLast", m_angLast);
        io.value("m_mAnimId", m_mAnimId);
        io.value("m_playSpeed", m_playSpeed);
        io.value("m_length", m_length);
        io.value("m_tmAngleCorrect", m_tmAngleCorrect);
        io.value("m_recast", m_recast);
        io.value("m_flag", m_flag);
        io.value("m_combinationPriority", m_combinationPriority);
        io.value("m_cancel_timing", m_cancel_timing);
        io.value("m_mDmgHdSkillId", m_mDmgHdSkillId);
        io.value("m_mDownSkillId", m_mDownSkillId);
        io.list("m_aHitData", m_aHitData, COUNT_8);
        io.list("m_aEffectData", m_aEffectData, COUNT_8);
    }
};

/// The skill table file.
struct t_SkillSrcDataHeader : Record<t_SkillSrcDataHeader> {
    std::vector<t_SkillSrcData> m_aData;

    void fields(auto& io) { io.list("m_aData", m_aData, COUNT_16); }
};

}  // namespace brisel
