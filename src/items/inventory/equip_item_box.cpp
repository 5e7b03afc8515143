/*
 * Turns four item identifiers into the items a set wears and the status those items give.
 * Identifiers are looked up in the inventory and checked against their part, then the status is
 * rebuilt from a bare one: each item adds its own values, and the skills of the whole set are
 * applied together at the end. Nothing is taken off a status piece by piece, so a changed set has
 * to go through `update` again. The save record comes in and goes out as identifiers only, and the
 * status is recomputed from them.
 */
#include "items/inventory/equip_item_box.h"

#include <algorithm>

#include "characters/player/player_status.h"
#include "combat/magic/magic_effect_buffer.h"
#include "core/save/own_data.h"
#include "items/inventory/item_data_one.h"

namespace brisel {
namespace {

/// A parry stops this many times what a block does.
constexpr float PARRY_PER_BLOCK = 2.0f;

// These multiply other values, so a bare hero starts them at 1 and not at 0.
constexpr e_CharStatus FACTORS[] = {
    e_CharStatus::AttackSpeed,  e_CharStatus::MoveSpeed,      e_CharStatus::StepSpeed,     e_CharStatus::StepLength,
    e_CharStatus::StepRising,   e_CharStatus::StepInvincible, e_CharStatus::DownMag,       e_CharStatus::DmgHdMag,
    e_CharStatus::DamageMag,    e_CharStatus::DamagedMag,     e_CharStatus::ItemDropBoost, e_CharStatus::MoneyBoost,
    e_CharStatus::RareDropBoost};

// The base and equip values start out equal; they part later, where an item adds to the base
// alone.
void setBoth(CPlayerStatus& status, e_CharStatus which, float value) {
    status.setBase(which, value);
    status.setEquip(which, value);
}

void addBoth(CPlayerStatus& status, e_CharStatus which, float value) {
    status.addBase(which, value);
    status.addEquip(which, value);
}

/// The status of a hero who wears nothing.
void setBareStatus(CPlayerStatus& status) {
    // Has to come first, as it would wipe the values set below it.
    status.clear();
    for (const e_CharStatus factor : FACTORS) setBoth(status, factor, 1.0f);
    for (const e_CharStatus factor : CCharStatus::s_aWeaponAtkMagStatus) setBoth(status, factor, 1.0f);
    for (const e_CharStatus factor : CCharStatus::s_aWeaponDefMagStatus) setBoth(status, factor, 1.0f);
    setBoth(status, e_CharStatus::ChargeTime, PlayerDefault::ChargeTime);
    setBoth(status, e_CharStatus::ParryTime, PlayerDefault::ParryTime);
    // The hero's own hit points are the start to which the items' hit points are added.
    if (const COwnData* own = COwnData::Instance()) setBoth(status, e_CharStatus::MaxHP, own->hpBase());
}

// Sets values where `affectStatus` adds them, so it relies on the fresh status that `update`
// prepares. A weapon without an attack of its own (identifier 0) takes the one built from its
// weapon type. The weapon has one range, which is written for every attribute.
void wield(CPlayerStatus& status, const CItemDataOne& weapon) {
    const uint32_t chainOfType = MulId::Id(0, static_cast<uint32_t>(weapon.weaponType()), 0);
    status.setAttackId(weapon.attackId() != 0 ? weapon.attackId() : chainOfType);
    status.setWeaponType(weapon.weaponType());
    status.setAttribute(weapon.attribute());
    for (const e_AttributeKind attribute : ALL_ATTRIBUTES) {
        setBoth(status, e_CharStatus::AtkRateNone + attribute, weapon.attackRange());
    }
}

bool hasFourParts(size_t length) {
    if (length != EQUIP_PART_NUM) log::error("equip item array size is illegal");
    return length == EQUIP_PART_NUM;
}

}  // namespace

CEquipItemBox::CEquipItemBox(const CItemBox& cItemBox, int setNo)
    : m_setNo(setNo), m_cItemBox(cItemBox), m_cStatus(std::make_unique<CPlayerStatus>()) {}

// Defined here because the header only declares CPlayerStatus, and unique_ptr needs the complete
// type to delete it.
CEquipItemBox::~CEquipItemBox() = default;

// The status is assigned over, not replaced, so references handed out by `status()` stay valid.
void CEquipItemBox::reset() {
    m_aEquipItemUID = {};
    *m_cStatus = CPlayerStatus();
}

// Compares raw identifiers without resolving them. As 0 marks an empty part, asking for 0 tells
// whether a part is empty.
bool CEquipItemBox::isContain(uint64_t uid) const {
    return std::ranges::find(m_aEquipItemUID, uid) != m_aEquipItemUID.end();
}

std::shared_ptr<CItemDataOne> CEquipItemBox::get(e_EquipPart ePart, uint64_t uid) const {
    // An empty part is normal and must not reach the error below.
    if (uid == 0) return nullptr;
    std::shared_ptr<CItemDataOne> item = m_cItemBox.find(uid);
    if (!item) {
        log::error("can't find item:{}", uid);
        return nullptr;
    }
    // `Num` as the part accepts an item of any kind; otherwise an item of another part gives null
    // without a log entry.
    return ePart >= e_EquipPart::Num || item->equipPart() == ePart ? item : nullptr;
}

std::shared_ptr<CItemDataOne> CEquipItemBox::get(e_EquipPart ePart) const {
    if (ePart >= e_EquipPart::Num) ePart = e_EquipPart::Weapon;
    return get(ePart, m_aEquipItemUID[static_cast<size_t>(ePart)]);
}

std::shared_ptr<CItemDataOne> CEquipItemBox::iconItemData() const {
    // Asks the inventory directly, so a missing item gives null without the error that `get` logs,
    // and the part isn't checked.
    return m_cItemBox.find(m_aEquipItemUID.front());
}

bool CEquipItemBox::canHoldShield() const {
    const auto weapon = get(e_EquipPart::Weapon);
    return weapon && weapon->weaponType() == e_WeaponType::Sword;
}

std::optional<EquipItems> CEquipItemBox::enumrate(const EquipItemUIDs& aEquipItemUID, bool bForce) const {
    // Only the first identifier is tested, and only for 0. One that is set but can't be found
    // still yields a result, with null in that place.
    if (!bForce && aEquipItemUID.front() == 0) return std::nullopt;
    EquipItems items;
    for (size_t part = 0; part < items.size(); ++part) {
        items[part] = get(static_cast<e_EquipPart>(part), aEquipItemUID[part]);
    }
    return items;
}

int CEquipItemBox::update(std::span<const uint64_t> aEquipItemUID, bool bForce) {
    if (!hasFourParts(aEquipItemUID.size())) return -1;
    EquipItemUIDs wanted;
    std::ranges::copy(aEquipItemUID, wanted.begin());
    // The span may view `m_aEquipItemUID` itself, as it does from `update()`. All four items are
    // resolved before the overload below rewrites that array. An unforced set without a weapon
    // becomes four nulls, which empties the set: {0, 5, 6, 7} ends as {0, 0, 0, 0}.
    return update(*m_cStatus, enumrate(wanted, bForce).value_or(EquipItems{}));
}

// Also rewrites this set's identifiers, even when `cStatus` isn't the set's own status.
int CEquipItemBox::update(CPlayerStatus& cStatus, std::span<const std::shared_ptr<CItemDataOne>> aEquipItem) {
    if (!hasFourParts(aEquipItem.size())) return -1;
    setBareStatus(cStatus);
    // Collects the skills of all parts, so that they are applied once to the finished sums and the
    // order of the parts doesn't decide what a skill affects.
    CMagicEffectBuffer skills;
    for (size_t part = 0; part < aEquipItem.size(); ++part) {
        const CItemDataOne* item = aEquipItem[part].get();
        m_aEquipItemUID[part] = item ? item->uid() : 0;
        if (!item) continue;
        if (item->isWeapon()) wield(cStatus, *item);
        for (const CMagicEffectSrc& skill : item->passiveSkills()) skills += skill;
        affectStatus(cStatus, *item);
    }
    cStatus.affectEquipMagicEffect(skills);
    // Read after the skills have been applied, so that what they do to the hit points counts.
    cStatus.setMaxHP(cStatus.getEquip(0, e_CharStatus::MaxHP));
    return 0;
}

int CEquipItemBox::update(const t_EquipItem& tEI) {
    // A record of another set changes nothing here.
    if (tEI.m_setNo != m_setNo) {
        log::error("mismatch equipitem no:{},{}", tEI.m_setNo, m_setNo);
        return -1;
    }
    return update(tEI.m_aItemUID, false);
}

int CEquipItemBox::get(t_EquipItem& tEI) const {
    tEI.m_setNo = static_cast<int8_t>(m_setNo);
    tEI.m_aItemUID = m_aEquipItemUID;
    return 0;
}

int CEquipItemBox::affectStatus(CPlayerStatus& cStatus, const CItemDataOne& cIDO) {
    // One figure, read with `Num`, serves all attributes. A defence of 10 adds 10 to the base of
    // each and leaves the equip values alone.
    const float defence = cIDO.defence(e_AttributeKind::Num);
    for (const e_AttributeKind attribute : ALL_ATTRIBUTES) {
        const float attack = cIDO.attack(attribute);
        if (attack > 0.0f) addBoth(cStatus, e_CharStatus::AtkNone + attribute, attack);
        // The set's skills decide later how much of this counts against each element.
        if (defence > 0.0f) cStatus.addBase(e_CharStatus::DefNone + attribute, defence);
    }
    if (cIDO.hp() > 0.0f) addBoth(cStatus, e_CharStatus::MaxHP, cIDO.hp());
    // A shield's critical rate is read as its blocking strength: 0.1 adds 0.1 to blocking and 0.2
    // to parrying, and nothing to critical hits.
    if (cIDO.isShield()) {
        addBoth(cStatus, e_CharStatus::BlockMag, cIDO.criticalRate());
        addBoth(cStatus, e_CharStatus::ParryMag, cIDO.criticalRate() * PARRY_PER_BLOCK);
    } else {
        addBoth(cStatus, e_CharStatus::Critical, cIDO.critical());
        addBoth(cStatus, e_CharStatus::CriticalRate, cIDO.criticalRate());
    }
    return 0;
}

}  // namespace brisel
