/*
 * Fills the tables of items, shops, drops, rewards and rank rates from the scripts of the first
 * asset bundle, and finds their entries by identifier. Each call of load() adds to the tables,
 * while the rank rates are replaced as a whole. Shops hold bare pointers into the item table, so
 * an item entry has to outlive the shops that sell it. The static functions need no loaded
 * catalogue: they name kinds, pick sprite parts and convert between experience and level.
 */
#include "items/catalogue/item_src_mgr.h"

#include <cmath>

#include "items/catalogue/drop.h"
#include "items/catalogue/reward.h"
#include "items/catalogue/shop.h"
#include "resources/packages/asset_bundle.h"
#include "ui/messages/message.h"

namespace brisel {
namespace {

// The item messages hold categories from 0, weapon types from 100 and attributes from 200, so
// weapon type 3 reads message 103.
constexpr uint32_t MESSAGE_WEAPON_TYPE = 100;
constexpr uint32_t MESSAGE_ATTRIBUTE = 200;
constexpr uint32_t LEVEL_MAX = 99;

/// The first record of an identifier stays.
template <class Entry, class Source>
void addEntries(std::unordered_map<uint32_t, std::unique_ptr<Entry>>& table, const std::vector<Source>& records,
                std::string_view what) {
    for (const Source& record : records) {
        // Tested before the entry is made, so a duplicate is logged without running its
        // constructor, which for a shop would look up the whole stock.
        if (table.contains(record.m_mId)) {
            log::error("already exist {} id:{}", what, record.m_mId);
        } else {
            table.emplace(record.m_mId, std::make_unique<Entry>(record));
        }
    }
}

template <class Entry>
const Entry* findEntry(const std::unordered_map<uint32_t, std::unique_ptr<Entry>>& table, MulId id,
                       std::string_view what) {
    if (const auto found = table.find(id); found != table.end()) return found->second.get();
    log::error("can't find {}:{}", what, id);
    return nullptr;
}

// Rises with the power 2.5 and rounds up: level 0 gives 0, level 1 gives 2, and level 49 gives 50
// to the power 2.5, which is 17678.
uint32_t expFactor(uint32_t level) {
    return static_cast<uint32_t>(std::ceil(std::pow(static_cast<float>(level) * 50.0f / 49.0f, 2.5f)));
}

}  // namespace

CItemSrcMgr::CItemSrcMgr() {
    if (m_instance) log::error("already exist instance");
    m_instance = this;
}

CItemSrcMgr::~CItemSrcMgr() {
    CItemSrcMgr::release();
}

void CItemSrcMgr::release() {
    // A newer manager may have registered itself meanwhile, and its pointer must survive the end
    // of this one.
    if (m_instance == this) m_instance = nullptr;
}

bool CItemSrcMgr::initialize(const std::vector<CAssetBundle*>& aAB) {
    // The list must hold at least one bundle. A damaged script does not stop the ones after it.
    for (const CSerializableScript& file : aAB.front()->scripts("this object is not CSrializableScript."))
        load(file.m_buffer);
    return true;
}

bool CItemSrcMgr::load(std::span<const uint8_t> buffer) {
    t_ItemSrcDataHeader header;
    const bool isWhole = header.read(buffer);
    // Items first: a shop looks its stock up when it is made.
    addEntries(m_dicISDO, header.m_aISD, "item");
    addEntries(m_dicShop, header.m_aShops, "shop");
    addEntries(m_dicDrop, header.m_aDrops, "drop");
    addEntries(m_dicReward, header.m_aRewards, "reward");
    m_aRankRates = std::move(header.m_aRates);
    return isWhole;
}

const CItemSrcDataOne* CItemSrcMgr::find(uint32_t mItemSrcDataOne) const {
    return findEntry(m_dicISDO, mItemSrcDataOne, "item src data one");
}

const CReward* CItemSrcMgr::findReward(uint32_t mReward) const {
    return findEntry(m_dicReward, mReward, "reward");
}

const CDrop* CItemSrcMgr::findDrop(uint32_t mDrop) const {
    return mDrop == 0 ? nullptr : findEntry(m_dicDrop, mDrop, "drop");
}

const CShop* CItemSrcMgr::findShop(uint32_t mShop) const {
    return mShop == 0 ? nullptr : findEntry(m_dicShop, mShop, "shop");
}

CItemSrcMgr::RankRates CItemSrcMgr::getRankRates(int idxRate) const {
    // The cast turns a negative index into a huge one, so this single comparison rejects both
    // ends.
    if (static_cast<size_t>(idxRate) < m_aRankRates.size()) return m_aRankRates[idxRate].m_values;
    log::error("can't find item rank rates!");
    return m_aRankRates.empty() ? RankRates{} : m_aRankRates.front().m_values;
}

std::string CItemSrcMgr::getString(e_ItemCategory eCategory) {
    return CMessage::item->text(static_cast<uint32_t>(eCategory));
}

std::string CItemSrcMgr::getString(e_WeaponType eWeaponType) {
    return CMessage::item->text(MESSAGE_WEAPON_TYPE + static_cast<uint32_t>(eWeaponType));
}

std::string CItemSrcMgr::getString(e_AttributeKind eAttribute) {
    return CMessage::item->text(MESSAGE_ATTRIBUTE + static_cast<uint32_t>(eAttribute));
}

uint32_t CItemSrcMgr::getIconFrameId(e_AttributeKind eAttribute) {
    static constexpr std::array FRAMES = {FiveCC("ICON"), FiveCC("ICN1"), FiveCC("ICN2"),
                                          FiveCC("ICN3"), FiveCC("ICN4"), FiveCC("ICN5")};
    const auto index = static_cast<uint8_t>(eAttribute);
    // A kind beyond the table gets the first frame.
    return FRAMES[index < FRAMES.size() ? index : 0];
}

uint32_t CItemSrcMgr::getIconCategoryId(e_WeaponType eWeaponType) {
    if (eWeaponType == e_WeaponType::Bow || eWeaponType == e_WeaponType::TwoHandedSword) return FiveCC("EQW0");
    return eWeaponType == e_WeaponType::Sword ? FiveCC("EQW1") : FiveCC();
}

uint32_t CItemSrcMgr::calcLevelExp(uint32_t expBase, uint32_t level, uint32_t maxLevel) {
    return expBase * expFactor(std::min({level, maxLevel, LEVEL_MAX}));
}

// Searches by halving, with the experience for `reached` at most `exp` and that for `beyond` above
// it. With base 10, maximum 4 and 100 experience, level 2 needs 60 and becomes `reached`, level 3
// needs 170 and becomes `beyond`, and the answer is 2.
uint32_t CItemSrcMgr::calcLevel(uint32_t exp, uint32_t expBase, uint32_t maxLevel) {
    uint32_t reached = 0;
    uint32_t beyond = std::min(maxLevel, LEVEL_MAX);
    // Establishes the upper bound for the loop. A maximum of 0 also ends here, because its factor
    // is 0.
    if (exp >= expBase * expFactor(beyond)) return maxLevel;
    while (beyond - reached > 1) {
        const uint32_t middle = (reached + beyond) / 2;
        (expBase * expFactor(middle) <= exp ? reached : beyond) = middle;
    }
    return reached;
}

}  // namespace brisel
