#pragma once

#include "characters/actor/collide_protocol.h"
#include "core/prelude.h"

namespace brisel {

class CChar;

/// The answer of the last object that the hook's head touched.
enum class e_HookResult { None, Stop, Draw, Hook };

/// The hook shot: sits on the tool's model, flies its "chain" node out and pulls the user to anchors.
class CHookSkill : public Component, public IObject {
public:
    enum class e_State { None, Stop, Shoot, Draw, Hook };

    void initialize(CChar* chr);
    void shoot(float length, float spd, Quat rot);
    /// Pulls the head back, and frees the user from a shot, a draw or a pull.
    void cancel();

    // What a touched object may answer.
    void setHookResult(Vec3 pos);
    void setStopResult();
    void setDrawResult(Node& drawn);

    e_ObjectType type() const override { return e_ObjectType::Hook; }
    void setEnterResult(e_EnterResult result) override;
    void setDamageHitData(const t_SkillHitData*) override {}

    bool isShooting() const { return m_eState == e_State::Shoot; }
    bool isDrawing() const { return m_eState == e_State::Draw; }
    bool isHooking() const { return m_eState == e_State::Hook; }
    /// The user's height when the shot was fired.
    float chrHeight() const { return m_chrHeight; }
    Vec3 position() const;
    Vec3 oldPosition() const { return m_oldPosition; }
    CChar* chr() const;

    void created() override;
    void tick() override;
    void lateTick() override;
    void deactivated() override;

private:
    void fly();
    bool isOpen(Vec3 pos) const;
    /// Asks the objects around the head; false when the flight ends there.
    bool probe(Vec3 pos, Vec3 step);

    e_State m_eState = e_State::None;
    e_HookResult m_resHook = e_HookResult::None;
    Ref<Node> m_transform;  ///< The head.
    Ref<Node> m_rope;  ///< One unit long; it is stretched from the tool to the head.
    Ref<Node> m_trTgt;
    Vec3 m_localPosition{0.0f};
    Vec3 m_oldPosition{0.0f};
    float m_tmShot = 0.0f;
    float m_chrHeight = 0.0f;
    Vec3 m_vecShot{0.0f};
    Ref<CChar> m_chr;
};

}  // namespace brisel
