#pragma once

#include "effects/billboard/billboard_animation.h"
#include "effects/effect_one.h"
#include "effects/emitter_hold.h"

namespace engine {
class Camera;
}

namespace brisel {

/// A playing billboard. Its batch owns it until it is released.
class CBillboardEffectOne : public engine::Tracked, public IEffectOne {
public:
    CBillboardEffectOne();

    uint32_t id() const override { return m_cBA->m_mId; }
    void release() override;
    bool isLoop() const override;
    bool isActive() const override { return m_bActive; }
    bool isReleased() const override;
    Node* transform() override;

    /// The animation must have a frame.
    virtual bool initialize(CBillboardEffect& cBE, const CBillboardAnimation& cBA, IEffectEmitter* emitter);
    /// False when it has finished.
    virtual bool update();
    virtual void render();
    int CompareTo(const CBillboardEffectOne& other) const;

    /// A frame starts in the colour of the one before and ends in its own.
    Color32 calcColor() const;
    Vec3 position() const { return m_transform ? m_transform->position() : m_position; }
    uint32_t type() const;

protected:
    /// False, after an error, without an emitter.
    bool initializeCommon(CBillboardEffect& cBE, const CBillboardAnimation& cBA, IEffectEmitter* emitter);
    /// Null when the effect is over.
    const CBillboardAnimationFrame* frame();
    /// Makes the frame that the clock has reached the current one; false when there is none.
    bool followClock();

    float m_time = 0.0f;  ///< left of the current frame
    int m_angle = 0;
    EmitterHold m_emitter;
    Ref<CBillboardEffect> m_cBE;
    const CBillboardAnimation* m_cBA = nullptr;
    Ref<Node> m_transform;
    Ref<engine::Camera> m_camera;
    const CBillboardAnimationFrame* m_fmNow = nullptr;

private:
    int m_index = 0;
    Vec3 m_position;
    float m_depth = 0.0f;
    Color32 m_prevColor;
    bool m_bActive = false;
};

}  // namespace brisel
