#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "core/records/ordered_map.h"
#include "core/system/manager.h"
#include "core/system/singleton.h"
#include "effects/model/model_effect_one.h"

namespace brisel {

/// Keeps the model effects' definitions for the whole run, and their models and finished instances for one scene.
class CModelEffectMgr final : public Component, public ILoader, public Singleton<CModelEffectMgr> {
public:
    /// Gives every definition its model. Each scene that shows model effects calls it and waits.
    void startLoading();
    bool isLoading() const override { return m_nLoading > 0 || !m_hasStarted; }
    /// Adds the definitions of a file; false for one with the wrong magic.
    bool load(std::span<const uint8_t> buffer);
    void release();

    /// Null after an error.
    CModelEffectData* reference(uint32_t mId);
    std::vector<uint32_t> enumrate() const;

    /// Takes out the instance of that model that finished last; null when there is none.
    CModelEffectOne* getCache(uint32_t mId);
    /// Stops an instance and parks it. Its handles read as null from here on.
    void addCache(CModelEffectOne* cMEO);
    bool isCached(const CModelEffectOne& cMEO);

    void created() override;
    void started() override;
    void destroyed() override;

private:
    using Cache = std::vector<Ref<CModelEffectOne>>;

    Routine counted(Routine load);
    Routine loadDefinitions();
    Routine loadModels();
    static Routine loadSeparateModel(CModelEffectData* data);
    Cache* cacheOf(uint32_t mMesh);
    void onLevelWasLoaded();

    int m_nLoading = 0;
    bool m_hasStarted = false;
    OrderedMap<uint32_t, CModelEffectData> m_dicModelEffectData;
    std::unordered_map<uint32_t, Cache> m_dicCache;
};

}  // namespace brisel
