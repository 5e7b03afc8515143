#pragma once

#include <span>
#include <unordered_map>

#include "characters/monster/npc_data.h"
#include "core/records/mul_id.h"
#include "core/system/manager.h"
#include "core/system/singleton.h"

namespace brisel {

/// The tables of monsters, town people and their models. Records keep their address for the life of the manager.
class CNpcStatusSrcMgr : public IManager, public Singleton<CNpcStatusSrcMgr> {
public:
    static constexpr uint32_t PACKAGE = MulId::Id(0, 4, 1);

    CNpcStatusSrcMgr();

    bool initialize(const std::vector<CAssetBundle*>& aAB) override;
    void release() override { resignInstance(); }
    std::vector<uint32_t> getAssetBundleIds() const override { return {PACKAGE}; }

    /// Adds one file; of a damaged one only the records that were read whole, and answers false.
    bool load(std::span<const uint8_t> buffer);
    const t_NpcSrcDataOne* find(uint32_t id) const;
    const t_NpcShape* findShape(uint32_t id) const;
    const t_NpcTown* findTown(uint32_t id) const;

    /// The first of a person's talks whose flags hold now.
    static const t_NpcTalk* getTalk(const t_NpcTown* tTown);

private:
    std::unordered_map<uint32_t, t_NpcSrcDataOne> m_dicNSDO;
    std::unordered_map<uint32_t, t_NpcTown> m_dicTown;
    std::unordered_map<uint32_t, t_NpcShape> m_dicShape;
};

}  // namespace brisel
