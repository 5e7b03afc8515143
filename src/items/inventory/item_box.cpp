/*
 * Holds the items in a plain list and looks them up by identifier with a linear search. New,
 * restored and rolled items all enter through the first `insert`, which keeps identifiers unique.
 */
#include "items/inventory/item_box.h"

#include <algorithm>

#include "items/catalogue/item_src_mgr.h"
#include "items/inventory/item_data_one.h"

namespace brisel {

int CItemBox::initialize(uint64_t ownerUID, int capacity) {
    m_ownerUID = ownerUID;
    m_capacity = capacity;
    return 0;
}

std::shared_ptr<CItemDataOne> CItemBox::find(uint64_t uid) const {
    const auto found = std::ranges::find(m_dcItemData, uid, &CItemDataOne::uid);
    return found != m_dcItemData.end() ? *found : nullptr;
}

std::shared_ptr<CItemDataOne> CItemBox::insert(std::shared_ptr<CItemDataOne> cIDO) {
    if (!cIDO || !cIDO->isValid() || find(cIDO->uid())) return nullptr;
    return m_dcItemData.emplace_back(std::move(cIDO));
}

std::shared_ptr<CItemDataOne> CItemBox::insert(const t_ItemData& tItemData) {
    auto restored = std::make_shared<CItemDataOne>(tItemData);
    std::shared_ptr<CItemDataOne> held = find(tItemData.m_uid);
    if (!held) return insert(std::move(restored));
    // Overwrites the held item in place, so that everyone who shares it sees the restored values
    // and it keeps its position. A record that gives no valid item leaves it as it was.
    if (restored->isValid()) *held = *restored;
    return held;
}

std::shared_ptr<CItemDataOne> CItemBox::create(uint32_t mItemSrcID, int rank) {
    const CItemSrcMgr* catalogue = CItemSrcMgr::Instance();
    const CItemSrcDataOne* item = catalogue ? catalogue->find(mItemSrcID) : nullptr;
    // An unknown catalogue identifier gives null, and nothing is rolled.
    return item ? create(*item, rank) : nullptr;
}

std::shared_ptr<CItemDataOne> CItemBox::create(const CItemSrcDataOne& cISDO, int rank) {
    return insert(CItemDataOne::create(cISDO, rank));
}

bool CItemBox::remove(uint64_t uid) {
    const std::shared_ptr<CItemDataOne> item = find(uid);
    if (!item) {
        log::error("can'nt find this equipment!!:{}", uid);
        return false;
    }
    // Refused because the sets keep bare identifiers, which would no longer resolve once the item
    // was gone.
    if (item->isEquip()) {
        log::error("already equip this one:{}", item->ToString());
        return false;
    }
    std::erase(m_dcItemData, item);
    return true;
}

}  // namespace brisel
