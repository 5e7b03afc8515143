/*
 * Simulates one particle from its random birth to its death and queues the billboard that shows
 * it. initialize() draws life, place and speed from the record's ranges; update() advances the
 * animation and then calls calc() for motion and ageing. Fading works on the life left,
 * m_lifeTime, which counts down to zero, and render() applies the results to the current frame.
 */
#include "effects/particle/particle.h"

#include "core/maths/angle.h"
#include "effects/billboard/billboard_effect.h"
#include "effects/effect_ids.h"
#include "effects/effect_maths.h"
#include "engine/maths/random.h"

namespace brisel {
namespace {

constexpr float PARTICLE_Z_OFFSET = -1.0f;
/// Gathering particles are born between this share of the range and all of it, and die this near to their goal.
constexpr float GATHER_INNER_RANGE = 0.8f;
constexpr float GATHERED_DISTANCE_SQUARED = 0.1f;

}  // namespace

void CParticle::initialize(const t_ParticleEffect& tPE, const CBillboardAnimation& ba, const Node& trans) {
    // Only the address is kept, so the animation must outlive the particle. It is set before
    // frame() is called, which reads it together with m_index.
    m_ba = &ba;
    m_index = 0;
    m_angle = 0;
    m_frame = frame() ? frame()->time : 0.0f;
    initialize(tPE, trans);
}

void CParticle::initialize(const t_ParticleEffect& tPE, const Node& trans) {
    m_type = e_EffectFlag::typeOf(tPE.m_flag);
    // A life of 2 with a rate of 1 gives 1.5 to 2.5 seconds.
    m_lifeTime = tPE.m_lifeTime + engine::randomRange(-0.5f * tPE.m_lifeTimeRate, 0.5f * tPE.m_lifeTimeRate);
    m_startSize = tPE.m_startSize;
    m_endSize = tPE.m_endSize;
    // Turned from a share of life passed into life left: with a life of 2 and a share of 0.25, the
    // size starts to change when 1.5 seconds remain.
    m_sizeFadeTime = m_lifeTime * (1.0f - tPE.m_sizeFadeTime);
    m_startAlpha = tPE.m_startAlpha;
    m_endAlpha = tPE.m_endAlpha;
    m_alphaFadeTime = m_lifeTime * (1.0f - tPE.m_alphaFadeTime);

    float radius = tPE.m_generateRange;
    if (m_type == e_EffectFlag::Gather) radius = engine::randomRange(GATHER_INNER_RANGE * radius, radius);
    m_posEmitter = trans.position();
    m_pos = m_posEmitter + engine::randomOnUnitSphere() * radius;

    m_accel = tPE.m_accel;
    m_damping = tPE.m_damping;
    const float pitch = Angle::Ang2Deg(engine::randomRange(tPE.m_minAngleX, tPE.m_maxAngleX));
    const float yaw = Angle::Ang2Deg(engine::randomRange(tPE.m_minAngleY, tPE.m_maxAngleY));
    const Vec3 ahead = (tPE.m_flag & e_EffectFlag::NotBindAngle) != 0 ? engine::VEC3_FORWARD : trans.forward();
    // Pitch and yaw turn the direction about the world's axes, even when it came from the node.
    m_speed = engine::fromEuler(pitch, yaw, 0.0f) * ahead * engine::randomRange(tPE.m_minSpeed, tPE.m_maxSpeed);
    isActive = true;
}

bool CParticle::update() {
    const CBillboardAnimationFrame* shown = frame();
    // Running out of frames leaves isActive set, but render() then finds no frame either and draws
    // nothing.
    if (!shown) return false;
    m_frame -= deltaTime();
    if (m_frame < 0.0f) {
        ++m_index;
        m_frame = shown->time;  // Effects are tuned to each frame lasting as long as the one before it says.
    }
    m_angle = turnedOneFrame(m_angle, m_ba->m_rotate);
    return calc();
}

bool CParticle::calc() {
    const float dt = deltaTime();
    if (m_type == e_EffectFlag::Gather) {
        m_speed -= m_speed * m_damping * dt;
        // The goal is the emitter's position at birth, so the pull does not follow an emitter that
        // moves.
        m_speed += engine::normalized(m_posEmitter - m_pos) * m_accel.x * dt;
        m_pos += m_speed * dt;
        // The distance is compared squared, so the particle dies within about 0.32 of the goal.
        if (engine::lengthSquared(m_posEmitter - m_pos) < GATHERED_DISTANCE_SQUARED) return isActive = false;
    } else {
        m_speed += m_accel * dt;
        m_speed -= m_speed * m_damping * dt;
        m_pos += m_speed * dt;
    }
    m_lifeTime -= dt;
    if (m_lifeTime < 0.0f) return isActive = false;
    return true;
}

float CParticle::fade(float from, float to, float fadeTime) const {
    // Fading from 1 to 0 over 0.5 seconds with 0.2 left gives a progress of 1 - 0.4 = 0.6 and so a
    // value of 0.4.
    return m_lifeTime > fadeTime ? from : engine::lerp(from, to, 1.0f - m_lifeTime / fadeTime);
}

uint8_t CParticle::calcAlpha(uint8_t alpha) const {
    // The product can leave the range of a byte, as 200 times a start alpha of 1.5 is 300, hence
    // the saturation.
    return saturate<uint8_t>(fade(alpha * m_startAlpha, alpha * m_endAlpha, m_alphaFadeTime));
}

float CParticle::calcSize() const {
    return fade(m_startSize, m_endSize, m_sizeFadeTime);
}

void CParticle::render(CBillboardEffect& be, const std::optional<engine::CameraView>& view) {
    const CBillboardAnimationFrame* shown = isActive ? frame() : nullptr;
    if (!shown) return;
    be.request({.eOrigin = m_ba->m_eOrigin,
                .rotate = m_angle,
                .pos = m_pos,
                .zoffset = PARTICLE_Z_OFFSET,
                .color = {shown->color.r, shown->color.g, shown->color.b, calcAlpha(shown->color.a)},
                .uv = shown->uv,
                .size = Vec2(m_ba->m_size) * calcSize()},
               view);
}

}  // namespace brisel
