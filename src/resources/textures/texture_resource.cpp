/*
 * Keeps a texture's parts in a list and indexes them by pointers into that list, so both must be
 * replaced together or the pointers would dangle.
 */
#include "resources/textures/texture_resource.h"

namespace brisel {

void CTextureResource::setSpriteData(std::vector<CSpriteDataOne> parts) {
    m_aSDO = std::move(parts);
    m_isPlainImage = false;
    m_dcSDO.clear();
    for (const CSpriteDataOne& part : m_aSDO) m_dcSDO[part.m_id] = &part;
}

void CTextureResource::setPlainImage() {
    setSpriteData({CSpriteDataOne(WHOLE_IMAGE)});
    // Must come last, since setSpriteData clears it.
    m_isPlainImage = true;
}

const CSpriteDataOne* CTextureResource::reference(uint32_t mId) const {
    const auto found = m_dcSDO.find(mId);
    return found == m_dcSDO.end() ? nullptr : found->second;
}

}  // namespace brisel
