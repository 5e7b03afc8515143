/*
 * Keeps a panel's tint and glow effect in step with its flags, checking them every tick while the
 * area is active.
 */
#include "mapobjects/switches/color_sign.h"

#include "core/records/mul_id.h"
#include "effects/play_effect.h"
#include "mapobjects/field.h"

namespace brisel {

bool CColorSign::initialize(uint32_t mMap, uint8_t, int, ObjectParams param) {
    if (param.size() < 3) return false;
    m_mMap = mMap;
    m_param.assign(param.begin(), param.end());
    m_tint = Tint(node());
    // A node without a tint leaves m_colOn empty, and updateState() then does nothing.
    if (!m_tint.isEmpty()) m_colOn = DazudIvuzuz::find(param[1]);
    m_mEffect = MulId::Id(9, 4, param[1]);
    updateState();
    return true;
}

void CColorSign::updateState() {
    if (!m_colOn || !isGimmickActive()) return;
    // Parameter 1 is the colour, so the flags begin at 2.
    const bool isLit = field::checkFlags(m_param, 2);
    if (!isLit) {
        releaseEffect(m_iEffect);
    } else if (!m_iEffect && active()) {
        m_iEffect = playEffect(m_mEffect, this);
    }
    m_tint.set(0, isLit ? *m_colOn : DazudIvuzuz::dimmed(*m_colOn));
}

}  // namespace brisel
