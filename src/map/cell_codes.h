/*
 * Number codes for what occupies a map cell, what its ground is, and the bits of its flag byte.
 * `t_Grid::set` copies these numbers unchanged from the room templates, so the floor data and the
 * code must agree on them. `t_Grid` then tests them partly by range and order, not just by
 * equality, which is why a code cannot be renumbered or added without checking those comparisons.
 */
#pragma once

#include <cstdint>

namespace brisel {

/// The codes that a map cell holds. They are reached through the room template, as in `t_Room::GRID_TYPE_FLOOR`.
struct CellCodes {
    // What occupies a cell.
    static constexpr uint8_t GRID_TYPE_NONE = 0;
    // `hasFloorToSpawnOn` accepts no other code: a road without it in the inner part of its
    // rectangle gets the default spawn set.
    static constexpr uint8_t GRID_TYPE_FLOOR = 1;
    static constexpr uint8_t GRID_TYPE_CANNOT_POP = 2;
    static constexpr uint8_t GRID_TYPE_SLOPE = 4;
    static constexpr uint8_t GRID_TYPE_PICKEL = 5;
    static constexpr uint8_t GRID_TYPE_TREASURE = 16;
    static constexpr uint8_t GRID_TYPE_TREASURE_REWARD = 17;
    static constexpr uint8_t GRID_TYPE_BLOCK_MOVABLE = 25;
    static constexpr uint8_t GRID_TYPE_DOOR = 32;
    // The first and last codes of a run, here 36 to 39; 38 has no name of its own but lies inside.
    static constexpr uint8_t GRID_TYPE_CHANGE_AREA_TOP = 36;
    static constexpr uint8_t GRID_TYPE_CHANGE_AREA = 36;
    static constexpr uint8_t GRID_TYPE_CHANGE_AREA_DOOR = 37;
    static constexpr uint8_t GRID_TYPE_CHANGE_AREA_LAST = 39;
    static constexpr uint8_t GRID_TYPE_OBJECT = 40;
    static constexpr uint8_t GRID_TYPE_TRAP = 41;
    static constexpr uint8_t GRID_TYPE_WARP_TOP = 48;
    static constexpr uint8_t GRID_TYPE_WARP = 48;
    static constexpr uint8_t GRID_TYPE_DUNGEON = 49;
    static constexpr uint8_t GRID_TYPE_BUILDING = 50;
    static constexpr uint8_t GRID_TYPE_EXIT_DUNGEON = 51;
    static constexpr uint8_t GRID_TYPE_WARP_GATE = 52;
    static constexpr uint8_t GRID_TYPE_WARP_LAST = 58;
    static constexpr uint8_t GRID_TYPE_WARPOUT = 60;
    static constexpr uint8_t GRID_TYPE_ENTRANCE = 61;
    // `buildDungeonMeshes` passes on the position in front of this cell, its direction and its
    // first area, so the direction bits must be right for stairs.
    static constexpr uint8_t GRID_TYPE_UPSTAIRS = 62;
    static constexpr uint8_t GRID_TYPE_DOWNSTAIRS = 63;
    static constexpr uint8_t GRID_TYPE_SWITCH_TOP = 64;
    static constexpr uint8_t GRID_TYPE_SWITCH = 64;
    static constexpr uint8_t GRID_TYPE_SWITCH_LAST = 79;
    static constexpr uint8_t GRID_TYPE_BRIDGE = 96;
    static constexpr uint8_t GRID_TYPE_SINK_BRIDGE = 97;
    static constexpr uint8_t GRID_TYPE_MOVE_FLOOR = 98;
    static constexpr uint8_t GRID_TYPE_MOVE_FLOOR_NOT_ENTER = 99;
    static constexpr uint8_t GRID_TYPE_MOVING_WALK = 100;
    static constexpr uint8_t GRID_TYPE_CANDLE_STICK = 112;
    static constexpr uint8_t GRID_TYPE_BREAKABLE_BLOCK = 113;
    static constexpr uint8_t GRID_TYPE_ANCHOR = 114;
    static constexpr uint8_t GRID_TYPE_CANNOT_ENTER = 128;
    // `checkWall` accepts 136 to 143 and `isWall` stops at 142, so code 143 passes the first test
    // and fails the second.
    static constexpr uint8_t GRID_TYPE_WALL_TOP = 136;
    static constexpr uint8_t GRID_TYPE_WALL0 = 136;
    static constexpr uint8_t GRID_TYPE_WALL1 = 137;
    static constexpr uint8_t GRID_TYPE_WALL2 = 138;
    static constexpr uint8_t GRID_TYPE_WALL3 = 139;
    static constexpr uint8_t GRID_TYPE_WALL4 = 140;
    static constexpr uint8_t GRID_TYPE_WALL5 = 141;
    static constexpr uint8_t GRID_TYPE_WALL6 = 142;
    static constexpr uint8_t GRID_TYPE_WALL_LAST = 143;
    static constexpr uint8_t GRID_TYPE_FIXED_TOP = 144;
    static constexpr uint8_t GRID_TYPE_STATUE0 = 144;
    static constexpr uint8_t GRID_TYPE_STATUE1 = 145;
    static constexpr uint8_t GRID_TYPE_STATUE2 = 146;
    static constexpr uint8_t GRID_TYPE_STATUE3 = 147;
    static constexpr uint8_t GRID_TYPE_TREE0 = 148;
    static constexpr uint8_t GRID_TYPE_TREE1 = 149;
    static constexpr uint8_t GRID_TYPE_TREE2 = 150;
    static constexpr uint8_t GRID_TYPE_TREE3 = 151;
    static constexpr uint8_t GRID_TYPE_ROCK0 = 152;
    static constexpr uint8_t GRID_TYPE_ROCK1 = 153;
    static constexpr uint8_t GRID_TYPE_ROCK2 = 154;
    static constexpr uint8_t GRID_TYPE_ROCK3 = 155;
    static constexpr uint8_t GRID_TYPE_FIXED_LAST = 159;
    static constexpr uint8_t GRID_TYPE_THROUGHABLE = 160;
    static constexpr uint8_t GRID_TYPE_BLOCK = 160;
    static constexpr uint8_t GRID_TYPE_POSITION_TOP = 192;
    static constexpr uint8_t GRID_TYPE_EVENT_POS = 193;
    static constexpr uint8_t GRID_TYPE_POSITION_LAST = 199;
    static constexpr uint8_t GRID_TYPE_NPC = 200;
    static constexpr uint8_t GRID_TYPE_NPC_MOTION = 201;

