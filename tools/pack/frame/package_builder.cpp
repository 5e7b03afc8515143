/*
 * Collects a package's assets in the order added and refuses a name already present, found by
 * linear search.
 */
#include "pack/frame/package_builder.h"

#include <algorithm>

namespace pack {

void PackageBuilder::add(engine::AssetFile asset) {
    if (std::ranges::count(m_assets, asset.name, &engine::AssetFile::name) != 0) {
        throw ContentError({m_label, 0, asset.name}, "the package has two assets of this name");
    }
    m_assets.push_back(std::move(asset));
}

}  // namespace pack
