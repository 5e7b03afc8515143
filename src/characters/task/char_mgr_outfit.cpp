// What the player looks like in a set of equipment.

#include <optional>

#include "characters/model/char_anim_mgr.h"
#include "characters/model/char_shape_data.h"
#include "characters/task/char_mgr.h"
#include "items/catalogue/item_src_data_one.h"
#include "items/inventory/item_data_one.h"

namespace brisel {
namespace {

constexpr uint32_t DEFAULT_PART_COLOR = 0xFF808080;
constexpr uint32_t PLAYER_SKIN_COLOR = 0xFFE8A273;
constexpr uint32_t PLAYER_HAIR_COLOR = 0xFFFFFF00;

constexpr MulId UNARMED_MOTIONS{0, 1, 0};
constexpr MulId SWORD_MOTIONS{0, 3, 0};
constexpr MulId TWO_HANDED_MOTIONS{0, 4, 0};
constexpr MulId BOW_MOTIONS{0, 5, 0};

/// What is worn where. A later item replaces an earlier one in the same place.
struct Outfit {
    e_WeaponType weaponType = e_WeaponType::None;
    MulId motionList;
    std::optional<t_ModelId> rightHand;
    std::optional<t_ModelId> leftHand;
    t_ModelId head = plainPart(t_CharShape::PlayerHead);
    t_ModelId body = plainPart(t_CharShape::PlayerBody);

    static t_ModelId plainPart(MulId mId) {
        t_ModelId part;
        part.m_mId = mId;
        part.m_color0 = DEFAULT_PART_COLOR;
        return part;
    }

    void wear(const CItemSrcDataOne& record, const t_ModelId& model) {
        switch (record.equipPart()) {
        case e_EquipPart::Weapon: wield(record, model); break;
        case e_EquipPart::Shield: leftHand = model; break;
        case e_EquipPart::Armor: body = model; break;
        case e_EquipPart::Head: head = model; break;
        default: log::error("this item can't equip:{}", record.ToString()); break;
        }
    }

    void wield(const CItemSrcDataOne& record, const t_ModelId& model) {
        weaponType = record.weaponType();
        if (weaponType == e_WeaponType::Sword || weaponType == e_WeaponType::TwoHandedSword) rightHand = model;
        // An earlier sword stays in the right hand for now; suitWeapon() takes it out.
        if (weaponType == e_WeaponType::Bow) leftHand = model;
        motionList = record.motionListId();
        // A record without a motion list falls back on one built from the weapon type, so a type
        // numbered 7 would get {0, 7, 0}. suitWeapon() still replaces it for the types it names.
        if (motionList == 0) motionList = MulId::Id(0, static_cast<uint32_t>(weaponType), 0);
    }

    /// The common weapons have motions of their own, and two of them need both hands.
    void suitWeapon() {
        // Overwrites what wield() chose for the four types named here; the other types keep their
        // record's list or the fallback.
        switch (weaponType) {
        case e_WeaponType::None: motionList = UNARMED_MOTIONS; break;
        case e_WeaponType::Sword: motionList = SWORD_MOTIONS; break;
        case e_WeaponType::Bow:
            motionList = BOW_MOTIONS;
            if (rightHand) log::error("can't equip right hand by this weapon:{}", nameOf(weaponType));
            rightHand.reset();
            break;
        case e_WeaponType::TwoHandedSword:
            motionList = TWO_HANDED_MOTIONS;
            if (leftHand) log::error("can't equip any shield by this weapon:{}", nameOf(weaponType));
            leftHand.reset();
            break;
        default: break;
        }
    }
};

void hold(t_CharShape& shape, const std::optional<t_ModelId>& model, FiveCC bone) {
    // An empty hand adds no accessory, so the accessory list holds two entries at most.
    if (!model) return;
    t_AccesoryId& accessory = shape.m_aAccesory.emplace_back();
    accessory.m_model = *model;
    accessory.m_boneinfo = {bone};
}

}  // namespace

// Models and accessories are reset before anything is put on. With an empty span the work stops
// there: the shape has one blank model, and its weapon type and motion list stay as the caller
// passed them. A span of nothing but null entries goes on and gets the plain head and body with
// the unarmed motions.
void CCharMgr::createShape(t_CharShape& shape, std::span<const std::shared_ptr<CItemDataOne>> aItem) {
    shape.m_mHierarchy = t_CharShape::PlayerHierarchy;
    shape.m_color2 = PLAYER_SKIN_COLOR;
    shape.m_color3 = PLAYER_HAIR_COLOR;
    shape.m_aModel.assign(1, t_ModelId{});
    shape.m_aAccesory.clear();
    if (aItem.empty()) return;

    Outfit outfit;
    for (const auto& item : aItem) {
        if (item) outfit.wear(item->isdo(), item->model());
    }
    // Has to follow the loop, because a shield may come before or after a two-handed sword in the
    // list. In either order the shield is dropped here and the sword stays.
    outfit.suitWeapon();

    shape.m_weaponType = outfit.weaponType;
    shape.m_mMotionList = outfit.motionList;
    shape.m_aModel = {outfit.head, outfit.body};
    hold(shape, outfit.rightHand, CCharAnimMgr::BONE_RightWeapon);
    hold(shape, outfit.leftHand, CCharAnimMgr::BONE_LeftWeapon);
}

}  // namespace brisel
