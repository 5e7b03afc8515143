#pragma once

#include <array>
#include <optional>
#include <vector>

#include "characters/actor/collide_protocol.h"
#include "characters/char_types.h"
#include "characters/model/animation_types.h"
#include "combat/skill_data.h"
#include "core/prelude.h"

namespace engine {
class AnimationState;
}

namespace brisel {

class CChar;
class CCollide;
class CHookSkill;

/// A skill while it runs: a record bound to its user and an aim, with a clock of its own.
class CBattleSkill : public IHaveEnter {
public:
    static constexpr float tmHitStop = 0.1f;
    static constexpr float magHitStop = 0.0f;
    static constexpr float Gravity = 20.0f;
    static constexpr int Result_Finish = 1;
    static constexpr int Result_Continue = 4;

    enum class e_DownMode { None, Drop, Down, DownLoop, GetUp };

    /// Aimed at a point.
    CBattleSkill(CChar& user, const t_SkillSrcData& tSSD, Vec3 posTgt, float magSpd);
    /// Aimed at a character.
    CBattleSkill(CChar& user, const t_SkillSrcData& tSSD, uint64_t uidTarget, int angCorrect, float magSpd);
    /// A link skill: it acts at a fixed point and is never started.
    CBattleSkill(CChar& user, Vec3 pos, int ang, const t_SkillSrcData& tSSD, float magSpd);

    /// Turns the user toward the aim, takes the cost and plays the motion. Negative when the skill cannot run.
    int start();
    /// One step of the time line: 0 while the skill goes on.
    int update(float dt);
    int update() { return update(doHitStop()); }
    /// This frame's share of the skill's clock, which stands still during a hit stop.
    float doHitStop();
    /// Fires the next row when it is due: 0 not due, 1 fired, 2 fired the last, negative for a faulty row.
    int updateHit();
    void playEffect();
    /// The end actions. False for a link skill or a user without a model.
    bool finish();
    /// Ends the skill without its end actions; a user caught in mid-warp only gets its width back.
    void abandon();
    /// Runs the motion and the time line ahead.
    void skip(float time);
    /// Ends the move at a point and ignores the skill's later ground moves.
    void stopToMove(Vec3 pos);

    uint32_t id() const { return m_tSSD.m_id; }
    int priority() const { return m_tSSD.m_combinationPriority; }
    float speed() const { return m_tSSD.m_playSpeed * m_magSpd; }
    Vec3 position() const;
    void setPosition(Vec3 pos);
    Vec3 posTarget() const { return m_posTgt; }
    void setPosTarget(Vec3 pos) { m_posTgt = pos; }
    /// Those already struck by the body, for the next skill; empty unless the record passes them on.
    std::vector<uint64_t> hitobjects() const;
    void setHitobjects(std::vector<uint64_t> uids) { m_lstHitObject = std::move(uids); }
    /// Arms a hit stop at that time of the skill's clock.
    void setHitstoptiming(float timing);

    bool isEnableToCancel() const { return m_tSSD.m_cancel_timing != 0.0f && m_fTime >= m_tSSD.m_cancel_timing; }
    /// Whether a dodge may cut the skill now.
    bool stepcancel() const { return hasFlag(t_SkillSrcData::flgStepCancel) || m_fTime > m_tSSD.m_cancel_timing; }
    bool isSuperArmor() const { return hasFlag(t_SkillSrcData::flgSuperArmor); }
    bool isHooking() const { return static_cast<bool>(m_cHookSkill); }
    bool isMove() const { return m_isWarp || m_tmMove > 0.0f || m_tmEndMove > 0.0f || m_tmEndAnim > 0.0f; }
    /// The user charges through whoever is in the way, striking with its body.
    bool isBreakaway() const { return !isHooking() && m_cHitData && isMove(); }
    bool isLanding() const { return m_isLanding; }

    bool isEnter(Grid g, float height) const override;
    bool isAir() const override;
    bool isAquatic() const override;

    /// The least number of parameters that a row of that kind needs; none for a kind that cannot be fired.
    static std::optional<int> minimumParams(e_HitBoundType kind);

private:
    static constexpr float MOTION_FADE = 0.1f;
    /// A ground search from this far above finds the top of whatever lies below.
    static constexpr float FROM_THE_SKY = 65536.0f;

    /// A row as it fires, placed in the world.
    struct t_Fire {
        const t_SkillHitData& hit;
        const t_HitBound& bound;
        float scale;
        float thickness;
        Vec3 center;
        int angAttack;
    };

    struct HitBoundCB {
        void (CBattleSkill::*hbFunc)(const t_Fire&);
        int szParam;
        bool needsBody;  ///< Works on the user's body, so a link skill passes it over.
    };
    static const std::array<HitBoundCB, static_cast<size_t>(e_HitBoundType::Num)> m_aHitBoundCB;

    CBattleSkill(CChar& user, const t_SkillSrcData& tSSD, float magSpd, bool link);

    bool hasFlag(uint8_t flag) const { return (m_tSSD.m_flag & flag) != 0; }
    int bodyYaw() const;
    CChar* findTarget() const;
    static float modelHeight(const CChar& chr);
    engine::AnimationState* playingState() const;
    void aim();
    bool payCost();
    void startMotion();
    /// The skill's motion in one of its phases, or 0 when it is not a family of motions.
    uint32_t phaseMotion(char phase) const;

