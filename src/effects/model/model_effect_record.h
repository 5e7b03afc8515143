#pragma once

#include <vector>

#include "core/records/record.h"

namespace brisel {

struct t_ModelEffectFrame : Record<t_ModelEffectFrame> {
    uint32_t m_color = 0;  ///< 0xAARRGGBB with 255 as full intensity, unlike the base colour
    float m_frame = 0.0f;  ///< the seconds that the change to this colour takes

    void fields(auto& io) {
        io.value("m_color", m_color);
        io.value("m_frame", m_frame);
    }
};

/// A model with its clip, placed at a bone.
struct t_ModelEffect : Record<t_ModelEffect> {
    MulId m_mId;
    MulId m_mMesh;
    FiveCC m_fcAnim;
    MulId m_mLink;
    FiveCC m_fcBone;
    uint32_t m_flag = 0;
    Vec3 m_offset;  ///< along the bone's axes
    Vec3 m_rotate;  ///< degrees, relative to the bone
    Vec3 m_scale;
    WinColor m_color;
    std::vector<t_ModelEffectFrame> m_aFrame;

    void fields(auto& io) {
        io.value("m_mId", m_mId);
        io.value("m_mMesh", m_mMesh);
        io.value("m_fcAnim", m_fcAnim);
        io.value("m_mLink", m_mLink);
        io.value("m_fcBone", m_fcBone);
        io.value("m_flag", m_flag);
        io.value("m_offset", m_offset);
        io.value("m_rotate", m_rotate);
        io.value("m_scale", m_scale);
        io.value("m_color", m_color);
        io.list("m_aFrame", m_aFrame, COUNT_8);
    }
};

struct t_ModelEffectHeader : Record<t_ModelEffectHeader> {
    static constexpr uint32_t MAGIC_NO = 0xFEED0007;

    uint32_t m_magicNo = MAGIC_NO;
    std::vector<t_ModelEffect> m_aModelEffect;

    void fields(auto& io) {
        io.value("m_magicNo", m_magicNo);
        io.list("m_aModelEffect", m_aModelEffect, COUNT_16);
    }
};

}  // namespace brisel
