#pragma once

#include "core/system/manager.h"
#include "core/system/singleton.h"
#include "ui/text/sprite_font.h"

namespace brisel {

/// Loads the font package at start-up, and built-in fonts on demand. Its fonts live for the whole run.
class CSpriteFontMgr : public Component, public ILoader, public Singleton<CSpriteFontMgr> {
public:
    /// The package's font of that kind, else the built-in one, else null.
    const CSpriteFont* reference(uint32_t fontKind);
    const CSpriteFont* loadFromResource(uint32_t fontKind);
    /// Takes the place of an earlier font of its kind.
    const CSpriteFont& add(t_SpriteFont font, std::shared_ptr<engine::Texture> texture);
    bool isLoading() const override { return m_bIsLoading; }

    void created() override;
    void started() override;
    void destroyed() override { resignInstance(); }

private:
    Routine loading(uint32_t mPackage);

    /// Also those that have been replaced: an open window may still show one.
    std::vector<std::unique_ptr<CSpriteFont>> m_fonts;
    std::unordered_map<uint32_t, const CSpriteFont*> m_dicFont;
    bool m_bIsLoading = false;
};

}  // namespace brisel
