/*
 * Turns an item's derived data into what the interface and a figure show: captions, list rows,
 * material colours and a model on a character shape. Ranks and skill rarities go through one
 * colour table, so both are graded alike. The methods read the item and write to the control,
 * material or shape passed in; the item itself stays unchanged.
 */
#include <algorithm>

#include "characters/model/char_anim_mgr.h"
#include "characters/model/char_shape.h"
#include "core/maths/saturate.h"
#include "core/util/brisel_utility.h"
#include "items/inventory/item_data_one.h"
#include "ui/controls/scrolling/ctrl_listbox.h"
#include "ui/messages/message.h"

namespace brisel {
namespace {

/// For an item's rank and for a skill's rarity.
constexpr std::array<WinColor, ITEM_RANK_NUM> GRADE_COLORS = {
    {{127, 127, 127, 255}, {64, 64, 127, 255}, {64, 127, 64, 255}, {127, 127, 64, 255}, {127, 75, 33, 255}}};

constexpr Vec3 VIEW_OF_WEAPON{0.0f, 0.0f, -8.0f};
constexpr Vec3 VIEW_OF_CLOTHES{0.0f, -0.3f, -8.8f};
constexpr Vec3 VIEW_OF_OTHERS{0.0f, 1.0f, -8.0f};

// Grades outside 0 to 4 take the nearest end of the table, so a rarity of 7 gets the colour of 4.
WinColor gradeColor(int grade) {
    return GRADE_COLORS[std::clamp(grade, 0, ITEM_RANK_NUM - 1)];
}

}  // namespace

WinColor CItemDataOne::rankColor() const {
    return gradeColor(rank());
}

std::string CItemDataOne::ritchtext() const {
    return CMessage::format("\\C[{0:x}]{1}\\c[0]", rankColor().packed(), m_name);
}

void CItemDataOne::setPassiveSkillsToListbox(CWinCtrlListbox& lb, uint32_t idCtrl) const {
    // The rows must exist before the other overload fills them, since it stops at the first
    // missing one.
    lb.resize(passiveSkillNum());
    setPassiveSkillsToListbox(lb, idCtrl, 0);
}

int CItemDataOne::setPassiveSkillsToListbox(CWinCtrlListbox& lb, uint32_t idCtrl, int idxTop) const {
    for (int i = 0; i < passiveSkillNum(); ++i) {
        const CWinContents* row = lb.getContentsFromIndex(idxTop + i);
        // With three skills and two rows, both rows are written before the third is found missing
        // and 0 is answered.
        if (!row) return 0;
        if (CWinCtrlBase* text = row->find(idCtrl)) {
            text->setCaption(m_aMES[i].ToString());
            text->setCaptionColor(gradeColor(m_aMES[i].rarity()));
        }
    }
    return passiveSkillNum();
}

void CItemDataOne::setStatusValue(CWinContents& contents, uint32_t ctrlId, float fBase, float fDst,
                                  const std::optional<std::string>& caption) {
    CWinCtrlBase* ctrl = ctrlId != 0 ? contents.find(ctrlId) : nullptr;
    if (!ctrl) return;
    // A caption replaces the number alone; the colour still follows the change from `fBase` to
    // `fDst`.
    ctrl->setCaption(caption.value_or(std::to_string(saturate(fDst))));
    CMessage::setStatusColor(*ctrl, fBase, fDst);
}

void CItemDataOne::setMaterialColor(engine::Material& material) const {
    material.setColor("_Color0", BriselUtility::U32toColor(color0()));
    material.setColor("_Color1", BriselUtility::U32toColor(color1()));
}

Vec3 CItemDataOne::setItemShape(CCharShape& shape) const {
    const bool isWorn = isArmor() || isHead();
    t_CharShape look;
    look.m_mHierarchy = t_CharShape::PlayerHierarchy;
    if (isWorn) {
        look.m_aModel = {m_modelId};
    } else if (isWeapon() || isShield()) {
        // This refers to the entry inside `look`, so the lines below fill it in place.
        t_AccesoryId& held = look.m_aAccesory.emplace_back();
        held.m_model = m_modelId;
        held.m_boneinfo = {isWeapon() ? CCharAnimMgr::BONE_RHand : CCharAnimMgr::BONE_LHand};
    }
    shape.setCharShape(look);
    shape.setAnimation(e_Animation::Stand, 1.0f, 0.0f, true);
    if (isWeapon()) return VIEW_OF_WEAPON;
    return isWorn ? VIEW_OF_CLOTHES : VIEW_OF_OTHERS;
}

}  // namespace brisel
