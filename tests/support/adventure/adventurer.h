#pragma once

#include "core/records/mul_id.h"
#include "items/treasure_kinds.h"
#include "support/driver.h"

namespace brisel {
class CWarpGate;
}

namespace brisel::test {

/// Plays by touch alone, as somebody does who fights what is in the way: no guarding or dodging, a potion when the
/// hearts run low, and the best equipment that has turned up. Dying ends the run with `Stuck`.
class Adventurer {
public:
    explicit Adventurer(Driver& game) : m_game(game) {}

    /// Reads whatever message or scene is showing, until the hero is free again.
    void settle();
    /// Beats every monster of the area, and gathers what they drop.
    void clearArea();
    /// Keeps a screenshot from the middle of the next fight.
    void pictureNextFight(std::string name) { m_fightPicture = std::move(name); }

    /// Walks until the condition holds, through whatever interrupts the walk.
    void goUntil(const Vec3& goal, const Driver::Condition& arrived);
    void goTo(const Vec3& goal, float within = 0.3f);
    /// Crosses into a neighbouring block of the world, heading for one of its cells, and clears it.
    void enterBlock(MulId block, int column, int row);
    /// Walks through the passages and clears the rooms on the way to the area that holds a place.
    void enterAreaOf(const Vec3& place);
    /// Takes stairs, a door or an exit.
    void leaveBy(const Vec3& warp);

    void openChest(const Vec3& chest, const std::string& screenshot = "");
    /// Puts the tool on the bar first, if it is not there.
    void use(e_Treasure tool, const Vec3& direction);
    void keepAtHand(e_Treasure tool);
    void wearTheBest();

private:
    void drinkIfHurt();
    /// A woken gate opens again at the next touch, so the hero steps straight out of it before walking on.
    void backOff(const Ref<CWarpGate>& gate);

    Driver& m_game;
    std::string m_fightPicture;
};

}  // namespace brisel::test
