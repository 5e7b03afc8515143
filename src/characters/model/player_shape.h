#pragma once

#include "characters/model/char_shape.h"

namespace brisel {

class CHookSkill;

/// The player's model, which also carries the four tools and shows the one that the playing motion needs.
class CPlayerShape : public CCharShape {
public:
    /// `Normal` holds the weapons, `None` nothing.
    enum class e_HandState { Normal, None, Hook, Candle, Shoot, Hammer };

    static constexpr FiveCC mtnHookAtk{"atkH0"};
    static constexpr FiveCC mtnHook{"hook"};
    static constexpr FiveCC mtnShoot{"atkA0"};
    static constexpr FiveCC mtnHammner{"hmmer"};
    static constexpr FiveCC mtnDrink{"drink"};
    static constexpr FiveCC mtnUse{"use"};

    bool isLoaded() const override;
    void affectShape() override;
    void setAnimation(e_Animation eAnimation, float motionSpeed = 1.0f, float crossFade = TABLE_CROSS_FADE,
                      bool bForce = false) override;
    void setMotion(uint32_t fcMotion, float motionSpeed = 1.0f, float crossFade = TABLE_CROSS_FADE,
                   bool bForce = false) override;

    /// It dies with the model at every rebuild.
    CHookSkill* hookskill() const { return m_cHookSkill; }
    e_HandState handState() const { return m_eHandState; }

    void created() override;
    void destroyed() override;

protected:
    bool hasResources() const override;

private:
    struct Tool {
        Resource resource;
        Ref<Node> node;
    };

    bool areToolsLoading() const;
    void bindHook(Node& hook);
    void updateHandState(bool bForce);

    e_HandState m_eHandState = e_HandState::Normal;
    e_HandState m_eOldHandState = e_HandState::Normal;
    std::array<Tool, 4> m_aTool;  ///< candle, hook, bow, hammer
    Ref<CHookSkill> m_cHookSkill;
};

}  // namespace brisel
