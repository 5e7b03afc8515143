#pragma once

#include "characters/actor/char.h"
#include "characters/model/char_shape_data.h"
#include "characters/player/own_ai.h"
#include "characters/player/player_operation.h"
#include "characters/player/player_status.h"

namespace brisel {

class CFollowCamera;
class CHookSkill;
struct t_SkillSrcData;

/// The character that the user controls.
class CPlayer : public CChar {
public:
    static constexpr FiveCC ANIMID_GRAB{"grab"};
    static constexpr FiveCC ANIMID_PUSH{"push"};
    static constexpr FiveCC ANIMID_PULL{"pull"};

    /// How far ahead a stick sets the destination, anew in every frame.
    static constexpr float STEERING_REACH = 8.0f;

    explicit CPlayer(CTaskMgr& mgr, e_ObjectType eType = e_ObjectType::Player);

    void initialize(int area, e_Relation eRelation, uint64_t uid, float x, float z, int angBody) override;
    /// Completes the placement with the saved equipment, hit points and abnormal states. False without own data.
    bool initialize();
    /// Rebuilds status, model and gauges from the current equipment set.
    void updateEquip();
    void update() override;

    /// May a new skill start now?
    bool checkSkill() const;
    /// May a guard or a charge begin or go on?
    bool checkChargeSkill() const;
    /// The next attack of the weapon's chain.
    void doCombinationAttack(Vec3 posTgt);
    /// Faces the point and queues the skill.
    bool useSkill(const t_SkillSrcData& tSSD, Vec3 posTgt, float magSpd = 1.0f);
    using CChar::move;
    /// Runs along `delta`.
    bool move(Vec3 nowpos, Vec3 delta);
    /// Faces along `delta` and sets off that far.
    void headAlong(Vec3 nowpos, Vec3 delta, float distance, e_MoveType eMove);
    /// Dodges along `delta`.
    bool step(Vec3 nowpos, Vec3 delta);
    /// Revives the player in place.
    void resurrection();

    bool isEnter(Grid g, float h) const override;
    e_DamageKind onDamaged(int iPart, float fDamage, float magDmgHd, float magDown) override;
    int onDead(CChar* cAttacker) override;

    /// Null until the first `updateEquip`.
    CPlayerStatus* status() const override { return m_cStatus; }
    CPlayerStatus* playerstatus() const { return m_cStatus; }
    float hp() const override;
    /// Also writes the save record. It does not clamp: the next update does.
    void setHp(float hp) override;
    float maxhp() const override;
    void setMaxhp(float maxhp) override;
    float HPRecovery() const override;
    void setHPRecovery(float recovery) override;

    /// Held while any taker holds it: a lesson, a close look, a talk, an area change. Each gives back only its own.
    bool blockInput() const { return m_holdInput.isHeld(); }
    void setBlockInput(bool block, const engine::Tracked& taker, std::string_view name) {
        m_holdInput.set(block, taker, name);
    }
    bool blockCamera() const { return m_holdCamera.isHeld(); }
    void setBlockCamera(bool block, const engine::Tracked& taker, std::string_view name) {
        m_holdCamera.set(block, taker, name);
    }
    /// Both at once, as most takers want them.
    void setBlockControl(bool block, const engine::Tracked& taker, std::string_view name) {
        setBlockInput(block, taker, name);
        setBlockCamera(block, taker, name);
    }
    const Hold& inputHold() const { return m_holdInput; }
    const Hold& cameraHold() const { return m_holdCamera; }
    /// While more no-operation time than this is left, new skills are refused; 0 refuses none.
    float skillPrecedInputTime() const { return m_tmSkillPrecedInput; }
    void setSkillPrecedInputTime(float time) { m_tmSkillPrecedInput = time; }
    int idxCombinationAttack() const { return m_idxCA; }
    void setIdxCombinationAttack(int index);
    bool haveShield() const { return m_haveShiled; }

    CFollowCamera* camera() const { return m_cCamera; }
    CPlayerOperation& operation() { return m_cOperation; }
    const CPlayerOperation& operation() const { return m_cOperation; }
    COwnAI& ai() { return m_cOwnAI; }
    /// It is made anew whenever the model is rebuilt, and is null before the first build.
    CHookSkill* hookskill() const;
    /// The point one unit ahead.
    Vec3 lookPosition() const;

    uint64_t targetUID() const { return m_cOwnAI.targetUID(); }
    CChar* getTarget() { return m_cOwnAI.getTarget(); }
    CChar* getTargetPosition(Vec3& posTarget) { return m_cOwnAI.getTargetPosition(posTarget); }
    void setTarget(uint64_t uidTarget, engine::Collider* colTarget) { m_cOwnAI.setTarget(uidTarget, colTarget); }
    void clearTarget() { m_cOwnAI.clearTarget(); }

private:
    bool isReadyForSkill() const;
    int chainLength() const;
    float guardFactor(e_ChargeType guard);

    t_CharShape m_tShape;
    Ref<CPlayerStatus> m_cStatus;  ///< owned by the current equipment set
    int m_idxCA = 0;               ///< the next attack of the chain
    float m_tmCA = 0.0f;           ///< seconds since the last one
    bool m_haveShiled = false;
    Hold m_holdInput{"input"};
    Hold m_holdCamera{"camera"};
    float m_tmSkillPrecedInput = 0.0f;
    Ref<CFollowCamera> m_cCamera;
    COwnAI m_cOwnAI{*this};
    CPlayerOperation m_cOperation{*this};
};

}  // namespace brisel
