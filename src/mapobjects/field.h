#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/prelude.h"

namespace brisel {

class CArea;
class CChar;
class CCollide;
class CPlayer;
class IObject;
struct t_RegistPosition;

/// What map objects ask of the game around them. Each call copes with a manager that does not exist.
namespace field {

/// Without the player's data every flag holds.
bool checkFlag(int flag);
bool checkFlags(std::span<const uint16_t> param, int idxBegin);
void setFlag(uint16_t flag, bool value = true);
void save();

CArea* currentArea();
bool isChangingArea();
/// The position marker of that number; a missing one is logged.
std::optional<t_RegistPosition> findEventPosition(uint16_t id);
/// Moves the player to a marker behind a short fade.
void warpTo(CPlayer& player, const t_RegistPosition& place);

/// Null when the mover is something else.
CChar* asChar(IObject& obj);
/// Null also for the player lying dead.
CPlayer* asPlayer(IObject& obj);
/// The player, also lying dead: for the objects that have a fallen hero pushed, passed or stopped as the player.
CPlayer* asPlayerEvenFallen(IObject& obj);
/// The player, unless it is using a skill or being knocked back.
CPlayer* asIdlePlayer(IObject& obj);
/// The player, when it is walking by its own will.
CPlayer* asWalkingPlayer(IObject& obj);

/// Whether a blow meets the sphere collider of a node. The sphere counts as centred on the node.
bool isStruck(const Node& node, const CCollide& collide);

}  // namespace field
}  // namespace brisel
