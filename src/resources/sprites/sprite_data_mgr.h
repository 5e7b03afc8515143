#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/records/ordered_map.h"
#include "core/system/manager.h"
#include "core/system/singleton.h"
#include "resources/packages/serializable_script.h"
#include "resources/sprites/sprite_base.h"
#include "resources/textures/texture_resource.h"

namespace engine {
class Texture;
}

namespace brisel {

/// A table of sprite batches by identifier, filled from the package `m_mResourceId` when the component starts.
class CSpriteDataMgrBase : public Component, public ILoader {
public:
    bool isLoading() const override { return !m_bLoaded; }

    /// Null when there is none, or it went with its scene.
    CSpriteBase* reference(uint32_t id) const;
    std::vector<uint32_t> enumrate() const;
    /// False when the identifier is taken.
    bool entry(uint32_t id, CSpriteBase* o);
    /// A new node with a renderer, for a batch. 0 names it after `m_mResourceId`.
    Node& createMeshObject(uint32_t id) const;

    void started() override;

protected:
    /// Digests the package's data asset. An override sets `m_bLoaded` when it is done.
    virtual Routine loading(CSerializableScript cSS);

    bool m_bLoaded = false;
    uint32_t m_mResourceId = 0;
    OrderedMap<uint32_t, Ref<CSpriteBase>> m_dicSprites;

private:
    Routine loadPackage(uint32_t mId);
};

/// Makes sprite batches of any class `T` derived from `CSpriteBase`.
class CSpriteDataMgr : public CSpriteDataMgrBase, public Singleton<CSpriteDataMgr> {
public:
    bool isLoading() const override { return m_iNumLoading != 0; }

    /// A batch on a new node, for a loaded texture. It is not registered.
    template <class T>
    T* create(const CTextureResource& cTR) {
        return create<T>(cTR.get(), cTR.spriteData(), cTR.id());
    }
    template <class T>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved on.
    T* create(std::shared_ptr<engine::Material> material, std::span<const CSpriteDataOne> aData, uint32_t mId) {
        return static_cast<T*>(&createAs(engine::componentTypeOf<T>(), std::move(material), aData, mId));
    }
    /// A batch that shares the material, parts and layer of another.
    template <class T>
    T* instantiate(const CSpriteBase& src, uint32_t mId) {
        Node& go = createMeshObject(mId);
        go.setLayer(src.node().layer());
        T& sprite = go.addComponent<T>();
        static_cast<CSpriteBase&>(sprite).initialize(src);
        return &sprite;
    }

    // These register the batch under the sheet's identifier; `bRemain` keeps it across scenes. A sheet without its
    // texture or with an unknown shader is refused.

    /// Starts to load a sheet's package.
    template <class T>
    void load(uint32_t mId, bool bRemain) {
        startLoading(engine::componentTypeOf<T>(), mId, bRemain);
    }
    template <class T>
    bool loadFromResources(uint32_t mId, bool bRemain) {
        return loadBuiltIn(engine::componentTypeOf<T>(), mId, bRemain);
    }
    template <class T>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved on.
    bool load(const CSpriteData& cSD, std::shared_ptr<engine::Texture> texture, bool bRemain) {
        return loadSheet(engine::componentTypeOf<T>(), cSD, std::move(texture), bRemain);
    }

    void created() override { becomeInstance(); }
    void started() override {}
    void destroyed() override { resignInstance(); }

private:
    using Type = engine::ComponentType;

    CSpriteBase& createAs(const Type& type, std::shared_ptr<engine::Material> material,
                          std::span<const CSpriteDataOne> aData, uint32_t mId);
    void startLoading(const Type& type, uint32_t mId, bool bRemain);
    Routine loadingCR(const Type* type, uint32_t mId, bool bRemain);
    bool loadBuiltIn(const Type& type, uint32_t mId, bool bRemain);
    bool loadSheet(const Type& type, const CSpriteData& cSD, std::shared_ptr<engine::Texture> texture, bool bRemain);

    int m_iNumLoading = 0;
};

}  // namespace brisel
