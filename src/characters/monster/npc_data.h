#pragma once

#include <array>
#include <vector>

#include "characters/model/char_shape_data.h"
#include "core/records/record.h"

namespace brisel {

/// When an entry of a skill table may be chosen. `HP_LowerEqual` and `HP_Equal` are not supported.
enum class e_AiSkillCondition : int8_t {
    Always,
    HP_Lower,
    HP_LowerEqual,
    HP_Equal,
    HP_Greater,
    Destruct,
    Alive,
    EnemyNum,
    ChildNum,
    Num
};
BRISEL_ENUM_NAMES(e_AiSkillCondition, Always, HP_Lower, HP_LowerEqual, HP_Equal, HP_Greater, Destruct, Alive, EnemyNum,
                  ChildNum, Num);

/// What talking to a town person does.
enum class e_NpcTalkKind : int8_t { Message, Event, Guild, Shop };
BRISEL_ENUM_NAMES(e_NpcTalkKind, Message, Event, Guild, Shop);

/// Bits of a monster's `m_flag`.
struct t_NpcFlag {
    static constexpr uint16_t MoveKind_Mask = 3;
    static constexpr uint16_t MoveKind_Normal = 0;
    static constexpr uint16_t MoveKind_Inertia = 1;
    static constexpr uint16_t MoveKind_EvilEye = 2;
    static constexpr uint16_t Aquatic = 8;
    static constexpr uint16_t SuperArmor = 16;
    static constexpr uint16_t Lockable = 32;
    static constexpr uint16_t NoPush = 64;
    static constexpr uint16_t NoSheer = 128;
};

struct t_AiSkill : Record<t_AiSkill> {
    MulId m_mId;
    int32_t m_angCorrect = 0;  ///< How far the skill may turn toward its target.
    float m_rate = 0.0f;       ///< The chance that it is used.

    void fields(auto& io) {
        io.value("m_mId", m_mId);
        io.value("m_angCorrect", m_angCorrect);
        io.value("m_rate", m_rate);
    }
};

/// One choice of a monster: skills used in a row, and where the player has to stand for them.
struct t_AiUseSkill : Record<t_AiUseSkill> {
    std::vector<t_AiSkill> m_aSkill;
    e_AiSkillCondition m_eCondition = e_AiSkillCondition::Always;
    int32_t m_conditionParam = 0;
    float m_interval = 0.0f;
    int16_t m_angle = 0;      ///< Degrees from the monster's facing to the middle of the sweep.
    float m_cosSweep = 0.0f;  ///< Cosine of half the sweep.
    float m_rangeMin = 0.0f;
    float m_rangeMax = 0.0f;
    float m_rate = 0.0f;  ///< Weight among the entries that fit.

    void fields(auto& io) {
        io.list("m_aSkill", m_aSkill, COUNT_8);
        io.value("m_eCondition", m_eCondition);
        io.value("m_conditionParam", m_conditionParam);
        io.value("m_interval", m_interval);
        io.value("m_angle", m_angle);
        io.value("m_cosSweep", m_cosSweep);
        io.value("m_rangeMin", m_rangeMin);
        io.value("m_rangeMax", m_rangeMax);
        io.value("m_rate", m_rate);
    }
};

/// A monster's skill table.
struct t_AiUseSkills : Record<t_AiUseSkills> {
    std::vector<t_AiUseSkill> m_aUseSkill;

    void fields(auto& io) { io.list("m_aUseSkill", m_aUseSkill, COUNT_8); }
};

struct t_NpcAttackParam : Record<t_NpcAttackParam> {
    float m_base = 0.0f;
    float m_range = 0.0f;  ///< The low end of the attack roll, as a fraction of the attack.

