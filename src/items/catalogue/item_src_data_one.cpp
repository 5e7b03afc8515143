/*
 * Wraps one item record with its looked-up texts and passive skills, sorts its category into
 * weapon types and equipment parts, and dresses icon controls to match. The icon functions turn
 * ranks, rarities, parts and attributes into part names by indexing the tables at the top, so the
 * order of each table has to follow the numbers that index it.
 */
#include "items/catalogue/item_src_data_one.h"

#include <algorithm>

#include "combat/magic/magic_effect_src_mgr.h"
#include "ui/controls/ctrl_texture.h"
#include "ui/messages/message.h"

namespace brisel {
namespace {

constexpr int SLOT_FRAME = 0;
constexpr int SLOT_WORN = 3;
constexpr int SLOT_RARITY = 4;

constexpr FiveCC WORN_MARK{"Equip"};
constexpr std::array RANK_FRAMES = {FiveCC("ICON0"), FiveCC("ICON1"), FiveCC("ICON2"), FiveCC("ICON3"),
                                    FiveCC("ICON4")};
// Indexed by rarity: 0 takes the empty entry, 2 takes rare1, and anything above 5 stays at rare4.
constexpr std::array RARITY_BADGES = {FiveCC(),        FiveCC("rare0"), FiveCC("rare1"),
                                      FiveCC("rare2"), FiveCC("rare3"), FiveCC("rare4")};
/// By `e_EquipPart`; the last is for no part.
constexpr std::array EMPTY_FRAMES = {FiveCC("ICONW"), FiveCC("ICONS"), FiveCC("ICONA"), FiveCC("ICONH"),
                                     FiveCC("ICON0")};
// Indexed by the number of the e_AttributeKind, so a new kind needs its entry at the same
// position.
constexpr std::array ATTRIBUTE_ICONS = {FiveCC("None"),  FiveCC("Fire"),  FiveCC("Water"),
                                        FiveCC("Earth"), FiveCC("Light"), FiveCC("Dark")};

template <size_t N>
FiveCC nearestPart(const std::array<FiveCC, N>& parts, int index) {
    // An index outside the table takes the nearest end instead of reading past it: among the five
    // rank frames, 7 gives ICON4 and -1 gives ICON0.
    return parts[std::clamp<int>(index, 0, N - 1)];
}

}  // namespace

// CMessage::item must be set before an item with a non-zero text id is built. The magic manager
// should be there too, because without it the constructor returns early and m_aMES stays empty.
CItemSrcDataOne::CItemSrcDataOne(const t_ItemSrcData& tISD) : m_tISD(tISD) {
    if (tISD.m_mId != 0) m_name = CMessage::item->text(tISD.m_mId);
    if (tISD.m_mCommentId != 0) m_comment = CMessage::item->text(tISD.m_mCommentId);
    const CMagicEffectSrcMgr* magic = CMagicEffectSrcMgr::Instance();
    if (!magic) return;
    for (const MulId skill : tISD.m_aPassiveSkill) {
        // Skills that the manager doesn't know are left out, so m_aMES can be shorter than the
        // record's list and its positions need not match.
        if (const t_MagicEffectSrc* source = magic->find(skill)) m_aMES.push_back(source);
    }
}

// The Top value belongs to the range and the Last value does not, here and in the two checks
// below. A new category has to be placed between the right pair to be recognised.
bool CItemSrcDataOne::isWeapon() const {
    return category() >= e_ItemCategory::WeaponTop && category() < e_ItemCategory::WeaponLast;
}

bool CItemSrcDataOne::isArmor() const {
    return category() >= e_ItemCategory::ArmorTop && category() < e_ItemCategory::ArmorLast;
}

bool CItemSrcDataOne::isHead() const {
    return category() >= e_ItemCategory::HeadTop && category() < e_ItemCategory::HeadLast;
}

bool CItemSrcDataOne::isTowHandedWeapon() const {
    return category() == e_ItemCategory::TwoHandedSword || category() == e_ItemCategory::Bow;
}

e_WeaponType CItemSrcDataOne::weaponType() const {
    switch (category()) {
    case e_ItemCategory::Hook: return e_WeaponType::Hook;
    case e_ItemCategory::Bow: return e_WeaponType::Bow;
    case e_ItemCategory::Sword: return e_WeaponType::Sword;
    case e_ItemCategory::TwoHandedSword: return e_WeaponType::TwoHandedSword;
    // Everything that is not a weapon ends here, as does a weapon category without a case of its
    // own.
    default: return e_WeaponType::None;
    }
}

e_EquipPart CItemSrcDataOne::equipPart() const {
    if (isWeapon()) return e_EquipPart::Weapon;
    if (isArmor()) return e_EquipPart::Armor;
    if (isHead()) return e_EquipPart::Head;
    // Num stands for an item that can't be equipped; check for it before using the result as an
    // index.
    return isShield() ? e_EquipPart::Shield : e_EquipPart::Num;
}

void CItemSrcDataOne::setItemIcon(CWinCtrlIcon& icon, uint32_t mIcon, int rank, bool isEquip) const {
    icon.setPartId(SLOT_FRAME, nearestPart(RANK_FRAMES, rank));
    // A zero mIcon means the item's own picture; any other value replaces it.
    icon.setPartId(SLOT_PICTURE, mIcon != 0 ? mIcon : iconId());
    icon.setTextureId(SLOT_PICTURE, s_mTexId);
    // Set in both cases, because the control may still show the mark of the item it held before.
    icon.setPartId(SLOT_WORN, isEquip ? WORN_MARK : FiveCC());
    icon.setPartId(SLOT_RARITY, nearestPart(RARITY_BADGES, rarity()));
}

// Leaves the frame of the given part as a placeholder. The picture slot loses its part but keeps
// its texture, which setItemIcon sets anew.
void CItemSrcDataOne::clearItemIcon(CWinCtrlIcon& icon, e_EquipPart ePart) {
    for (const int slot : {SLOT_PICTURE, SLOT_WORN, SLOT_RARITY}) icon.setPartId(slot, 0);
    icon.setPartId(SLOT_FRAME, nearestPart(EMPTY_FRAMES, static_cast<int>(ePart)));
}

uint32_t CItemSrcDataOne::attributeIconKey(e_AttributeKind eAttr) {
    return nearestPart(ATTRIBUTE_ICONS, static_cast<int>(eAttr));
}

std::string CItemSrcDataOne::ToString() const {
    return fmt::format("{}({})", m_name, m_tISD.m_mId);
}

}  // namespace brisel
