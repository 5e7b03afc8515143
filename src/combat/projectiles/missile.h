#pragma once

#include <vector>

#include "characters/actor/collide_protocol.h"
#include "core/prelude.h"

namespace brisel {

class CChar;
class IEffectOne;
struct t_SkillHitData;

/// A shot that flies straight until a wall, an object, its range or its victims stop it.
class CBattleSkillMissile : public IHaveEnter, public IObject {
public:
    CBattleSkillMissile(uint64_t uid, const t_SkillHitData& tHitData) : m_uid(uid), m_tHitData(tHitData) {}

    /// 0, or -1 for too few parameters or an effect that does not start.
    virtual int initialize(CChar& cUser, Vec3 posStart, int angDir, Vec3 posTgt);
    /// 0 while it flies, 1 once it has ended.
    virtual int update();
    /// Takes its effect away.
    void release();

    uint64_t uid() const { return m_uid; }
    Vec3 position() const { return m_position; }
    e_EnterResult enterResult() const { return m_eEnterResult; }

    bool isEnter(Grid g, float height) const override;
    bool isAir() const override { return true; }
    bool isAquatic() const override { return true; }
    e_ObjectType type() const override { return e_ObjectType::Missile; }
    void setEnterResult(e_EnterResult result) override { m_eEnterResult = result; }
    void setDamageHitData(const t_SkillHitData*) override {}

protected:
    enum Param : size_t { SPEED, RANGE, WIDTH, FIRST_OPTION };

    /// Leaves `posStart` at the row's speed, `elevation` above the heading.
    int launch(CChar& cUser, Vec3 posStart, int angDir, int elevation);
    void advanceTime();
    /// Moves on to a point, striking what lies on the way; answers as `update` does.
    int flyTo(Vec3 next);
    Node* effectNode() const;

    uint64_t m_uid;
    const t_SkillHitData& m_tHitData;
    Vec3 m_position;
    Vec3 m_vVelocity;

private:
    bool isStoppedByObject(Vec3 step);
    void checkLinkSkill(Vec3 pos);

    Ref<CChar> m_cUser;  ///< Once it is gone the missile flies on harmlessly.
    Vec3 m_posStart;
    int m_angDir = 0;
    float m_fMultiHitReduce = 0.0f;
    float m_fWidth = 0.0f;
    float m_fTime = 0.0f;
    float m_fMaxTime = 0.0f;
    std::vector<uint64_t> m_lstHitObject;
    e_EnterResult m_eEnterResult = e_EnterResult::None;
    Ref<IEffectOne> m_iEO;
};

/// A missile that turns toward a character; without one it keeps its course.
class CBattleSkillHorming final : public CBattleSkillMissile {
public:
    CBattleSkillHorming(uint64_t uid, const t_SkillHitData& tHitData, CChar* cTarget);

    int initialize(CChar& cUser, Vec3 posStart, int angDir, Vec3 posTgt) override;
    int update() override;

private:
    Ref<CChar> m_cTarget;
    Quat m_rotation;
    float m_velocity = 0.0f;
    float m_horming = 0.0f;  ///< Share of the remaining turn made in a second.
};

}  // namespace brisel
