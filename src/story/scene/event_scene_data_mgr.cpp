/*
 * Decodes the scripts of the first asset bundle into a table of event scenes keyed by id, from
 * which find lends out pointers that the table goes on owning.
 */
#include "story/scene/event_scene_data_mgr.h"
#include "resources/packages/asset_bundle.h"

namespace brisel {

CEventSceneDataMgr::CEventSceneDataMgr() {
    if (m_instance) log::error("already exist instance");
    m_instance = this;
}

CEventSceneDataMgr::~CEventSceneDataMgr() {
    CEventSceneDataMgr::release();
}

void CEventSceneDataMgr::release() {
    // Only the registered manager clears the pointer, so the end of another one does not
    // unregister it.
    if (m_instance == this) m_instance = nullptr;
}

bool CEventSceneDataMgr::initialize(const std::vector<CAssetBundle*>& aAB) {
    for (const CSerializableScript& file : aAB.front()->scripts("this object is not CSrializableScript."))
        load(file.m_buffer);
    return true;
}

bool CEventSceneDataMgr::load(std::span<const uint8_t> buffer) {
    t_SceneHeader header;
    const bool isWhole = header.read(buffer);
    for (const t_Scene& scene : header.m_aScene) {
        if (m_dicESD.contains(scene.m_mId)) log::error("already exist item id:{}", scene.m_mId);
        // A repeated id is logged and the later scene replaces the earlier one.
        m_dicESD.insert_or_assign(scene.m_mId, CEventSceneData(scene));
    }
    return isWhole;
}

const CEventSceneData* CEventSceneDataMgr::find(uint32_t mId) const {
    if (const auto found = m_dicESD.find(mId); found != m_dicESD.end()) return &found->second;
    log::error("can't find event scene data:{}", MulId(mId));
    return nullptr;
}

}  // namespace brisel