    // Phases: battle_skill_phases.cpp
    void updatePhases(float dt);
    void updateRotation(float dt);
    void updateGroundMove(float dt);
    void updateJump();
    void updateFly(float dt);
    void updateClimb(float dt);
    void updateWarp(float dt);
    float vanish();
    float reappear();
    void updateHook();
    void updateHitWindow(float dt);
    void updateDown();
    void updateDownDrop(bool timeToRise);
    void updateDownFall(bool timeToRise);
    void lieOrRise(bool timeToRise);
    void setDownMode(e_DownMode mode, e_Animation animation);
    void countDownToPhase(float& timer, float dt, char phase);
    void abandonMove();
    void move(float dt);
    void checkBodyHit();
    void checkLinkSkill(bool moveEnded);

    // Blows, projectiles and reactions: battle_skill_handlers.cpp
    void strike(const t_Fire& fire, const CCollide& shape);
    void hbAlways(const t_Fire& fire);
    void hbCircle(const t_Fire& fire);
    void hbLine(const t_Fire& fire);
    void hbSector(const t_Fire& fire);
    void hbClippedSector(const t_Fire& fire);
    void hbBoundingBox(const t_Fire& fire);
    void hbMissile(const t_Fire& fire);
    void hbMissileHorizon(const t_Fire& fire);
    void hbMissileHorming(const t_Fire& fire);
    void hbHook(const t_Fire& fire);
    void hbBomb(const t_Fire& fire);
    void hbCollision(const t_Fire& fire);
    void hbSummons(const t_Fire& fire);
    void hbDamageHard(const t_Fire& fire);
    void hbDown(const t_Fire& fire);
    void hbDead(const t_Fire& fire);
    void hbEquipSet(const t_Fire& fire);
    void hbRandomTime(const t_Fire& fire);
    void react(const t_HitBound& bound, e_DownMode mode, e_Animation animation);
    void makeHitObjects();
    bool setHitPartsFlag(const t_HitBound& bound, size_t idx);

    // Movement set-up: battle_skill_moves.cpp
    void hbBreakaway(const t_Fire& fire);
    void hbBreakawayTgt(const t_Fire& fire);
    void hbInertiaTackle(const t_Fire& fire);
    void hbPounce(const t_Fire& fire);
    void hbPounceTgt(const t_Fire& fire);
    void hbTransfer(const t_Fire& fire);
    void hbTransferTgt(const t_Fire& fire);
    void hbRotate(const t_Fire& fire);
    void hbTakeOff(const t_Fire& fire);
    void hbLanding(const t_Fire& fire);
    void hbLandingTgt(const t_Fire& fire);
    void hbTurn(const t_Fire& fire);
    void hbChase(const t_Fire& fire);
    void hbWarp(const t_Fire& fire);
    void holdBodyHit(const t_SkillHitData& hit);
    void setTransfer(const t_HitBound& bound);
    void setTransferTarget(const t_HitBound& bound);
    void setTransferCommon(const t_HitBound& bound, size_t idx);
    void setPounce();
    void setTakeOff(const t_HitBound& bound, uint32_t mLinkSkill);
    void setLanding(const t_HitBound& bound, uint32_t mLinkSkill, e_Animation animation);
    float groundBelow(Vec3 pos) const;
    void setFlyCommon(float spdFly);
    void scheduleLinkSkill(uint32_t mLinkSkill, float time, log::Level whenMissing = log::Level::Error);
    float landingMotionLength();

    const t_SkillSrcData& m_tSSD;
    CChar& m_cUser;
    bool m_bLink;
    bool m_isOver = false;  ///< Finished or abandoned, perhaps from inside its own step.
    float m_magSpd;
    float m_fTime = 0.0f;
    size_t m_idxHitData = 0;
    size_t m_idxEffect = 0;
    uint32_t m_fcAnim = 0;
    float m_tmHitStop = 0.0f;
    float m_tmHitStopTiming = 0.0f;

    uint64_t m_uidTarget = 0;
    int m_angCorrect = 0;
    Vec3 m_pos{0.0f};
    Vec3 m_posTgt{0.0f};

    Quat m_rotBody{1.0f, 0.0f, 0.0f, 0.0f};  ///< Its yaw orients the hit shapes and the moves.
    Quat m_rotStart = m_rotBody;
    Quat m_rotEnd = m_rotBody;
    float m_tmRotate = 0.0f;
    float m_spdRotate = 0.0f;  ///< Seconds that the running rotation takes.

    e_MoveType m_eMoveType = e_MoveType::Run;  ///< `Stop` selects the ground move, `FlyStop` the flight.
    bool m_isWarp = false;
    bool m_isLanding = false;
    bool m_bStopToMove = false;
    Vec3 m_velMove{0.0f};  ///< During a warp: the destination.
    float m_lenMove = 0.0f;
    float m_spdMove = 0.0f;
    float m_tmMove = 0.0f;  ///< Time left; during a warp, time passed.
    float m_tmMoveSrc = 0.0f;
    float m_tmBeginMove = 0.0f;
    float m_tmBeginAnim = 0.0f;
    float m_tmEndMove = 0.0f;
    float m_tmEndAnim = 0.0f;
    float m_v0y = 0.0f;
    float m_yBase = 0.0f;
    float m_tmLinkSkill = 0.0f;
    uint32_t m_mLinkSkill = 0;
    e_DownMode m_eDownMode = e_DownMode::None;
    bool m_isMotionPending = false;  ///< The reaction is asked for, but the model still plays the motion before it.

    const t_SkillHitData* m_cHitData = nullptr;  ///< Held while the user's body strikes what it touches.
    uint32_t m_flgHitParts = ~0u;
    float m_tmHit = 0.0f;
    std::vector<uint64_t> m_lstHitObject;
    Ref<CHookSkill> m_cHookSkill;
};

}  // namespace brisel
