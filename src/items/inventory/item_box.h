#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace brisel {

class CItemDataOne;
class CItemSrcDataOne;
struct t_ItemData;

/// The player's inventory. It never refuses an item for lack of room; the game makes the player sell instead.
class CItemBox {
public:
    using Items = std::vector<std::shared_ptr<CItemDataOne>>;

    int initialize(uint64_t ownerUID, int capacity);
    int capacity() const { return m_capacity; }
    void setCapacity(int capacity) { m_capacity = capacity; }
    int count() const { return static_cast<int>(m_dcItemData.size()); }
    /// The room that is left; negative when over capacity.
    int blank() const { return m_capacity - count(); }
    /// Every item, in the order in which they came.
    const Items& dcItemData() const { return m_dcItemData; }

    void clear() { m_dcItemData.clear(); }
    std::shared_ptr<CItemDataOne> find(uint64_t uid) const;
    /// Null, and nothing changes, when the item's identifier is held already.
    std::shared_ptr<CItemDataOne> insert(std::shared_ptr<CItemDataOne> cIDO);
    /// Restores an item from its save record; null when the catalogue has nothing to make it from.
    std::shared_ptr<CItemDataOne> insert(const t_ItemData& tItemData);
    /// Rolls an item (at a random rank when `rank` is negative) and inserts it.
    std::shared_ptr<CItemDataOne> create(uint32_t mItemSrcID, int rank);
    std::shared_ptr<CItemDataOne> create(const CItemSrcDataOne& cISDO, int rank);
    /// Removes an item that no equipment set holds.
    bool remove(uint64_t uid);
    void refresh() {}

private:
    uint64_t m_ownerUID = 0;
    int m_capacity = 0;
    Items m_dcItemData;
};

}  // namespace brisel