    void fields(auto& io) {
        io.value("m_base", m_base);
        io.value("m_range", m_range);
    }
};

/// One kind of monster, at level 0.
struct t_NpcSrcDataOne : Record<t_NpcSrcDataOne> {
    MulId m_mId;
    MulId m_mName;
    MulId m_mShapeId;
    uint16_t m_flag = 0;
    MulId m_mBreakaway;                ///< The skill whose first hit is dealt on contact.
    std::array<float, 18> m_aSpeed{};  ///< By e_MoveType, then the three turn times in flight.
    float m_hateRange = 0.0f;
    float m_expMag = 0.0f;
    float m_hpBase = 0.0f;
    t_NpcAttackParam m_atk;
    std::array<float, 6> m_aAtkAttr{};
    float m_criticalRate = 0.0f;
    float m_def = 0.0f;
    float m_rateDmgHd = 0.0f;  ///< Size of the flinch gauge, as a fraction of the hit points.
    float m_magDmgHd = 0.0f;   ///< Its growth at each refill.
    float m_tmDmgHd = 0.0f;
    MulId m_mDmgHdSkill;
    float m_rateDown = 0.0f;  ///< The same two for the knock-down gauge.
    float m_magDown = 0.0f;
    MulId m_mDownSkill;
    float m_tmDown = 0.0f;
    float m_magDownTime = 0.0f;
    float m_rageRate = 0.0f;
    float m_rageTime = 0.0f;
    float m_rageHp = 0.0f;
    t_AiUseSkill m_rageSkill;
    std::vector<t_AiUseSkills> m_aLandSkill;
    std::vector<t_AiUseSkills> m_aFlySkill;

    void fields(auto& io) {
        io.value("m_mId", m_mId);
        io.value("m_mName", m_mName);
        io.value("m_mShapeId", m_mShapeId);
        io.value("m_flag", m_flag);
        io.value("m_mBreakaway", m_mBreakaway);
        io.value("m_aSpeed", m_aSpeed);
        io.value("m_hateRange", m_hateRange);
        io.value("m_expMag", m_expMag);
        io.value("m_hpBase", m_hpBase);
        io.value("m_atk", m_atk);
        io.value("m_aAtkAttr", m_aAtkAttr);
        io.value("m_criticalRate", m_criticalRate);
        io.value("m_def", m_def);
        io.value("m_rateDmgHd", m_rateDmgHd);
        io.value("m_magDmgHd", m_magDmgHd);
        io.value("m_tmDmgHd", m_tmDmgHd);
        io.value("m_mDmgHdSkill", m_mDmgHdSkill);
        io.value("m_rateDown", m_rateDown);
        io.value("m_magDown", m_magDown);
        io.value("m_mDownSkill", m_mDownSkill);
        io.value("m_tmDown", m_tmDown);
        io.value("m_magDownTime", m_magDownTime);
        io.value("m_rageRate", m_rageRate);
        io.value("m_rageTime", m_rageTime);
        io.value("m_rageHp", m_rageHp);
        io.value("m_rageSkill", m_rageSkill);
        io.list("m_aLandSkill", m_aLandSkill, COUNT_8.atMost(16));
        io.list("m_aFlySkill", m_aFlySkill, COUNT_8.atMost(16));
    }
};

/// The defence of a body part, whole or broken.
struct t_NpcDefParameter : Record<t_NpcDefParameter> {
    float m_magDmgHd = 0.0f;
    float m_magDown = 0.0f;
    std::array<float, 6> m_aDefAttr{};    ///< By e_AttributeKind, times the monster's `m_def`.
    std::array<float, 9> m_aDefWeapon{};  ///< By e_WeaponType.

    void fields(auto& io) {
        io.value("m_magDmgHd", m_magDmgHd);
        io.value("m_magDown", m_magDown);
        io.value("m_aDefAttr", m_aDefAttr);
        io.value("m_aDefWeapon", m_aDefWeapon);
    }
};

/// One body part: its looks and defence before and after it breaks, and the bones where it can be struck.
struct t_NpcShapePart : Record<t_NpcShapePart> {
    float m_hpDestructK = 0.0f;    ///< Its share of the hit points; 0 or less is all of them.
    uint16_t m_flgColDisable = 0;  ///< Bit j: bone j can no longer be struck once the part is broken.
    MulId m_mAlive;
    FiveCC m_fcAlive;
    MulId m_mDestruct;
    FiveCC m_fcDestruct;
    t_NpcDefParameter m_paramAlive;
    t_NpcDefParameter m_paramDestruct;
    std::vector<FiveCC> m_aBone;  ///< None: every collider of the model.

