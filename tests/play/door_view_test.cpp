#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/maths/dir.h"
#include "core/save/flag.h"
#include "core/save/own_data.h"
#include "engine/render/camera.h"
#include "map/cell_codes.h"
#include "map/map.h"
#include "mapobjects/warps/warp.h"
#include "support/pictures.h"
#include "support/play.h"

namespace brisel::test {
namespace door_view {

constexpr MulId VILLAGE{250, 5, 3}, WOOD{250, 6, 4}, PEAK{250, 7, 5};
constexpr MulId CELLARS_1{1, 0, CWarp::UPSTAIRS}, CELLARS_2{1, 1, CWarp::UPSTAIRS};
/// Half way through the fade, when the picture has settled and is not yet dark.
constexpr int MIDDLE_OF_THE_FADE = 45;
/// More of the way in than this may not lie behind the hero.
constexpr float MOST_HIDDEN = 0.35f;
/// Of the way in, at least this much is in the picture.
constexpr float LEAST_IN_SIGHT = 0.9f;
constexpr float MODEL_UNIT = 0.125f;

/// A door, stairs or a mouth: where it stands, and its way in, in the units of its model, which faces +z.
struct Doorway {
    const char* name;
    MulId map;
    /// In a world block, the door's cell; elsewhere the hero arrives before it and it is found by its type.
    int column = 0, row = 0;
    uint8_t type = 0;
    Vec3 wayLo, wayHi;
    std::vector<int> flags = {};
};

Vec3 doorCell(const Doorway& door) {
    return door.type == 0 ? Driver::blockCell(door.map, door.column, door.row) : Driver::cellOfType(door.type);
}

/// The way in, as a rectangle of the picture's pixels from its bottom left, and how much of it the picture holds.
struct Sight {
    int x0, y0, x1, y1;
    float inPicture;
};

Sight sightOf(const Doorway& door, const Vec3& cell, float floor, const engine::Image& picture) {
    const engine::Camera& camera = *engine::Camera::main();
    const Quat turn = Dir::rotation[CMap::Instance()->getGrid(cell).dir()];
    const Vec3 ground(cell.x, floor, cell.z);
    Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner(i & 1 ? door.wayHi.x : door.wayLo.x, i & 2 ? door.wayHi.y : door.wayLo.y,
                          i & 4 ? door.wayHi.z : door.wayLo.z);
        const Vec2 point(camera.worldToScreen(ground + turn * (corner * MODEL_UNIT)));
        lo = glm::min(lo, point);
        hi = glm::max(hi, point);
    }
    const auto clampTo = [](float value, int most) { return std::clamp(static_cast<int>(value), 0, most); };
    Sight sight{clampTo(lo.x, picture.width), clampTo(lo.y, picture.height), clampTo(hi.x, picture.width),
                clampTo(hi.y, picture.height), 0.0f};
    const float whole = (hi.x - lo.x) * (hi.y - lo.y);
    sight.inPicture = whole > 0.0f ? static_cast<float>((sight.x1 - sight.x0) * (sight.y1 - sight.y0)) / whole : 0.0f;
    return sight;
}

/// How much of the way in the hero hides.
float hiddenShare(const Sight& sight, const engine::Image& with, const engine::Image& without) {
    constexpr int VISIBLE_DIFFERENCE = 8;
    int hidden = 0;
    for (int y = sight.y0; y < sight.y1; ++y) {
        for (int x = sight.x0; x < sight.x1; ++x) {
            const engine::Color32 p = with.at(x, y), q = without.at(x, y);
            hidden += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) >= VISIBLE_DIFFERENCE;
        }
    }
    const int area = (sight.x1 - sight.x0) * (sight.y1 - sight.y0);
    return area > 0 ? static_cast<float>(hidden) / area : 1.0f;
}

// The fade through a door is a close look from behind the hero at where he stops: he must not fill the way in with
// his back.
TEST_F(Play, EveryDoorwayShowsWhereTheHeroGoes) {
    constexpr int BUSHES_BURNT[] = {t_Flag::Kind_Gimmick | 200, t_Flag::Kind_Gimmick | 201};
    const Doorway doorways[] = {
        {"store", VILLAGE, 4, 5, 0, {-8.0f, 0.0f, 6.0f}, {8.0f, 19.0f, 6.0f}},
        {"guild", VILLAGE, 10, 5, 0, {-8.0f, 0.0f, 6.0f}, {8.0f, 19.0f, 6.0f}},
        {"cellars_mouth", WOOD, 9, 2, 0, {-8.0f, 0.0f, 7.0f}, {8.0f, 20.0f, 7.0f}, {BUSHES_BURNT[0], BUSHES_BURNT[1]}},
        {"cellars_way_up", CELLARS_1, 0, 0, t_Room::GRID_TYPE_UPSTAIRS, {-7.5f, 0.0f, 8.0f}, {7.5f, 17.0f, 8.0f}},
        {"cellars_2_way_up", CELLARS_2, 0, 0, t_Room::GRID_TYPE_UPSTAIRS, {-7.5f, 0.0f, 8.0f}, {7.5f, 17.0f, 8.0f}},
        {"hollow_mouth", PEAK, 7, 2, 0, {-8.0f, 0.0f, 7.0f}, {8.0f, 20.0f, 7.0f}},
    };
    newGame();
    for (const Doorway& door : doorways) {
        SCOPED_TRACE(door.name);
        for (const int flag : door.flags) COwnData::Instance()->setFlag(flag);
        if (door.type == 0) {
            warpInWorld(blockCell(door.map, door.column, door.row + 2));
        } else {
            warp(door.map);
            // He arrives just before it, and steps back to walk in as a player does.
            const Vec3 front = Dir::delta[CMap::Instance()->getGrid(doorCell(door)).dir()];
            runAlong(front, SECOND / 2);
        }
        // Nobody else stands in the picture.
        for (CChar* chr : CCharMgr::Instance()->charList()) {
            if (chr->type() == e_ObjectType::Npc) chr->terminate();
        }
        const Vec3 cell = doorCell(door);
        const float floor = hero().position().y;
        walkToward(cell, [] { return hero().blockInput(); });
        step(MIDDLE_OF_THE_FADE);
        const engine::Image picture = screenshot(fmt::format("door_view_{}", door.name));
        const Sight sight = sightOf(door, cell, floor, picture);
        const float hidden = hiddenShare(sight, picture, pictureWithout(Driver::hero()));
        EXPECT_LE(hidden, MOST_HIDDEN);
        EXPECT_GE(sight.inPicture, LEAST_IN_SIGHT);
        runUntil(isInField, 10 * SECOND);
    }
}

}  // namespace door_view
}  // namespace brisel::test
