#pragma once

#include <vector>

#include "core/records/record.h"

namespace brisel {

struct t_BillboardFrame : Record<t_BillboardFrame> {
    FiveCC m_texid;
    WinColor m_color;
    float m_frame = 0.0f;  ///< seconds

    void fields(auto& io) {
        io.value("m_texid", m_texid);
        io.value("m_color", m_color);
        io.value("m_frame", m_frame);
    }
};

/// A flip-book on a camera-facing quad, a trail or a camera shake, as the type in `m_flag` says.
struct t_Billboard : Record<t_Billboard> {
    MulId m_mId;
    MulId m_mMaterial;
    MulId m_mLink;
    FiveCC m_fcBone;
    uint32_t m_origin = 0;  ///< an `e_BillboardOrigin`; the second bone of a `Trajectory` trail
    uint32_t m_flag = 0;
    float m_yoffset = 0.0f;
    float m_width = 0.0f;
    float m_height = 0.0f;
    float m_rotate = 0.0f;  ///< degrees per second; the offset along z of a `TrajectoryAxis` trail
    std::vector<t_BillboardFrame> aFrame;

    void fields(auto& io) {
        io.value("m_mId", m_mId);
        io.value("m_mMaterial", m_mMaterial);
        io.value("m_mLink", m_mLink);
        io.value("m_fcBone", m_fcBone);
        io.value("m_origin", m_origin);
        io.value("m_flag", m_flag);
        io.value("m_yoffset", m_yoffset);
        io.value("m_width", m_width);
        io.value("m_height", m_height);
        io.value("m_rotate", m_rotate);
        io.list("aFrame", aFrame, COUNT_8);
    }
};

struct t_Billboards : Record<t_Billboards> {
    std::vector<t_Billboard> aBillboard;

    void fields(auto& io) { io.list("aBillboard", aBillboard, COUNT_32.atMost(0x10000)); }
};

}  // namespace brisel
