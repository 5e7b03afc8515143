/*
 * Blends the materials of an object from their present colour to another alpha. After start(),
 * update() has to run every frame until it returns true. Without materials the timer still runs,
 * so the end is reported all the same.
 */
#include "mapobjects/props/alpha_fade.h"

#include <algorithm>

#include "core/util/brisel_utility.h"
#include "engine/render/material.h"

namespace brisel {

CAlphaFade::CAlphaFade(const Node& object) : m_aMaterial(BriselUtility::getMaterials(object)) {}

void CAlphaFade::start(float tm, float alpha) {
    m_tmFade = tm;
    m_tm = 0.0f;
    // The first material's colour stands for all, and update() writes the blend to each.
    m_colBegin = m_aMaterial.empty() ? engine::COLOR_WHITE : m_aMaterial.front()->color();
    m_colEnd = m_aMaterial.empty() ? m_colBegin : m_colBegin.withAlpha(alpha);
    setAlphaShader(true);
}

bool CAlphaFade::update() {
    if (m_tmFade == 0.0f) return false;
    m_tm = std::min(m_tm + deltaTime(), m_tmFade);
    const Color color = engine::lerp(m_colBegin, m_colEnd, m_tm / m_tmFade);
    for (const auto& material : m_aMaterial) material->setColor("_Color", color);
    if (m_tm < m_tmFade) return false;

    // A fade that ends below full alpha keeps the fading shader.
    if (m_colEnd.a == 1.0f) setAlphaShader(false);
    m_tmFade = 0.0f;
    return true;
}

void CAlphaFade::setAlphaShader(bool onoff) {
    const engine::Shader* shader = engine::Shader::find(onoff ? "Custom/CubesFade" : "Custom/Cubes");
    for (const auto& material : m_aMaterial) material->setShader(shader);
}

}  // namespace brisel
