#pragma once

#include <unordered_map>

#include "core/system/manager.h"
#include "story/scene/event_scene_data.h"

namespace brisel {

/// Every event scene of the game, by its identifier.
class CEventSceneDataMgr : public IManager {
public:
    static constexpr uint32_t PACKAGE = MulId::Id(0, 4, 4);

    CEventSceneDataMgr();
    ~CEventSceneDataMgr() override;
    static CEventSceneDataMgr* Instance() { return m_instance; }

    bool initialize(const std::vector<CAssetBundle*>& aAB) override;
    void release() override;
    std::vector<uint32_t> getAssetBundleIds() const override { return {PACKAGE}; }

    /// Adds one file; of a damaged one only the records that were read whole, and answers false.
    bool load(std::span<const uint8_t> buffer);
    const CEventSceneData* find(uint32_t mId) const;

private:
    static inline CEventSceneDataMgr* m_instance = nullptr;

    std::unordered_map<uint32_t, CEventSceneData> m_dicESD;
};

}  // namespace brisel
