#pragma once

#include <algorithm>
#include <vector>

#include "characters/status/status_kinds.h"
#include "core/records/ordered_map.h"
#include "core/system/manager.h"
#include "effects/effect_emitter.h"
#include "effects/effect_one.h"
#include "effects/particle/particle_data.h"

namespace brisel {

/// Loads a table of particle records at start-up. A missing table counts as an empty one.
class CParticleTable : public Component, public ILoader {
public:
    virtual IEffectOne* play(uint32_t id, IEffectEmitter* emitter, e_AttributeKind eAttr) = 0;
    /// Takes the table. It is asked again every frame while it answers false, so it must not read until it is ready.
    virtual bool loading(CReadVariable& cRV);
    bool isLoading() const override { return !m_bLoaded; }

    const t_ParticleEffect* reference(uint32_t id) const;
    std::vector<uint32_t> enumrate() const;

    void started() override;

protected:
    virtual void onLevelWasLoaded() = 0;

    uint32_t m_mResourceId = 0;

private:
    Routine loadPackage(uint32_t mId);

    bool m_bLoaded = false;
    OrderedMap<uint32_t, t_ParticleEffect> m_particlesDic;
};

/// A table with a pool of finished effects. Any pooled effect serves any record, and the pool goes with its scene.
template <class Effect>
class CParticleEffectMgrBase : public CParticleTable {
public:
    /// The effect that has waited longest, or a new one.
    Effect* generate(uint32_t id) {
        if (m_lstCache.empty()) return &Node::create("p:" + MulId::ToString(id)).template addComponent<Effect>();
        Effect* effect = m_lstCache.front();
        m_lstCache.erase(m_lstCache.begin());
        if (!effect) {
            log::error("broken effect cache");
            return nullptr;
        }
        effect->node().setActive(true);
        return effect;
    }

    /// The effect's handles read as null from here on.
    void addCache(Effect* effect) {
        if (!effect || effect->isExpired()) {
            log::error("{}", effect ? "broken effect cache" : "can't add cache");
            return;
        }
        effect->node().setActive(false);
        effect->renewRefs();
        m_lstCache.emplace_back(effect);
    }

    bool isCached(const Effect& effect) const {
        return std::ranges::count(m_lstCache, &effect, &Ref<Effect>::get) != 0;
    }
    size_t cacheSize() const { return m_lstCache.size(); }

protected:
    void onLevelWasLoaded() override { m_lstCache.clear(); }

private:
    std::vector<Ref<Effect>> m_lstCache;
};

}  // namespace brisel
