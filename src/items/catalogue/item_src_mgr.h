#pragma once

#include <memory>
#include <unordered_map>

#include "core/system/manager.h"
#include "items/catalogue/item_src_data_one.h"

namespace brisel {

class CDrop;
class CReward;
class CShop;

/// The catalogue of items, rewards, drop tables and shops. Its entries keep their address for the whole run.
class CItemSrcMgr : public IManager {
public:
    static constexpr uint32_t PACKAGE = MulId::Id(0, 5, 0);
    using RankRates = std::array<float, ITEM_RANK_NUM>;

    CItemSrcMgr();
    ~CItemSrcMgr() override;
    static CItemSrcMgr* Instance() { return m_instance; }

    bool initialize(const std::vector<CAssetBundle*>& aAB) override;
    void release() override;
    std::vector<uint32_t> getAssetBundleIds() const override { return {PACKAGE}; }

    /// Adds one file; of a damaged one only the records that were read whole, and answers false.
    bool load(std::span<const uint8_t> buffer);

    const CItemSrcDataOne* find(uint32_t mItemSrcDataOne) const;
    const CReward* findReward(uint32_t mReward) const;
    /// These two answer 0 with null and no complaint.
    const CDrop* findDrop(uint32_t mDrop) const;
    const CShop* findShop(uint32_t mShop) const;
    /// The chance of each rank. An unknown table gives table 0, or no chances at all when there is none.
    RankRates getRankRates(int idxRate) const;

    static std::string getString(e_ItemCategory eCategory);
    static std::string getString(e_WeaponType eWeaponType);
    static std::string getString(e_AttributeKind eAttribute);
    static uint32_t getIconFrameId(e_AttributeKind eAttribute);
    static uint32_t getIconCategoryId(e_WeaponType eWeaponType);
    /// The experience at which a level begins, and the level that some experience has reached.
    static uint32_t calcLevelExp(uint32_t expBase, uint32_t level, uint32_t maxLevel);
    static uint32_t calcLevel(uint32_t exp, uint32_t expBase, uint32_t maxLevel);

private:
    template <class Entry>
    using Table = std::unordered_map<uint32_t, std::unique_ptr<Entry>>;

    static inline CItemSrcMgr* m_instance = nullptr;

    Table<CItemSrcDataOne> m_dicISDO;
    Table<CShop> m_dicShop;
    Table<CReward> m_dicReward;
    Table<CDrop> m_dicDrop;
    std::vector<t_RateTable> m_aRankRates;
};

}  // namespace brisel
