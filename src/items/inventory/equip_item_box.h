#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "items/item_kinds.h"

namespace brisel {

class CItemBox;
class CItemDataOne;
class CPlayerStatus;
struct t_EquipItem;

/// Item identifiers by `e_EquipPart`; 0 is an empty part.
using EquipItemUIDs = std::array<uint64_t, EQUIP_PART_NUM>;
/// Items by `e_EquipPart`; null is an empty part.
using EquipItems = std::array<std::shared_ptr<CItemDataOne>, EQUIP_PART_NUM>;

/// One of the nine equipment sets: four items of the inventory and the status that they give.
/// The set and its status keep their addresses for the whole run.
class CEquipItemBox {
public:
    CEquipItemBox(const CItemBox& cItemBox, int setNo);
    ~CEquipItemBox();

    /// Back to a set that never held anything.
    void reset();

    int setNo() const { return m_setNo; }
    CPlayerStatus& status() const { return *m_cStatus; }
    /// The live identifiers; whoever edits them calls `update` afterwards.
    EquipItemUIDs& ArrayEquipItemUID() { return m_aEquipItemUID; }
    const EquipItemUIDs& ArrayEquipItemUID() const { return m_aEquipItemUID; }
    bool isEnable() const { return true; }
    bool isContain(uint64_t uid) const;

    /// The inventory's item `uid` when it fits the part.
    std::shared_ptr<CItemDataOne> get(e_EquipPart ePart, uint64_t uid) const;
    /// What the set wears on a part; `Num` is taken as the weapon.
    std::shared_ptr<CItemDataOne> get(e_EquipPart ePart) const;
    std::shared_ptr<CItemDataOne> iconItemData() const;
    /// Only a one-handed sword leaves a hand free for a shield.
    bool canHoldShield() const;
    /// Resolves four identifiers. Unless forced, a set without a weapon counts as none.
    std::optional<EquipItems> enumrate(const EquipItemUIDs& aEquipItemUID, bool bForce) const;
    std::optional<EquipItems> enumrate(bool bForce) const { return enumrate(m_aEquipItemUID, bForce); }

    /// Makes the identifiers the set (those that don't resolve become 0) and recomputes its status.
    int update(std::span<const uint64_t> aEquipItemUID, bool bForce);
    int update() { return update(m_aEquipItemUID, true); }
    /// Makes the items the set and computes what they give into `cStatus`.
    int update(CPlayerStatus& cStatus, std::span<const std::shared_ptr<CItemDataOne>> aEquipItem);
    /// Restores the set from its save record, unforced.
    int update(const t_EquipItem& tEI);
    /// Fills the set's save record.
    int get(t_EquipItem& tEI) const;

    /// Adds one item's values to a status.
    static int affectStatus(CPlayerStatus& cStatus, const CItemDataOne& cIDO);

private:
    int m_setNo;
    const CItemBox& m_cItemBox;
    EquipItemUIDs m_aEquipItemUID{};
    std::unique_ptr<CPlayerStatus> m_cStatus;
};

}  // namespace brisel
