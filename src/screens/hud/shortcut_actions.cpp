/*
 * Turns a tool or an equipment set into a skill that the player starts towards the look position.
 * Both find the skill in a run of consecutive ids, tools by level and sets by index. For a tool
 * the conditions are checked first, then the skill is looked up, and a potion or bomb is taken
 * just before the start.
 */
#include "screens/hud/shortcut_actions.h"

#include "characters/player/player.h"
#include "combat/abnormal_state.h"
#include "combat/battle.h"
#include "combat/skill_mgr.h"
#include "core/save/own_data.h"

namespace brisel {
namespace {

constexpr MulId FIRST_CHANGE_EQUIP_SKILL{0, 255, 0};
constexpr MulId CHANGING_EQUIPMENT_STATE{0, 3, 0};

struct ToolRule {
    e_Treasure kind;
    MulId firstSkill;
    /// One skill serves every level, and may be queued behind a running one.
    bool isSimple = false;
    // Null for tools without a count, which skip both the stock check and the payment.
    int (COwnData::*stock)() const = nullptr;
    void (COwnData::*setStock)(int) = nullptr;
};

constexpr ToolRule TOOL_RULES[] = {
    {e_Treasure::PotionLevel, {0, 27, 0}, false, &COwnData::potion, &COwnData::setPotion},
    {e_Treasure::Hook, {0, 28, 0}},
    {e_Treasure::BombLevel, {0, 29, 0}, false, &COwnData::bomb, &COwnData::setBomb},
    {e_Treasure::Candle, {0, 30, 0}, true},
    {e_Treasure::Bow, {0, 31, 0}},
    {e_Treasure::Hammer, {0, 32, 0}},
};

/// Entry `index` of the unbroken run of skills from `mFirst` on.
const t_SkillSrcData* skillInRun(uint32_t mFirst, int index) {
    const t_SkillSrcData* skill = nullptr;
    // Walks from the first id, so a gap before `index` gives null even if later ids exist. An
    // index of -1 gives null too, as the loop does not run.
    for (int i = 0; i <= index && CSkillMgr::Instance(); ++i) {
        skill = CSkillMgr::Instance()->find(mFirst + i);
        if (!skill) break;
    }
    return skill;
}

}  // namespace

void useTool(CPlayer& player, e_Treasure eTreasure) {
    const ToolRule* tool = std::ranges::find(TOOL_RULES, eTreasure, &ToolRule::kind);
    COwnData* own = COwnData::Instance();
    if (tool == std::end(TOOL_RULES) || !own || !player.checkSkill()) return;
    if (!tool->isSimple && player.battle().Count() != 0) return;
    if (tool->stock && (own->*tool->stock)() < 1) return;

    const int level = own->getTreasureLevel(eTreasure);
    // Level 3 of the bomb asks for index 2, the third skill, while a simple tool at level 3 asks
    // for index 0. Level 0 gives -1 and so no skill.
    const t_SkillSrcData* skill = skillInRun(tool->firstSkill, (tool->isSimple ? std::min(level, 1) : level) - 1);
    if (!skill) return log::error("logic error");

    // Paid after the lookup, so a missing skill costs nothing.
    if (tool->stock) (own->*tool->setStock)((own->*tool->stock)() - 1);
    player.useSkill(*skill, player.lookPosition());
}

const t_SkillSrcData* findChangeEquipSkill(int idxEquip) {
    return skillInRun(FIRST_CHANGE_EQUIP_SKILL, idxEquip);
}

void startChangeEquipSkill(CPlayer& player, const t_SkillSrcData& skill) {
    player.useSkill(skill, player.lookPosition());
    player.abnormalstatebuffer().add(CHANGING_EQUIPMENT_STATE, 0.0f);
    player.abnormalstatebuffer().recalc();
}

}  // namespace brisel
