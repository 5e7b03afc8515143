/*
 * Times the generating of a floor, the search for a path, and the building of floors and world
 * blocks, each against the shared reference. The path and floor benchmarks first load two maps
 * that addBenchMaps composes and passes through the map's own serialized format. Where a stage is
 * used, a first build has ended before the timing starts, so that the timed calls begin from a
 * finished map.
 */
#include "characters/actor/collide_protocol.h"
#include "map/generator/map_generator.h"
#include "map/map.h"
#include "support/stages/map_stage.h"
#include "target.h"

namespace brisel::test {
namespace {

// Walks on floor cells only, as the CMap singleton reports them, and ignores the second argument
// of isEnter.
struct Stroller : IHaveEnter {
    bool isEnter(Grid g, float) const override { return CMap::Instance()->Item(g.x, g.y).m_type == t_Room::GRID_TYPE_FLOOR; }
    bool isAir() const override { return false; }
    bool isAquatic() const override { return false; }
};

/// Adds dungeon 9, a random floor of 32 by 32, and room 255.50.9, an open square.
void addBenchMaps(CMap& map) {
    t_FloorHeader file;
    // Both records start as copies of floor data that must already be loaded, since the result is
    // dereferenced. Only their ids change: the first becomes 255.49.9, the second 255.50.9.
    file.m_aFloorData.assign(2, *map.getFloorData({255, 49, 2}));
    file.m_aFloorData[0].m_mId = MulId(255, 49, 9);
    file.m_aFloorData[0].m_aFloorID = {9, 9};
    t_Floor& floor = file.m_aFloor.emplace_back();
    floor.m_mId = 9;
    floor.m_bAuto = true;
    floor.m_width = floor.m_height = 32;
    t_Room& room = file.m_aRoom.emplace_back();
    // The room and its floor data must carry the same id, so one statement sets both.
    room.m_mId = file.m_aFloorData[1].m_mId = MulId(255, 50, 9);
    room.m_width = room.m_height = 32;
    room.m_grid.assign(32 * 32, {{}, t_Room::GRID_TYPE_FLOOR, 0, t_Room::FLOOR_TYPE_NORMAL, {}, t_Grid::baseheight});
    file.m_aPopData.emplace_back().m_mId = t_PopData::DEFAULT_ID;
    // load takes serialized bytes, so the header is written out first.
    CWriteVariable writer;
    file.write(writer);
    map.load(writer.copybuffer());
}

void generateFloor(benchmark::State& state) {
    BrRandom random;
    const auto generate = [&] { benchmark::DoNotOptimize(CMapGenerator(random, true).create(32, 32, false)); };
    setTarget(state, generate, 0.57);
}
BENCHMARK(generateFloor)->Iterations(1);

void findPath21CellsEachWay(benchmark::State& state) {
    MapStage stage;
    addBenchMaps(stage.map());
    stage.map().createOneRoomMap({255, 50, 9});
    stage.awaitBuild();
    Stroller walker;
    const auto find = [&] {
        // The way is 21 cells along each axis. The check for an empty path keeps a failed search
        // from passing as a very fast one.
        if (stage.map().getPath(walker, {3, 3}, {24, 24}).empty()) state.SkipWithError("no path");
    };
    setTarget(state, find, 0.56);
}
BENCHMARK(findPath21CellsEachWay)->Iterations(1);

/// With the models loaded, a build ends within the call. The time includes destroying the floor before.
void buildFloor(benchmark::State& state) {
    MapStage stage;
    addBenchMaps(stage.map());
    stage.map().create(9, 0);
    stage.awaitBuild();
    const auto build = [&] {
        stage.map().create(9, 0);
        // If the build went on after create, the time would cover only a part of it.
        if (stage.map().isLoading()) state.SkipWithError("the build has not ended");
        stage.step();
    };
    setTarget(state, build, 26.0);
}
BENCHMARK(buildFloor)->Iterations(1);

/// Walking between the wood and the meadow brings three new blocks into reach each time.
void buildThreeWorldBlocks(benchmark::State& state) {
    MapStage stage;
    int row = 0;
    const auto cross = [&] {
        // The second argument alternates between 3 and 4, so each call goes to the other place.
        stage.map().createWorldMap(6, 3 + row++ % 2);
        stage.awaitBuild();
        stage.step();
    };
    // The first crossing has no earlier blocks to keep, so it stays outside the timing.
    cross();
    // Three blocks at 8 references each give the limit of 24.
    setTarget(state, cross, 3 * 8.0);
}
BENCHMARK(buildThreeWorldBlocks)->Iterations(1);

}  // namespace
}  // namespace brisel::test
