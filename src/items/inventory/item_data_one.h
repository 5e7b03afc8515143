#pragma once

#include <memory>

#include "combat/magic/magic_effect_src.h"
#include "items/catalogue/item_src_data_one.h"
#include "items/inventory/item_data.h"

namespace engine {
class Material;
}

namespace brisel {

class CCharShape;
class CWinContents;
class CWinCtrlListbox;

/// One concrete item: an entry of the catalogue, what was rolled for it, and the values, name and look that follow.
class CItemDataOne {
public:
    /// Rolls an item, at a random rank when `rank` is negative; null when none can be made.
    static std::shared_ptr<CItemDataOne> create(const CItemSrcDataOne& cISDO, int rank);
    /// Draws a rank and a candidate and rolls that item; null when nothing is won.
    static std::shared_ptr<CItemDataOne> create(const t_RewardItem& ri, float dropMag, float rareMag);

    /// Unless `isValid` afterwards, nothing but the record may be read.
    explicit CItemDataOne(const t_ItemData& tData) { set(tData); }
    /// An item for which nothing was rolled.
    explicit CItemDataOne(const CItemSrcDataOne& cISDO);

    /// Takes the record and derives everything else from it.
    void set(const t_ItemData& tData);
    /// False when the catalogue has neither the record's item nor the stand-by item.
    bool isValid() const { return m_cISDO != nullptr; }
    operator const t_ItemData&() const { return m_tData; }

    uint64_t uid() const { return m_tData.m_uid; }
    uint32_t id() const { return m_cISDO->id(); }
    const CItemSrcDataOne& isdo() const { return *m_cISDO; }
    /// From 0 to 4.
    int rank() const;
    bool isLock() const { return (m_tData.m_flag & t_ItemData::FLAG_LOCK) != 0; }
    void setLock(bool lock);

    e_ItemCategory category() const { return m_cISDO->category(); }
    int rarity() const { return m_cISDO->rarity(); }
    int sellBase() const { return m_cISDO->sellBase(); }
    uint32_t attackId() const { return m_cISDO->attackId(); }
    float attackRange() const { return m_cISDO->attackRange(); }
    float criticalRate() const { return m_cISDO->criticalRate(); }
    const std::string& comment() const { return m_cISDO->comment(); }
    bool isWeapon() const { return m_cISDO->isWeapon(); }
    bool isArmor() const { return m_cISDO->isArmor(); }
    bool isHead() const { return m_cISDO->isHead(); }
    bool isShield() const { return m_cISDO->isShield(); }
    bool isTowHandedWeapon() const { return m_cISDO->isTowHandedWeapon(); }
    e_WeaponType weaponType() const { return m_cISDO->weaponType(); }
    e_EquipPart equipPart() const { return m_cISDO->equipPart(); }

    /// `e_AttributeKind::Num` gives the value before any modifier.
    float attack(e_AttributeKind eAttribute) const { return m_aAttack.at(static_cast<size_t>(eAttribute)); }
    float defence(e_AttributeKind eAttribute) const { return m_aDefence.at(static_cast<size_t>(eAttribute)); }
    float critical() const { return m_critical; }
    float hp() const { return m_tData.m_hp; }
    e_AttributeKind attribute() const { return m_eAttributeKind; }
    /// What a shop pays for it.
    int sell() const;

    const std::string& name() const { return m_name; }
    /// The name in the rank's colour.
    std::string ritchtext() const;
    WinColor rankColor() const;
    const t_ModelId& model() const { return m_modelId; }
    uint32_t color0() const { return m_modelId.m_color0; }
    uint32_t color1() const { return m_modelId.m_color1; }
    uint32_t iconId() const { return m_mIcon != 0 ? m_mIcon : m_cISDO->iconId(); }
    uint32_t cardId() const;
    std::string ToString() const;

    /// The rarest first.
    const std::vector<CMagicEffectSrc>& passiveSkills() const { return m_aMES; }
    int passiveSkillNum() const { return static_cast<int>(m_aMES.size()); }
    const CMagicEffectSrc* passiveSkill(int index) const;
    std::string passiveSkillToString(int index) const;

    /// The first equipment set that holds the item, or -1.
    int equipIndex() const;
    bool isEquip() const { return equipIndex() >= 0; }
    bool canDelete() const { return equipIndex() < 0; }

    void setItemIcon(CWinCtrlIcon& icon) const { m_cISDO->setItemIcon(icon, iconId(), rank(), isEquip()); }
    static void clearItemIcon(CWinCtrlIcon& icon, e_EquipPart ePart) { CItemSrcDataOne::clearItemIcon(icon, ePart); }
    /// Gives the list one row per passive skill, shown in each row's control `idCtrl`.
    void setPassiveSkillsToListbox(CWinCtrlListbox& lb, uint32_t idCtrl) const;
    /// Fills existing rows from `idxTop` on; answers the number of skills, or 0 when the rows ran out.
    int setPassiveSkillsToListbox(CWinCtrlListbox& lb, uint32_t idCtrl, int idxTop) const;
    /// Shows a value, or `caption` in its place, in the colour of its change from `fBase`.
    static void setStatusValue(CWinContents& contents, uint32_t ctrlId, float fBase, float fDst,
                               const std::optional<std::string>& caption = std::nullopt);
    void setMaterialColor(engine::Material& material) const;
    /// Dresses a figure in this item alone; answers where a camera should stand to look at it.
    Vec3 setItemShape(CCharShape& shape) const;

    static float getRangeValue(const t_Range& range, float fraction);
    /// As 0xAARRGGBB.
    static uint32_t getAttributeColor(e_AttributeKind eAttribute);

    /// Three-way comparisons; either item may be null.
    static int compareAquisition(const CItemDataOne* a, const CItemDataOne* b);
    static int compareLevel(const CItemDataOne* a, const CItemDataOne* b);
    static int compareHP(const CItemDataOne* a, const CItemDataOne* b);
    static int compareCategory(const CItemDataOne* a, const CItemDataOne* b);

private:
    using AttributeValues = std::array<float, ATTRIBUTE_NUM + 1>;

    void deriveSkills();
    void deriveName();
    void deriveValues();
    void deriveLook();

    const CItemSrcDataOne* m_cISDO = nullptr;
    t_ItemData m_tData;
    AttributeValues m_aAttack{};
    AttributeValues m_aDefence{};
    float m_critical = 0.0f;
    std::vector<CMagicEffectSrc> m_aMES;
    std::string m_name;
    t_ModelId m_modelId;
    uint32_t m_mIcon = 0;
    e_AttributeKind m_eAttributeKind = e_AttributeKind::None;
};

}  // namespace brisel
