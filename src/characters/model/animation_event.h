#pragma once

#include <unordered_map>
#include <vector>

#include "effects/effect_emitter.h"
#include "engine/animation/clip.h"

namespace brisel {

class CCharShape;
class IEffectOne;

/// Sits on a character's model root: acts on the events of its clips, and plays and carries its effects.
class CAnimationEvent : public Component, public IEffectEmitter, public engine::ClipEventReceiver {
public:
    /// Plays an effect on the model, in its character's attribute. Null when nothing plays.
    IEffectOne* play(uint32_t mEffect);
    /// The effects started by `play` that are still there.
    std::vector<IEffectOne*> playingEffect();
    /// Ends them all.
    void release();
    /// Forgets one without ending it.
    void release(IEffectOne* effect);

    // What the events of a clip can call.
    void onClipEvent(const engine::ClipEvent& event) override;
    void PlayEffect(int32_t mEffect) { play(static_cast<uint32_t>(mEffect)); }
    void StopAnimation(float time);
    void RestartAnimation(float speed);

    CCharShape* shape() const { return m_cShape; }
    void setShape(CCharShape* shape);
    bool bindable() const { return true; }

    uint32_t animationId() const override;
    Node* getTransform(uint32_t fcBone) override;

    void created() override { registerNodes(); }
    /// By now the accessories hang on their bones.
    void started() override { registerNodes(); }
    void tick() override;

private:
    void registerNodes();

    std::vector<Ref<IEffectOne>> m_lstPlayingEffect;
    Ref<CCharShape> m_cShape;
    std::unordered_map<uint32_t, Ref<Node>> m_dcTransform;
};

}  // namespace brisel
