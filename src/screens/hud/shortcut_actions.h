#pragma once


#include "items/treasure_kinds.h"

namespace brisel {

class CPlayer;
struct t_SkillSrcData;

/// Starts the tool's skill for its level, and takes a potion or bomb for it. Any other treasure does nothing.
void useTool(CPlayer& player, e_Treasure eTreasure);

/// The skill that puts an equipment set on; null when there is none.
const t_SkillSrcData* findChangeEquipSkill(int idxEquip);
void startChangeEquipSkill(CPlayer& player, const t_SkillSrcData& skill);

}  // namespace brisel
