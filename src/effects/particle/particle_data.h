#pragma once

#include <vector>

#include "core/records/record.h"

namespace brisel {

/// How an effect emits its particles, and how they move, grow and fade.
struct t_ParticleEffect : Record<t_ParticleEffect> {
    MulId m_mId;
    MulId m_mBillboardId;  ///< its upper and middle part name the texture as well
    MulId m_mLink;
    FiveCC m_fcBone;
    uint32_t m_flag = 0;
    int16_t m_num = 0;
    float m_span = 0.0f;  ///< seconds between two particles; 0 emits them all at once
    float m_lifeTime = 0.0f;
    float m_lifeTimeRate = 0.0f;   ///< the width of the life's random spread
    float m_generateRange = 0.0f;  ///< the radius of the sphere on which particles are born
    Vec3 m_offset;
    Vec3 m_accel;  ///< `Gather` uses x alone, as the pull towards the emitter
    float m_damping = 0.0f;
    float m_minSpeed = 0.0f;
    float m_maxSpeed = 0.0f;
    int16_t m_minAngleX = 0;
    int16_t m_maxAngleX = 0;
    int16_t m_minAngleY = 0;
    int16_t m_maxAngleY = 0;
    float m_startSize = 0.0f;
    float m_endSize = 0.0f;
    float m_sizeFadeTime = 0.0f;  ///< the share of the life that passes before the size starts to change
    float m_startAlpha = 0.0f;
    float m_endAlpha = 0.0f;
    float m_alphaFadeTime = 0.0f;

    void fields(auto& io) {
        io.value("m_mId", m_mId);
        io.value("m_mBillboardId", m_mBillboardId);
        io.value("m_mLink", m_mLink);
        io.value("m_fcBone", m_fcBone);
        io.value("m_flag", m_flag);
        io.value("m_num", m_num);
        io.value("m_span", m_span);
        io.value("m_lifeTime", m_lifeTime);
        io.value("m_lifeTimeRate", m_lifeTimeRate);
        io.value("m_generateRange", m_generateRange);
        io.value("m_offset", m_offset);
        io.value("m_accel", m_accel);
        io.value("m_damping", m_damping);
        io.value("m_minSpeed", m_minSpeed);
        io.value("m_maxSpeed", m_maxSpeed);
        io.value("m_minAngleX", m_minAngleX);
        io.value("m_maxAngleX", m_maxAngleX);
        io.value("m_minAngleY", m_minAngleY);
        io.value("m_maxAngleY", m_maxAngleY);
        io.value("m_startSize", m_startSize);
        io.value("m_endSize", m_endSize);
        io.value("m_sizeFadeTime", m_sizeFadeTime);
        io.value("m_startAlpha", m_startAlpha);
        io.value("m_endAlpha", m_endAlpha);
        io.value("m_alphaFadeTime", m_alphaFadeTime);
    }
};

struct t_ParticleEffectHeader : Record<t_ParticleEffectHeader> {
    static constexpr uint32_t MAGIC_NO = 0xFEED0005;

    uint32_t m_magicNo = MAGIC_NO;
    std::vector<t_ParticleEffect> m_aParticleEffect;

    void fields(auto& io) {
        io.value("m_magicNo", m_magicNo);
        io.list("m_aParticleEffect", m_aParticleEffect, COUNT_16);
    }
};

}  // namespace brisel
