#pragma once

#include <cstdint>

#include "characters/char_types.h"
#include "core/maths/grid.h"

namespace brisel {

struct t_SkillHitData;

/// A touched map object's answer to a mover.
enum class e_EnterResult : int32_t {
    None,
    Stop,      ///< refused: the move ends
    Sliding,   ///< refused: the mover tries to slide along one axis
    Damaged,   ///< the mover may step and takes the hit that the object hands it
    Through,   ///< may be passed
    Dropable,  ///< may be passed; over a hole the mover drops at once
};

/// The result of testing one step. `Landing`: a falling character met the top of a cell.
enum class e_CheckGridResult : int32_t { Faile, Success, Landing };

/// What the map's cell and ground checks ask a mover.
class IHaveEnter {
public:
    virtual ~IHaveEnter() = default;

    /// May the mover stand in that cell at that height?
    virtual bool isEnter(Grid g, float height) const = 0;
    /// The mover ignores the ground below it.
    virtual bool isAir() const = 0;
    virtual bool isAquatic() const = 0;
};

/// What a map object sees of a mover that touches it, and how it answers.
class IObject {
public:
    virtual ~IObject() = default;

    virtual e_ObjectType type() const = 0;
    virtual void setEnterResult(e_EnterResult result) = 0;
    /// The hit that goes with `Damaged`: a record of the skill table, or null.
    virtual void setDamageHitData(const t_SkillHitData* hitData) = 0;
};

/// A map object that movers run into. It is a component on the node that carries the collider.
class ICollideObject {
public:
    virtual ~ICollideObject() = default;

    /// `power` is the displacement that the mover is attempting. The object may push the mover from in here.
    virtual void enter(IObject& obj, Vec3 power) = 0;
};

}  // namespace brisel
