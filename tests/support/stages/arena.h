#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "characters/monster/npc.h"
#include "characters/player/player.h"
#include "combat/skill_data.h"
#include "map/floor_data.h"
#include "support/driver.h"

namespace brisel {
struct t_FloorSaveData;
}

namespace brisel::test {

/// A bare hall for fights, added to the running game. Places in it are given from its middle.
class Arena {
public:
    static constexpr MulId HOPPER{4, 1, 0};
    static constexpr MulId FIGHTER{4, 2, 0};
    static constexpr MulId ARCHER{4, 3, 0};
    static constexpr MulId FLYER{4, 4, 0};
    static constexpr MulId GLIDER{4, 5, 0};
    static constexpr MulId CASTER{4, 6, 0};
    static constexpr MulId BEETLE{4, 7, 0};
    static constexpr MulId GUARDIAN{4, 8, 0};
    static constexpr MulId BOSS{4, 9, 0};
    static constexpr MulId EYE{4, 10, 0};

    static constexpr int CELLS = 17;
    /// The map puts a border of one cell around the hall.
    static constexpr Vec3 MIDDLE{CELLS + Grid::SIZE, 0.0f, CELLS + Grid::SIZE};

    /// Starts a new game and leaves the hero in the middle, facing north. The walls are given in cells from there.
    /// The fixed position 1 lies three cells to the north, and a hook anchor stands in the north-west corner.
    explicit Arena(Driver& game, const std::vector<Grid>& walls = {});

    static void place(CChar& chr, Vec3 fromMiddle, int angle = 0);
    /// The living monsters, oldest first.
    static std::vector<CNpc*> monsters(uint32_t kind = 0);

    /// A monster without a spawn slot, facing south, with its model loaded.
    CNpc& monster(uint32_t kind, Vec3 fromMiddle, uint16_t level = 0);
    /// The same with its AI asleep.
    CNpc& dummy(uint32_t kind, Vec3 fromMiddle, uint16_t level = 0);
    /// The same, asleep, at a place of whatever map the game is in.
    static CNpc& dummyAt(Driver& game, uint32_t kind, Vec3 place, uint16_t level = 0);
    /// Gives the hall these spawn groups. They go on from `save`, if there is one; answers the record that they keep.
    std::shared_ptr<t_FloorSaveData> spawn(std::vector<t_NpcPops> groups, std::shared_ptr<t_FloorSaveData> save = {});
    /// Adds a skill to the table under a new identifier.
    uint32_t define(t_SkillSrcData skill);
    /// Deals damage that no defence lessens.
    static void hurt(CChar& target, float amount, int part = 0);

private:
    Driver& m_game;
    std::deque<t_PopData> m_spawnSets;
    uint32_t m_nextSkill = MulId(200, 0, 0);
};

}  // namespace brisel::test
