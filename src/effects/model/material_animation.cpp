/*
 * Collects the suitable materials at start, then computes one texture offset and one colour per
 * tick and writes them to all of them.
 */
#include "effects/model/material_animation.h"

#include "core/util/brisel_utility.h"
#include "effects/effect_maths.h"
#include "engine/scene/values.h"

namespace brisel {
namespace {

/// Moves a phase on by one frame and answers its sine.
float swing(int& phase, float degreesPerSecond) {
    // The phase may overflow freely, as turned wraps it.
    phase = turned(phase, Angle::Deg2Ang(degreesPerSecond * deltaTime()));
    return Angle::Sin(phase);
}

}  // namespace

void CMaterialAnimation::readValues(const engine::Values& values) {
    values.read("m_velocity", m_velocity);
    values.read("m_radius", m_radius);
    values.read("m_angularVelocity", m_angularVelocity);
    values.read("m_colorVelocity", m_colorVelocity);
    values.read("m_colorMax", m_colorMax);
    values.read("m_colorMin", m_colorMin);
}

void CMaterialAnimation::started() {
    m_aMaterial = BriselUtility::getMaterials(node());
    // Both properties are written without a check in every tick, so a material that lacks either
    // is left out here.
    std::erase_if(m_aMaterial, [](const auto& material) {
        return !material->hasProperty(m_sPropertyNameUV) || !material->hasProperty(m_sPropertyNameColor);
    });
}

void CMaterialAnimation::tick() {
    Vec4 uv;
    for (int axis = 0; axis < 2; ++axis) {
        m_offset[axis] += m_velocity[axis] * deltaTime();
        // Keeps a forward scroll small: 1.02 becomes 0.02.
        if (m_offset[axis] > 1.0f) m_offset[axis] -= 1.0f;
        uv[axis] = m_offset[axis] + swing(m_angUV[axis], m_angularVelocity[axis]) * m_radius[axis];
    }
    Vec4 color;
    for (int k = 0; k < 4; ++k) {
        const float wave = swing(m_angColor[k], m_colorVelocity[k]);
        // The wave runs from -1 at the minimum to 1 at the maximum. Between 0.2 and 1.0, a wave of
        // 0 gives 0.6.
        color[k] = m_colorMin[k] + (m_colorMax[k] - m_colorMin[k]) * 0.5f * (wave + 1.0f);
    }
    for (const auto& material : m_aMaterial) {
        material->setVector(m_sPropertyNameUV, uv);
        material->setVector(m_sPropertyNameColor, color);
    }
}

}  // namespace brisel