    // What the ground is made of.
    static constexpr uint8_t FLOOR_TYPE_NONE = 0;
    static constexpr uint8_t FLOOR_TYPE_NORMAL = 1;
    static constexpr uint8_t FLOOR_TYPE_GRAVEL = 2;
    static constexpr uint8_t FLOOR_TYPE_GRASS = 3;
    static constexpr uint8_t FLOOR_TYPE_GRAVEL_GRASS = 4;
    static constexpr uint8_t FLOOR_TYPE_STONE = 5;
    static constexpr uint8_t FLOOR_TYPE_STONE_GRASS = 6;
    static constexpr uint8_t FLOOR_TYPE_STONE_GRAVEL = 7;
    static constexpr uint8_t FLOOR_TYPE_SOUKOBAN = 11;
    // From here on the order matters: `isDrop` takes 12 and above, `isWater` 14 and above. Code 13
    // is therefore a drop but not water.
    static constexpr uint8_t FLOOR_TYPE_HOLE = 12;
    static constexpr uint8_t FLOOR_TYPE_BLOCK_CANNOT_ENTER = 13;
    static constexpr uint8_t FLOOR_TYPE_WATER = 14;
    // The highest ground code that fits the low four bits of `m_floor`; 16 would be read back as
    // ground 0 with tile variant 1.
    static constexpr uint8_t FLOOR_TYPE_SEA = 15;

    // Bits of the flag byte.
    static constexpr uint8_t FLAG_DIR_MASK = 3;
    static constexpr uint8_t FLAG_CALC_NORMAL = 4;
    // `markSeams` sets this after `copyBlock`, because copying a template cell replaces the whole
    // flag byte.
    static constexpr uint8_t FLAG_MAPJOINT = 8;
    // The lowest bit of `kind()`: a slope with map wall 0 has 16 + 64 = 80, which gives kind 5.
    static constexpr uint8_t FLAG_SLOPE = 16;
    static constexpr uint8_t FLAG_WALLKIND_MASK = 224;
    static constexpr uint8_t FLAG_WALLKIND_NONE = 0;
    // Wall kinds are values of a three-bit field, not separate bits. Map wall 1 is 96 and contains
    // this 32, so apply the mask and compare for equality.
    static constexpr uint8_t FLAG_WALLKIND_WATER = 32;
    static constexpr uint8_t FLAG_WALLKIND_MAPWALL0 = 64;
    static constexpr uint8_t FLAG_WALLKIND_MAPWALL1 = 96;
    static constexpr uint8_t FLAG_WALLKIND_MAPWALL2 = 128;
    static constexpr uint8_t FLAG_WALLKIND_MAPWALL3 = 160;
};

}  // namespace brisel
