/*
 * Loads the definitions of model effects, gives them their models and pools the instances that
 * have finished. loadDefinitions() fills m_dicModelEffectData and opens a pool per mesh;
 * loadModels(), begun by startLoading(), then hands each definition a template from the shared
 * package or, failing that, looks for a separate model. Finished instances come in through
 * addCache() and leave through getCache(). Pools are keyed by mesh, so effects that share a mesh
 * share instances. Both loads run as routines counted in m_nLoading, which isLoading() reads.
 */
#include "effects/model/model_effect_mgr.h"

#include <algorithm>

#include "core/config/layers.h"
#include "engine/assets/model.h"
#include "engine/assets/package.h"
#include "resources/models/mesh_mgr.h"
#include "resources/packages/asset_bundle.h"
#include "resources/packages/asset_bundle_id.h"
#include "resources/packages/asset_bundle_mgr.h"

namespace brisel {
namespace {

struct EffectTemplate {
    std::shared_ptr<engine::Model> model;
    Node* node;
};

// Null and NOEXIST end the wait just as success does, so callers have to test what they got after
// their loop.
bool isStillLoading(const CResourceBase* resource) {
    return resource && !resource->isLoaded() && resource->state() != CResourceBase::e_State::NOEXIST;
}

/// The templates are the children of the package's models, named after their identifiers.
std::unordered_map<uint32_t, EffectTemplate> templatesOf(const engine::Package& package) {
    std::unordered_map<uint32_t, EffectTemplate> templates;
    for (const auto& [name, model] : package.all<engine::Model>()) {
        // The model is stored beside the node because it owns it. A later child with the same
        // identifier replaces an earlier one.
        for (Node* child : model->root().children()) templates[MulId::Normalize(child->name())] = {model, child};
    }
    return templates;
}

}  // namespace

void CModelEffectMgr::created() {
    becomeInstance();
    engine::onSceneLoaded(*this, [this] { onLevelWasLoaded(); });
}

void CModelEffectMgr::started() {
    // Until this is set isLoading() stays true, so a count of 0 before the definitions have begun
    // to load is not taken for the end.
    m_hasStarted = true;
    startRoutine(counted(loadDefinitions()));
}

void CModelEffectMgr::destroyed() {
    release();
    resignInstance();
}

void CModelEffectMgr::release() {
    // The routines stop first because loadModels() holds references into m_dicModelEffectData
    // while it waits. A stopped routine never reaches the decrement in counted(), hence the reset
    // of the count.
    stopAllRoutines();
    m_nLoading = 0;
    m_dicModelEffectData.clear();
    m_dicCache.clear();
}

void CModelEffectMgr::onLevelWasLoaded() {
    for (auto& [model, cache] : m_dicCache) {
        // Only the list is swapped out; its entry stays, since cacheOf() treats a mesh without an
        // entry as an error.
        for (CModelEffectOne* instance : std::exchange(cache, {})) {
            if (instance) instance->node().destroyNow();
        }
    }
}

void CModelEffectMgr::startLoading() {
    onLevelWasLoaded();
    startRoutine(counted(loadModels()));
}

// With definitions and models under way together the count is 2, and it returns to 0 only when
// both have ended, be it by an early co_return.
Routine CModelEffectMgr::counted(Routine load) {
    ++m_nLoading;
    co_await load;
    --m_nLoading;
}

Routine CModelEffectMgr::loadDefinitions() {
    CAssetBundleMgr* packages = CAssetBundleMgr::Instance();
    if (!CMeshMgr::Instance() || !packages) {
        log::error("can't find CMeshMgr!!");
        co_return;
    }
    while (!packages->isInitialized()) co_await nextFrame();
    const CAssetBundle* package = packages->reference(AssetBundleId::ModelEffectBin);
    while (isStillLoading(package)) co_await nextFrame();
    if (!package || !package->isLoaded()) co_return;

    const std::vector<CSerializableScript> files = package->scripts();
    if (files.size() == 1) {
        load(files.front().m_buffer);
    } else {
        log::error("can't find modeleffect.bin");
    }
}

bool CModelEffectMgr::load(std::span<const uint8_t> buffer) {
    t_ModelEffectHeader table;
    table.read(buffer);
    if (table.m_magicNo != t_ModelEffectHeader::MAGIC_NO) {
        log::error("model effect data is illegal");
        return false;
    }
    for (const t_ModelEffect& record : table.m_aModelEffect) {
        const auto [entry, isNew] = m_dicModelEffectData.try_emplace(record.m_mId, record);
        // try_emplace leaves an existing entry alone, so a repeated identifier is overwritten
        // here: the last record wins, and it has no model until loadModels() runs again.
        if (!isNew) entry->second = CModelEffectData(record);
        m_dicCache.try_emplace(record.m_mMesh);
    }
    return true;
}

// Covers the definitions present once the package is ready and does not wait for
// loadDefinitions(), so those must be loaded before. Separate models are fetched one after
// another, each holding up the loop.
Routine CModelEffectMgr::loadModels() {
    CAssetBundleMgr* packages = CAssetBundleMgr::Instance();
    const CAssetBundle* package = packages ? packages->reference(AssetBundleId::ModelEffect) : nullptr;
    while (isStillLoading(package)) co_await nextFrame();
    if (!package || !package->isLoaded()) co_return;

    const auto templates = templatesOf(*package->get());
    for (auto& [id, data] : m_dicModelEffectData) {
        const auto found = templates.find(data.meshId());
        if (found == templates.end()) {
            co_await loadSeparateModel(&data);
        } else {
            data.initialize(found->second.model, *found->second.node, nullptr);
            found->second.node->setLayerRecursively(e_LayerId::Effect);
        }
    }
}

// `data` must stay valid across the waits. On failure the definition is left as it was.
Routine CModelEffectMgr::loadSeparateModel(CModelEffectData* data) {
    CMeshMgr* meshes = CMeshMgr::Instance();
    const std::shared_ptr<CMeshResource> resource = meshes ? meshes->reference(data->meshId(), true) : nullptr;
    while (isStillLoading(resource.get())) co_await nextFrame();
    if (!resource || !resource->root()) {
        log::error("can't find effect mesh:{}", MulId(data->meshId()));
        co_return;
    }
    data->initialize(resource->get(), *resource->root(), resource);
    resource->root()->setLayerRecursively(e_LayerId::Object);
}

CModelEffectData* CModelEffectMgr::reference(uint32_t mId) {
    CModelEffectData* data = m_dicModelEffectData.get(mId);
    if (!data) log::error("can't find model effect:{}", MulId(mId));
    return data;
}

std::vector<uint32_t> CModelEffectMgr::enumrate() const {
    std::vector<uint32_t> ids;
    for (const auto& [id, data] : m_dicModelEffectData) ids.push_back(id);
    return ids;
}

CModelEffectMgr::Cache* CModelEffectMgr::cacheOf(uint32_t mMesh) {
    const auto found = m_dicCache.find(mMesh);
    if (found != m_dicCache.end()) return &found->second;
    log::error("can't find cache list:{}", MulId(mMesh));
    return nullptr;
}

CModelEffectOne* CModelEffectMgr::getCache(uint32_t mId) {
    // `mId` is matched against mesh identifiers here, not against those of effects.
    Cache* cache = cacheOf(mId);
    if (!cache || cache->empty()) return nullptr;
    CModelEffectOne* instance = cache->back();
    cache->pop_back();
    return instance;
}

void CModelEffectMgr::addCache(CModelEffectOne* cMEO) {
    Cache* cache = cMEO ? cacheOf(cMEO->meshId()) : nullptr;
    if (!cache) return;
    // A second entry would let getCache() hand the same instance to two players.
    if (isCached(*cMEO)) {
        log::error("already exist in cache:{}", cMEO->node().name());
        return;
    }
    cMEO->stop();
    if (cMEO->node().parent()) cMEO->node().setParent(nullptr);
    cMEO->node().setActive(false);
    // Has to come before the pool takes its own handle, because handles made earlier read as null
    // afterwards.
    cMEO->renewRefs();
    cache->emplace_back(cMEO);
}

bool CModelEffectMgr::isCached(const CModelEffectOne& cMEO) {
    const Cache* cache = cacheOf(cMEO.meshId());
    return cache && std::ranges::count(*cache, &cMEO, &Ref<CModelEffectOne>::get) != 0;
}

}  // namespace brisel
