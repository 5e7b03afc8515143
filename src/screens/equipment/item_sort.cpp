/*
 * Sorts items by a chain of keys, each of which carries its own direction. A chosen key is
 * expanded into a chain, the comparison walks that chain until a key tells two items apart, and
 * the sort uses its sign. Directions are stripped before values are compared and applied to the
 * result afterwards.
 */
#include "screens/equipment/item_sort.h"

#include <algorithm>
#include <compare>
#include <optional>

#include "items/inventory/item_data_one.h"

namespace brisel {
namespace {

/// Nothing for a key that does not exist.
std::optional<std::partial_ordering> orderByKey(const CItemDataOne& a, const CItemDataOne& b, e_ItemSortKey key) {
    using enum e_ItemSortKey;
    // Relies on the keys from Physics to Dark being consecutive and in the order of
    // e_AttributeKind: Physics gives attribute 0, the next key 1.
    if (key >= Physics && key <= Dark) {
        const auto attribute = static_cast<e_AttributeKind>(static_cast<int>(key) - static_cast<int>(Physics));
        return getAttributeValue(a, attribute) <=> getAttributeValue(b, attribute);
    }
    switch (key) {
        case AcquisitionTime: return a.uid() <=> b.uid();
        case Rarity: return a.rarity() <=> b.rarity();
        case Total: return a.sell() <=> b.sell();
        case Category: return a.category() <=> b.category();
        case Rank: return a.rank() <=> b.rank();
        case isEquip: return a.isEquip() <=> b.isEquip();
        case isLock: return a.isLock() <=> b.isLock();
        default: return std::nullopt;
    }
}

}  // namespace

e_ItemSortKey validSortKey(e_ItemSortKey key) {
    return withoutDirection(key) <= e_ItemSortKey::Dark ? key : withDirection(e_ItemSortKey::Total, true);
}

std::vector<e_ItemSortKey> sortChain(e_ItemSortKey key) {
    if (withoutDirection(key) != e_ItemSortKey::Rarity) return {key};
    // Items of equal rarity are told apart by rank, in the same direction as the chosen key.
    return {key, withDirection(e_ItemSortKey::Rank, isDescending(key))};
}

float getAttributeValue(const CItemDataOne& ido, e_AttributeKind eAttr) {
    return ido.isWeapon() ? ido.attack(eAttr) : ido.defence(eAttr);
}

int compareItems(const CItemDataOne& a, const CItemDataOne& b, std::span<const e_ItemSortKey> chain) {
    for (const e_ItemSortKey key : chain) {
        const auto order = orderByKey(a, b, withoutDirection(key));
        if (!order) {
            log::error("illegal sort key:{}", static_cast<int>(key));
            return 0;
        }
        // Descending order flips the sign: with ranks 2 and 5, `a` gives 1 and goes behind `b`.
        if (*order < 0) return isDescending(key) ? 1 : -1;
        if (*order > 0) return isDescending(key) ? -1 : 1;
    }
    return 0;
}

void sortItems(std::span<std::shared_ptr<CItemDataOne>> aIDO, std::span<const e_ItemSortKey> chain) {
    // The comparison dereferences both rows, so the null one is left out of the sorted range. Only
    // the first row may be null.
    if (!aIDO.empty() && !aIDO.front()) aIDO = aIDO.subspan(1);
    // Stable, so items that tie on every key keep their previous order.
    std::ranges::stable_sort(aIDO, [&](const auto& a, const auto& b) { return compareItems(*a, *b, chain) < 0; });
}

}  // namespace brisel
