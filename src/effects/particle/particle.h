#pragma once

#include <optional>

#include "effects/billboard/billboard_animation.h"
#include "effects/particle/particle_data.h"

namespace engine {
struct CameraView;
}  // namespace engine

namespace brisel {

/// One particle: its motion, its fading and the billboard that shows it.
class CParticle {
public:
    virtual ~CParticle() = default;

    /// Is born at `trans`.
    void initialize(const t_ParticleEffect& tPE, const CBillboardAnimation& ba, const Node& trans);
    /// The same without a billboard.
    void initialize(const t_ParticleEffect& tPE, const Node& trans);

    /// One frame of animation and motion; false when it is over.
    virtual bool update();
    /// One frame of motion and ageing; false when it has died.
    bool calc();
    /// Queues its billboard, moved toward the camera of `view`.
    void render(CBillboardEffect& be, const std::optional<engine::CameraView>& view);

    uint8_t calcAlpha(uint8_t alpha) const;
    float calcSize() const;
    /// Null when an animation that does not loop has run out.
    const CBillboardAnimationFrame* frame() { return m_ba ? m_ba->frameAt(m_index) : nullptr; }
    const CBillboardAnimation* BillboardAnimation() const { return m_ba; }
    const Vec3& position() const { return m_pos; }

    bool isActive = false;

protected:
    uint32_t m_type = 0;
    float m_lifeTime = 0.0f;  ///< left
    float m_damping = 0.0f;
    float m_startAlpha = 0.0f;
    float m_endAlpha = 0.0f;
    float m_alphaFadeTime = 0.0f;  ///< the life left when the fade begins
    Vec3 m_pos;
    Vec3 m_speed;
    Vec3 m_accel;

private:
    /// Moves from `from` to `to` during the last `fadeTime` seconds of the life.
    float fade(float from, float to, float fadeTime) const;

    int m_index = 0;
    int m_angle = 0;
    float m_frame = 0.0f;  ///< left of the current frame
    float m_startSize = 0.0f;
    float m_endSize = 0.0f;
    float m_sizeFadeTime = 0.0f;
    const CBillboardAnimation* m_ba = nullptr;
    Vec3 m_posEmitter;
};

}  // namespace brisel