    void fields(auto& io) {
        io.value("m_hpDestructK", m_hpDestructK);
        io.value("m_flgColDisable", m_flgColDisable);
        io.value("m_mAlive", m_mAlive);
        io.value("m_fcAlive", m_fcAlive);
        io.value("m_mDestruct", m_mDestruct);
        io.value("m_fcDestruct", m_fcDestruct);
        io.value("m_paramAlive", m_paramAlive);
        io.value("m_paramDestruct", m_paramDestruct);
        io.list("m_aBone", m_aBone, COUNT_8);
    }
};

/// The model of a monster or town person.
struct t_NpcShape : Record<t_NpcShape> {
    MulId m_mId;
    MulId m_mHierarchy;
    MulId m_mMotionList;
    float m_scale = 0.0f;
    float m_gridR = 0.0f;
    std::array<uint32_t, 4> m_colors{};
    MulId m_mDamagedAudioClip;
    MulId m_mDeadAudioClip;
    std::vector<t_AccesoryId> m_aAccesorys;
    std::vector<t_NpcShapePart> m_aShapePart;

    void fields(auto& io) {
        io.value("m_mId", m_mId);
        io.value("m_mHierarchy", m_mHierarchy);
        io.value("m_mMotionList", m_mMotionList);
        io.value("m_scale", m_scale);
        io.value("m_gridR", m_gridR);
        io.value("m_colors", m_colors);
        io.value("m_mDamagedAudioClip", m_mDamagedAudioClip);
        io.value("m_mDeadAudioClip", m_mDeadAudioClip);
        io.list("m_aAccesorys", m_aAccesorys, COUNT_8.atMost(4));
        io.list("m_aShapePart", m_aShapePart, COUNT_8.atMost(16));
    }
};

/// One thing a town person may say, and the flags that must hold for it.
struct t_NpcTalk : Record<t_NpcTalk> {
    e_NpcTalkKind m_kind = e_NpcTalkKind::Message;
    std::vector<uint16_t> m_idxFlags;
    uint16_t m_idxSetFlag = 0;
    MulId m_mEventID;  ///< A message, an event scene or a shop, by kind.
    MulId m_mReward;

    void fields(auto& io) {
        io.value("m_kind", m_kind);
        io.list("m_idxFlags", m_idxFlags, COUNT_8);
        io.value("m_idxSetFlag", m_idxSetFlag);
        io.value("m_mEventID", m_mEventID);
        io.value("m_mReward", m_mReward);
    }
};

/// A town person.
struct t_NpcTown : Record<t_NpcTown> {
    MulId m_mId;
    MulId m_mName;
    MulId m_mShapeId;
    std::vector<uint16_t> m_idxFlags;  ///< All must hold for the person to appear.
    std::vector<t_NpcTalk> m_aTalk;    ///< The first that applies is used.

    void fields(auto& io) {
        io.value("m_mId", m_mId);
        io.value("m_mName", m_mName);
        io.value("m_mShapeId", m_mShapeId);
        io.list("m_idxFlags", m_idxFlags, COUNT_8);
        io.list("m_aTalk", m_aTalk, COUNT_8);
    }
};

/// The file of monsters, town people and their models.
struct t_NpcSrcDataHeader : Record<t_NpcSrcDataHeader> {
    uint32_t m_uMagicNo = 0xFEED0033;
    std::vector<t_NpcSrcDataOne> m_aData;
    std::vector<t_NpcTown> m_aTown;
    std::vector<t_NpcShape> m_aShape;

    void fields(auto& io) {
        io.value("m_uMagicNo", m_uMagicNo);
        io.list("m_aData", m_aData, COUNT_16);
        io.list("m_aTown", m_aTown, COUNT_16);
        io.list("m_aShape", m_aShape, COUNT_16);
    }
};

}  // namespace brisel
