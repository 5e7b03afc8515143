#pragma once

#include "effects/emitter_hold.h"
#include "effects/model/model_effect_data.h"

namespace engine {
class AnimationState;
class Animator;
class Material;
}  // namespace engine

namespace brisel {

/// A playing copy of an effect's model. Without an animator it neither follows its bone nor ends by itself.
/// It is the emitter of its linked effect.
class CModelEffectOne final : public Component, public IEffectOne, public IEffectEmitter {
public:
    /// Goes to the emitter's bone and starts the clip.
    void initialize(const ModelEffectLook& look, IEffectEmitter* emitter);
    void linkEffect(uint32_t mLink, e_AttributeKind eAttr);
    void bindTransform(const Node* trans);
    /// Ends the linked effect and the clip, and lets go of the emitter.
    void stop();

    uint32_t id() const override { return m_look.m_mId; }
    void release() override;
    bool isLoop() const override;
    bool isActive() const override { return node().isActive(); }
    bool isReleased() const override;
    Node* transform() override { return &node(); }

    uint32_t animationId() const override { return m_emitter.animationId(); }
    Node* getTransform(uint32_t) override { return &node(); }
    bool bindable() const { return true; }

    uint32_t meshId() const { return m_look.m_mMesh; }
    Vec3 offset() const { return m_look.m_offset; }
    engine::Animator* anim() const { return m_animation; }
    engine::AnimationState* animState() const { return m_animState; }

    void created() override;
    void tick() override;
    void destroyed() override { m_emitter.reset(); }

private:
    void startClip();
    bool hasPlayedOut() const;
    void setColor(const Color& color);
    void updateMaterialAnimaton();
    void updateTransform();

    ModelEffectLook m_look;
    Ref<Node> m_bindTransform;
    Ref<engine::Animator> m_animation;
    Ref<engine::AnimationState> m_animState;
    Ref<engine::AnimationState> m_bindAnimState;  ///< what the emitter's character was playing at the start
    std::vector<std::shared_ptr<engine::Material>> m_aMaterial;
    Ref<IEffectOne> m_ieoLink;
    EmitterHold m_emitter;
};

}  // namespace brisel
