/*
 * Wraps one entry of the version file as a loadable package and reads its contents by kind. Each
 * content reader first checks that the engine's package is there and gives an empty result without
 * it, so it can be called in any state.
 */
#include "resources/packages/asset_bundle.h"

#include "engine/assets/package.h"
#include "engine/assets/package_request.h"

namespace brisel {

CAssetBundle::CAssetBundle(const t_AssetVersionOne& entry) : CResource(entry.m_mId) {
    set(entry);
}

void CAssetBundle::set(const t_AssetVersionOne& entry) {
    m_version = entry;
    setFlag(entry.m_uFlag);
}

float CAssetBundle::progress() const {
    if (isLoaded()) return 1.0f;
    return m_www ? m_www->progress() : -1.0f;
}

std::vector<CSerializableScript> CAssetBundle::scripts() const {
    std::vector<CSerializableScript> found;
    if (!get()) return found;
    for (auto& [name, bytes] : get()->all<const engine::Bytes>()) found.emplace_back(name, bytes);
    return found;
}

std::vector<CSerializableScript> CAssetBundle::scripts(std::string_view complaint) const {
    std::vector<CSerializableScript> found = scripts();
    // Counts the assets that are not data: a package of 5 with 3 data assets logs the complaint
    // twice.
    for (size_t other = found.size(); get() && other < get()->size(); ++other) log::error("{}", complaint);
    return found;
}

std::optional<CSerializableScript> CAssetBundle::script(std::string_view name) const {
    return get() ? CSerializableScript::find(*get(), name) : std::nullopt;
}

std::shared_ptr<engine::Texture> CAssetBundle::texture() const {
    if (!get()) return nullptr;
    const auto textures = get()->all<engine::Texture>();
    return textures.empty() ? nullptr : textures.front().asset;
}

void CAssetBundle::Destroy() {
    // Dropped together with the contents, so that `progress` does not report an old request after
    // unloading.
    m_www.reset();
    CResource::Destroy();
}

}  // namespace brisel
