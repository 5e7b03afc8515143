/*
 * Copies a sheet entry into up to nine pieces and measures the ones that keep their size.
 */
#include "resources/sprites/parts.h"

#include <algorithm>

namespace brisel {

Parts::Parts(const Vec4& vert, const Vec4& uv) : m_uv(uv), m_aPart{{{vert, uv}}} {}

Parts::Parts(const CSpriteDataOne& cSDO)
    : m_ePatch(cSDO.m_ePatch),
      m_uv(cSDO.m_uv),
      m_color(cSDO.m_color),
      m_count(std::clamp<size_t>(cSDO.m_aUV.size(), 1, m_aPart.size())) {
    for (size_t i = 0; i < std::min(m_count, cSDO.m_aUV.size()); ++i) m_aPart[i].uv = cSDO.m_aUV[i];
}

float Parts::minwidth() const {
    const auto widthOf = [this](int piece) { return m_aPart[piece].vert.z - m_aPart[piece].vert.x; };
    switch (m_ePatch) {
    case e_Patch::H3: return widthOf(0) + widthOf(2);
    // The three pieces are stacked, so one of them gives the whole width.
    case e_Patch::V3: return widthOf(0);
    // Pieces 0 and 8 are opposite corners, so together they cover both fixed columns, and in
    // minheight both fixed rows.
    case e_Patch::HV9: return widthOf(0) + widthOf(8);
    default: return 0.0f;
    }
}

float Parts::minheight() const {
    const auto heightOf = [this](int piece) { return m_aPart[piece].vert.w - m_aPart[piece].vert.y; };
    switch (m_ePatch) {
    case e_Patch::H3: return heightOf(0);
    case e_Patch::V3: return heightOf(0) + heightOf(2);
    case e_Patch::HV9: return heightOf(0) + heightOf(8);
    default: return 0.0f;
    }
}

}  // namespace brisel
