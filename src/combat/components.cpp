/*
 * Registers two combat components with the engine, each under the name of its class.
 */
#include "combat/components.h"

#include "combat/hook_skill.h"
#include "combat/projectiles/missile_mgr.h"

namespace brisel {

void registerCombatComponents() {
    engine::registerComponent<CBattleSkillMissileMgr>("CBattleSkillMissileMgr");
    engine::registerComponent<CHookSkill>("CHookSkill");
}

}  // namespace brisel
