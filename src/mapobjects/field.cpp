/*
 * Wraps the lookups that map objects share: save flags, the map and its areas, and sorting out who
 * has touched them. The player tests build on one another, from any player to a living one and
 * then to an idle or walking one, and return null as soon as a condition fails.
 */
#include "mapobjects/field.h"

#include "characters/player/player.h"
#include "combat/battle.h"
#include "combat/hit/collide.h"
#include "core/maths/dir.h"
#include "core/save/flag.h"
#include "core/save/own_data.h"
#include "engine/physics/collider.h"
#include "map/area/area.h"
#include "map/map.h"

namespace brisel::field {

bool checkFlag(int flag) {
    return !COwnData::Instance() || COwnData::Instance()->checkFlag(flag);
}

bool checkFlags(std::span<const uint16_t> param, int idxBegin) {
    return !COwnData::Instance() || COwnData::Instance()->checkFlags(param, idxBegin);
}

void setFlag(uint16_t flag, bool value) {
    // Clearing goes through the same call as setting, with the Not bit added to the flag's number.
    if (COwnData* own = COwnData::Instance()) own->setFlag(value ? flag : flag | t_Flag::Not);
}

void save() {
    if (COwnData* own = COwnData::Instance()) own->save();
}

CArea* currentArea() {
    return CMap::Instance() ? CMap::Instance()->getArea() : nullptr;
}

bool isChangingArea() {
    return CMap::Instance() && CMap::Instance()->isChangeArea();
}

std::optional<t_RegistPosition> findEventPosition(uint16_t id) {
    const CMap* map = CMap::Instance();
    if (!map) return std::nullopt;
    t_RegistPosition place = map->getPosition(t_Room::GRID_TYPE_EVENT_POS, id);
    // The place returned by getPosition() does not tell whether the marker exists; this second
    // lookup decides that.
    if (!map->tryGetPosition(t_Room::GRID_TYPE_EVENT_POS, id, place)) return std::nullopt;
    return place;
}

void warpTo(CPlayer& player, const t_RegistPosition& place) {
    CMap* map = CMap::Instance();
    if (!map) return;
    map->setWarpAng(place.angle());
    map->warp(player, place.position, place.area);
}

CChar* asChar(IObject& obj) {
    return dynamic_cast<CChar*>(&obj);
}

CPlayer* asPlayer(IObject& obj) {
    CPlayer* player = asPlayerEvenFallen(obj);
    // A fallen hero still stands against what lands on him, and must not get up to open or work it.
    return player && !player->isDead() ? player : nullptr;
}

CPlayer* asPlayerEvenFallen(IObject& obj) {
    return obj.type() == e_ObjectType::Player ? dynamic_cast<CPlayer*>(&obj) : nullptr;
}

// Being idle means having no skill running and not being knocked back. Walking does not matter
// here.
CPlayer* asIdlePlayer(IObject& obj) {
    CPlayer* player = asPlayer(obj);
    return player && player->battle().Count() == 0 && !player->isKnockback() ? player : nullptr;
}

// Movement alone is not enough, because a knocked back player also moves, though not by its own
// steps.
CPlayer* asWalkingPlayer(IObject& obj) {
    CPlayer* player = asPlayer(obj);
    return player && player->isMove() && !player->isKnockback() ? player : nullptr;
}

// A node without a sphere collider can't be struck. The radius is used as it stands, without the
// node's scale.
bool isStruck(const Node& node, const CCollide& collide) {
    const auto* sphere = node.component<engine::SphereCollider>();
    return sphere && collide.intersect(node.position(), sphere->radius);
}

}  // namespace brisel::field
