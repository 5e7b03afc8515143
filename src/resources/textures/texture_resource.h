#pragma once

#include <unordered_map>
#include <vector>

#include "resources/resource.h"
#include "resources/sprites/sprite_data.h"

namespace engine {
class Material;
}

namespace brisel {

/// A texture ready for drawing: `get` gives a material with it as the main texture.
class CTextureResource : public CResource<engine::Material> {
public:
    /// The single part of a texture that came without a sheet.
    static constexpr FiveCC WHOLE_IMAGE{"image"};

    using CResource::CResource;

    const std::vector<CSpriteDataOne>& spriteData() const { return m_aSDO; }
    void setSpriteData(std::vector<CSpriteDataOne> parts);
    /// Makes it a picture without a sheet.
    void setPlainImage();
    bool isPlainImage() const { return m_isPlainImage; }

    /// The part of that name, or null.
    const CSpriteDataOne* reference(uint32_t mId) const;

private:
    std::vector<CSpriteDataOne> m_aSDO;
    std::unordered_map<uint32_t, const CSpriteDataOne*> m_dcSDO;
    bool m_isPlainImage = false;
};

}  // namespace brisel
