/*
 * Keeps the sprite fonts by kind. At start-up a routine waits for the font package and adds each
 * font whose texture the package holds; later requests look in the same map first, and read a
 * built-in font and texture when the kind is absent. Both ways end in add(), which owns the font
 * and makes it the current one of its kind.
 */
#include "ui/text/sprite_font_mgr.h"

#include "core/config/brisel_config.h"
#include "engine/assets/package.h"
#include "engine/render/texture.h"
#include "resources/packages/asset_bundle_mgr.h"

namespace brisel {

void CSpriteFontMgr::created() {
    becomeInstance();
    // Set here rather than in the routine, so that isLoading() already answers true between
    // created() and started().
    m_bIsLoading = CAssetBundleMgr::Instance() && BriselConfigBase::FontsAssetbundleId() != 0;
}

void CSpriteFontMgr::started() {
    if (m_bIsLoading) startRoutine(loading(BriselConfigBase::FontsAssetbundleId()));
}

Routine CSpriteFontMgr::loading(uint32_t mPackage) {
    CAssetBundle* package = nullptr;
    int answer = CAssetBundleMgr::POLL_NOT_LISTED;
    // The manager is asked for anew after each frame, as it may be gone by then. The loop then
    // ends with an answer other than POLL_LOADED, so package is not used.
    while (CAssetBundleMgr* packages = CAssetBundleMgr::Instance()) {
        answer = packages->checkToLoadAssetbundle(package, mPackage);
        if (answer != CAssetBundleMgr::POLL_WAIT) break;
        co_await nextFrame();
    }
    m_bIsLoading = false;
    if (answer != CAssetBundleMgr::POLL_LOADED) {
        log::info("error{}", answer);
        co_return;
    }

    const std::optional<CSerializableScript> file = package->script("fonts");
    if (!file) co_return;
    t_SpriteFonts fonts;
    fonts.read(file->m_buffer);  // of a damaged file, the complete fonts still serve
    for (t_SpriteFont& font : fonts.m_aFont) {
        if (auto texture = package->get()->find<engine::Texture>(font.m_textureName)) {
            add(std::move(font), std::move(texture));
        } else {
            log::error("can't find resource:{}", font.m_textureName);
        }
    }
}

const CSpriteFont& CSpriteFontMgr::add(t_SpriteFont font, std::shared_ptr<engine::Texture> texture) {
    // Each font is allocated on its own, so pointers handed out stay good when the vector grows.
    m_fonts.push_back(std::make_unique<CSpriteFont>(std::move(font), std::move(texture), "Custom UI/Font"));
    const CSpriteFont& added = *m_fonts.back();
    m_dicFont[added.id()] = &added;
    return added;
}

const CSpriteFont* CSpriteFontMgr::reference(uint32_t fontKind) {
    const CSpriteFont* font = loadFromResource(fontKind);
    if (!font) log::warning("can't reference sprite font:{}", FiveCC(fontKind));
    return font;
}

const CSpriteFont* CSpriteFontMgr::loadFromResource(uint32_t fontKind) {
    if (const auto found = m_dicFont.find(fontKind); found != m_dicFont.end()) return found->second;

    // A kind that fails is not remembered: the next request tries the resources again.
    const std::string name = FiveCC::ToString(fontKind);
    const std::optional<CSerializableScript> file = CSerializableScript::builtIn(name + ".font");
    auto texture = engine::builtIn().find<engine::Texture>(name + ".tex");
    if (!file || !texture) {
        log::error("can't find resource:{}{}", name, file ? ".tex" : ".font");
        return nullptr;
    }
    t_SpriteFont font;
    return font.read(file->m_buffer) ? &add(std::move(font), std::move(texture)) : nullptr;
}

}  // namespace brisel
