/*
 * Loads the particle table in the background and answers lookups by id. started begins the routine
 * loadPackage, which waits for the package, hands its bytes to loading until that returns true,
 * and then sets m_bLoaded. A table that wasn't found also ends with m_bLoaded set, over an empty
 * table, so whoever waits on isLoading is not held up.
 */
#include "effects/particle/particle_effect_mgr_base.h"

#include "resources/packages/asset_bundle.h"
#include "resources/packages/asset_bundle_mgr.h"

namespace brisel {
namespace {

/// The bytes of a table that was found, or those of a table without records.
std::vector<uint8_t> tableBytes(const std::optional<CSerializableScript>& script) {
    if (script) return {script->m_buffer.begin(), script->m_buffer.end()};
    // An empty header is written out so that loading reads it in the same way as a found table.
    CWriteVariable empty;
    t_ParticleEffectHeader().write(empty);
    return empty.copybuffer();
}

}  // namespace

void CParticleTable::started() {
    engine::onSceneLoaded(*this, [this] { onLevelWasLoaded(); });
    // With no resource id there is nothing to wait for, so it counts as loaded.
    m_bLoaded = m_mResourceId == 0;
    if (m_bLoaded) {
        log::error("m_mResourceId == null!!");
    } else {
        startRoutine(loadPackage(m_mResourceId));
    }
}

Routine CParticleTable::loadPackage(uint32_t mId) {
    std::optional<CSerializableScript> script;
    // Starts as loaded so that a missing built-in script, which is never polled for, still reaches
    // the error below.
    int poll = CAssetBundleMgr::POLL_LOADED;
    if (CAssetBundleMgr* packages = CAssetBundleMgr::Instance()) {
        CAssetBundle* package = nullptr;
        while ((poll = packages->checkToLoadAssetbundle(package, mId)) == CAssetBundleMgr::POLL_WAIT) {
            co_await nextFrame();
        }
        if (poll == CAssetBundleMgr::POLL_LOADED && !package->scripts().empty()) script = package->scripts().front();
    } else {
        script = CSerializableScript::builtIn("bin/" + MulId::ToString(mId));
    }
    if (!script && poll == CAssetBundleMgr::POLL_LOADED) log::error("can't load CSerializableScript:{}", MulId(mId));

    CReadVariable reader(tableBytes(script));
    while (!loading(reader)) co_await nextFrame();
    m_bLoaded = true;
}

bool CParticleTable::loading(CReadVariable& cRV) {
    t_ParticleEffectHeader table;
    table.read(cRV);
    // try_emplace keeps the first of two records with the same id.
    for (const t_ParticleEffect& record : table.m_aParticleEffect) m_particlesDic.try_emplace(record.m_mId, record);
    return true;
}

const t_ParticleEffect* CParticleTable::reference(uint32_t id) const {
    const t_ParticleEffect* record = m_particlesDic.get(id);
    if (!record) log::info("t_ParticleEffect id is illegal:{}", MulId(id));
    return record;
}

std::vector<uint32_t> CParticleTable::enumrate() const {
    std::vector<uint32_t> ids;
    for (const auto& [id, record] : m_particlesDic) ids.push_back(id);
    return ids;
}

}  // namespace brisel
