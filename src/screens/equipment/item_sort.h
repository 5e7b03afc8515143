#pragma once

#include <memory>
#include <span>
#include <vector>

#include "characters/status/status_kinds.h"
#include "core/save/menu_state.h"

namespace brisel {

class CItemDataOne;

constexpr bool isDescending(e_ItemSortKey key) {
    return key >= e_ItemSortKey::DescSort;
}
constexpr e_ItemSortKey withDirection(e_ItemSortKey key, bool descending) {
    const int plain = static_cast<int>(key) & static_cast<int>(e_ItemSortKey::KeyMask);
    return static_cast<e_ItemSortKey>(descending ? plain | static_cast<int>(e_ItemSortKey::DescSort) : plain);
}
constexpr e_ItemSortKey withoutDirection(e_ItemSortKey key) {
    return withDirection(key, false);
}

/// The key itself when a player can choose it, else the most valuable first.
e_ItemSortKey validSortKey(e_ItemSortKey key);
/// The keys that a chosen key sorts by, one after the other.
std::vector<e_ItemSortKey> sortChain(e_ItemSortKey key);

/// A weapon's attack or anything else's defence.
float getAttributeValue(const CItemDataOne& ido, e_AttributeKind eAttr);
/// -1, 0 or 1, by the first key that tells the two apart.
int compareItems(const CItemDataOne& a, const CItemDataOne& b, std::span<const e_ItemSortKey> chain);
/// A null first row, which stands for "nothing", stays first.
void sortItems(std::span<std::shared_ptr<CItemDataOne>> aIDO, std::span<const e_ItemSortKey> chain);

}  // namespace brisel
