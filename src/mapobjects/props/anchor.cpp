/*
 * Gives the hook a point to pull toward and lets characters pass through the post. The anchor
 * registers with the map in initialize() and has to leave it again in destroyed().
 */
#include "mapobjects/props/anchor.h"

#include "characters/player/player.h"
#include "combat/hook_skill.h"
#include "core/config/layers.h"
#include "map/map.h"
#include "mapobjects/field.h"

namespace brisel {

void CAnchor::created() {
    node().setLayer(e_LayerId::EnterableObject);
}

bool CAnchor::initialize(uint32_t mMap, uint8_t, int, ObjectParams param) {
    m_mMap = mMap;
    m_ao = AppearableObject(node(), param, 1);
    // Sets the first appearance even if the area is not active yet; tick() waits for that.
    m_ao.update();
    if (CMap* map = CMap::Instance()) map->registAnchor(this);
    return true;
}

void CAnchor::destroyed() {
    if (CMap* map = CMap::Instance()) map->unregistAnchor(this);
}

void CAnchor::tick() {
    if (isGimmickActive()) m_ao.update();
}

void CAnchor::enter(IObject& obj, Vec3) {
    if (auto* shot = dynamic_cast<CHookSkill*>(&obj)) {
        hook(*shot);
    } else if (field::asChar(obj)) {
        obj.setEnterResult(e_EnterResult::Through);
        const CPlayer* player = field::asPlayerEvenFallen(obj);
        CHookSkill* pull = player ? player->hookskill() : nullptr;
        // A player who touches the post has arrived, so the pull ends here.
        if (pull && pull->isHooking()) pull->cancel();
    } else if (obj.type() != e_ObjectType::Bomb) {
        obj.setEnterResult(e_EnterResult::Sliding);
    }
}

void CAnchor::hook(CHookSkill& hook) {
    const Vec3 post = node().position();
    // With the post at x = 0 and the hook at x = 5, the target is x = 0.2, on the hook's side.
    hook.setHookResult(post + engine::normalized(hook.position() - post) * radius);
}

}  // namespace brisel
