#pragma once

#include "items/catalogue/item_src_data.h"

namespace brisel {

class CWinCtrlIcon;
struct t_MagicEffectSrc;

/// An item of the catalogue with its texts and fixed passive skills looked up.
class CItemSrcDataOne {
public:
    /// The sheet of item pictures.
    static constexpr MulId s_mTexId{100, 2, 0};
    /// The texture slot of an icon control that shows the picture.
    static constexpr int SLOT_PICTURE = 2;

    explicit CItemSrcDataOne(const t_ItemSrcData& tISD);

    uint32_t id() const { return m_tISD.m_mId; }
    const std::string& name() const { return m_name; }
    const std::string& comment() const { return m_comment; }
    e_ItemCategory category() const { return m_tISD.m_category; }
    int rarity() const { return m_tISD.m_rarity; }
    int sellBase() const { return m_tISD.m_sellBase; }
    uint32_t attackId() const { return m_tISD.m_mAttackId; }
    uint32_t motionListId() const { return m_tISD.m_mMotionList; }
    const t_Range& attackParam() const { return m_tISD.m_attack; }
    const t_Range& defenceParam() const { return m_tISD.m_defence; }
    const t_Range& critical() const { return m_tISD.m_critical; }
    const t_Range& hp() const { return m_tISD.m_hp; }
    float attackRange() const { return m_tISD.m_attackRange; }
    float criticalRate() const { return m_tISD.m_criticalRate; }
    const t_ModelId& model() const { return m_tISD.m_model; }
    uint32_t iconId() const { return m_tISD.m_model.m_mId; }
    /// The skills that every such item has.
    const std::vector<const t_MagicEffectSrc*>& passiveSkills() const { return m_aMES; }
    /// The number of tries for random skills.
    int passiveSkillNum() const { return m_tISD.m_nPassiveSkill; }
    int passiveSkillRarity() const { return m_tISD.m_rarityPassiveSkill; }

    bool isWeapon() const;
    bool isArmor() const;
    bool isHead() const;
    bool isShield() const { return category() == e_ItemCategory::Shield; }
    bool isTowHandedWeapon() const;
    e_WeaponType weaponType() const;
    e_EquipPart equipPart() const;

    /// Shows the rank's frame, the picture `mIcon` (0: the item's own), the worn mark and the rarity badge.
    void setItemIcon(CWinCtrlIcon& icon, uint32_t mIcon, int rank, bool isEquip) const;
    /// Shows the empty frame of a part.
    static void clearItemIcon(CWinCtrlIcon& icon, e_EquipPart ePart);
    /// The sprite part of an attribute's icon.
    static uint32_t attributeIconKey(e_AttributeKind eAttr);

    std::string ToString() const;

private:
    t_ItemSrcData m_tISD;
    std::string m_name;
    std::string m_comment;
    std::vector<const t_MagicEffectSrc*> m_aMES;
};

}  // namespace brisel
