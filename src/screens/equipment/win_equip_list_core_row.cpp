/*
 * Fills the controls of one item, be it a list row or the worn item, or clears them for an empty
 * part. Each control is found by adding an offset from item_row to a base identifier, so one
 * routine serves both places. Name, lock, icon and skills are set in place, while the values are
 * stacked downwards by ItemValueStack, so that a value the item lacks leaves no gap. The same
 * controls are filled again for other items, so whatever one path hides the other has to show
 * again.
 */
#include "characters/status/char_status.h"
#include "core/maths/saturate.h"
#include "items/inventory/item_data_one.h"
#include "screens/equipment/item_row.h"
#include "screens/equipment/win_equip_list_core.h"
#include "ui/controls/ctrl_texture.h"
#include "ui/controls/scrolling/ctrl_listbox.h"
#include "ui/window_mgr.h"

namespace brisel {
namespace {

constexpr FiveCC _pidUnlock("Lock0");
constexpr FiveCC _pidLock("Lock1");

/// Stacks the values that an item has, from where the layout puts the attack, and hides the others.
class ItemValueStack {
public:
    // The two positions are where the next title and its value go; they move down with each value
    // that is shown.
    ItemValueStack(CWinContents& row, uint32_t idBase) : m_row(row), m_idBase(idBase) {
        if (const CWinCtrlBase* title = row.find(idBase + item_row::ATTACK_TITLE)) m_posTitle = title->position();
        if (const CWinCtrlBase* list = row.find(idBase + item_row::ATTACK)) m_posVal = list->position();
    }

    void addAttributes(uint32_t title, uint32_t list, const CItemDataOne& item,
                       float (CItemDataOne::*valueOf)(e_AttributeKind) const) {
        std::vector<CCharStatus::t_StatusValue> values;
        for (int i = 0; i < ATTRIBUTE_NUM; ++i) {
            const auto attribute = static_cast<e_AttributeKind>(i);
            const float value = (item.*valueOf)(attribute);
            // Half is added before the conversion to a whole number: 12.6 goes in as 13.1 and
            // comes out as 13.
            if (value > 0.0f) values.push_back({attribute, saturate(value + 0.5f)});
        }
        if (!place(title, list, !values.empty())) return;
        // The returned y is where the next title goes; if it is 130, the next value goes to 160.
        m_posTitle.y = CCharStatus::setStatusValueToWinContents(m_row, m_idBase + list, false, values);
        m_posVal.y = m_posTitle.y + LINE_HEIGHT;
    }

    /// An empty text is a value that the item does not have.
    void setStatusValue(uint32_t title, uint32_t value, const std::string& text) {
        if (!place(title, value, !text.empty())) return;
        m_row.setCtrlCaption(m_idBase + value, text);
        // Title and value move down by the same 60, so the gap between them stays as it was.
        m_posTitle.y += 2.0f * LINE_HEIGHT;
        m_posVal.y += 2.0f * LINE_HEIGHT;
    }

private:
    static constexpr float LINE_HEIGHT = 30.0f;

    bool place(uint32_t title, uint32_t value, bool isShown) {
        CWinCtrlBase* ctrlTitle = m_row.find(m_idBase + title);
        CWinCtrlBase* ctrlVal = m_row.find(m_idBase + value);
        if (!ctrlTitle || !ctrlVal) return false;
        // Hiding comes ahead of the early return, so the last item's value does not linger in a
        // reused row.
        ctrlTitle->setHide(!isShown);
        ctrlVal->setHide(!isShown);
        if (!isShown) return false;
        ctrlTitle->setPosition(m_posTitle);
        ctrlVal->setPosition(m_posVal);
        return true;
    }

    CWinContents& m_row;
    uint32_t m_idBase;
    Vec2 m_posTitle;
    Vec2 m_posVal;
};

void showItemValues(const CItemDataOne& item, CWinContents& row, uint32_t idBase) {
    // With critical() at 0.25 and criticalRate() at 0.5 a weapon shows 25%(50%).
    const int critical = item.isWeapon() ? saturate(item.critical() * 100.0f) : 0;
    // What is a weapon's critical rate is a shield's block.
    const int rate = saturate(item.criticalRate() * 100.0f);

    ItemValueStack stack(row, idBase);
    // Attack has to come first: it is put back where the constructor read its position, so filling
    // the row again starts from the same place.
    stack.addAttributes(item_row::ATTACK_TITLE, item_row::ATTACK, item, &CItemDataOne::attack);
    stack.setStatusValue(item_row::CRITICAL_TITLE, item_row::CRITICAL,
                         critical != 0 ? fmt::format("{}%({}%)", critical, rate) : "");
    stack.addAttributes(item_row::DEFENCE_TITLE, item_row::DEFENCE, item, &CItemDataOne::defence);
    stack.setStatusValue(item_row::BLOCK_TITLE, item_row::BLOCK,
                         item.isShield() && rate != 0 ? fmt::format("{}%", rate) : "");
}

void showItemName(CWinContents& row, uint32_t idBase, std::string_view name, WinColor color) {
    if (CWinCtrlBase* text = row.find(idBase + item_row::NAME)) {
        text->setCaption(name);
        text->setCaptionColor(color);
    }
}

}  // namespace

void CWinEquipListCore::setItemDataOne(const CItemDataOne* ido, CWinContents& con, uint32_t idBase, uint32_t mClearMsg,
                                       e_EquipPart eEP) {
    if (!ido) return clearItemDataOne(con, idBase, mClearMsg, eEP);

    showItemName(con, idBase, ido->name(), ido->rankColor());
    if (CWinCtrlBase* lock = con.find(idBase + item_row::LOCK)) {
        lock->setPartId(ido->isLock() ? _pidLock : _pidUnlock);
        lock->setHide(false);
    }
    if (auto* icon = con.find<CWinCtrlIcon>(idBase + item_row::ICON)) ido->setItemIcon(*icon);
    showItemValues(*ido, con, idBase);
    if (auto* skills = con.find<CWinCtrlListbox>(idBase + item_row::SKILLS)) {
        skills->setHide(false);
        ido->setPassiveSkillsToListbox(*skills, idBase + item_row::SKILL_NAME);
    }
}

void CWinEquipListCore::clearItemDataOne(CWinContents& cContents, uint32_t idBase, uint32_t mMsg, e_EquipPart eEP) {
    using namespace item_row;
    showItemName(cContents, idBase, CWindowMgr::Instance()->getCaption(mMsg), WinColor::white);
    if (auto* icon = cContents.find<CWinCtrlIcon>(idBase + ICON)) {
        CItemDataOne::clearItemIcon(*icon, eEP);
        icon->setPartId(1, 0);
    }
    // Name and icon stay visible, as they stand for the empty part. setItemDataOne() shows the
    // lock and skills again, and place() those values that the next item has.
    for (const uint32_t offset :
         {LOCK, ATTACK_TITLE, ATTACK, CRITICAL_TITLE, CRITICAL, DEFENCE_TITLE, DEFENCE, BLOCK_TITLE, BLOCK, SKILLS})
        cContents.setCtrlHide(idBase + offset, true);
}

}  // namespace brisel
