#pragma once

#include "characters/actor/collide_protocol.h"
#include "core/prelude.h"

namespace brisel {

class CChar;
class CModelEffectOne;
struct t_SkillHitData;

/// Lies where it was set until its fuse has burnt down.
class CBattleSkillBomb final : public IObject {
public:
    CBattleSkillBomb(uint64_t uid, const t_SkillHitData& tHitData) : m_uid(uid), m_tHitData(tHitData) {}

    /// 0, or -1 without its model effect and -2 when that does not start.
    int initialize(CChar& cUser, Vec3 posStart);
    /// 0 while it burns, 1 once it has exploded.
    int update();
    /// Hands its model back.
    void release();

    uint64_t uid() const { return m_uid; }

    e_ObjectType type() const override { return e_ObjectType::Bomb; }
    void setEnterResult(e_EnterResult) override {}
    void setDamageHitData(const t_SkillHitData*) override {}

private:
    void explode(Vec3 center);

    uint64_t m_uid;
    const t_SkillHitData& m_tHitData;
    Ref<CChar> m_cUser;
    Vec3 m_posStart;
    float m_radius = 0.0f;
    float m_fTime = 0.0f;  ///< What is left of the fuse.
    Ref<CModelEffectOne> m_cMEO;
};

}  // namespace brisel
