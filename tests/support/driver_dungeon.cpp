/*
 * Finds places on the current map and plays the longer actions there: passages, stairs, chests,
 * blocks and tools. The lookups read cells from CMap and answer world points, which the actions
 * hand to walkToward, walkTo or steer. An action then waits for the game's own signs, such as
 * blocked input, an area change or a message box, in the order in which they come. The order
 * matters, since a sign left over from one stage would end the next wait at once.
 */
#include <algorithm>
#include <deque>
#include <set>

#include "characters/player/player.h"
#include "combat/battle.h"
#include "core/maths/dir.h"
#include "core/save/own_data.h"
#include "core/system/main_system.h"
#include "core/util/brisel_utility.h"
#include "map/generator/map_generator.h"
#include "map/map.h"
#include "mapobjects/chests/treasure.h"
#include "screens/hud/win_short_cut.h"
#include "support/driver.h"
#include "ui/message_box.h"
#include "ui/window_mgr.h"

namespace brisel::test {

// Because the search runs from the goal back to the hero, a later passage replaces an earlier one.
// If the hero's way leads through A and then B, the search meets B first and A after it, and
// answers A.
std::optional<Vec3> Driver::nextPassage(const Vec3& goal) {
    // A search outward from the goal, in which each cell remembers the last passage on the way to it.
    const CMap& map = *CMap::Instance();
    std::deque<std::pair<Grid, std::optional<Vec3>>> open{{Grid(goal), std::nullopt}};
    std::set<std::pair<int, int>> seen;
    // Stairs are reached from the floor that they face: their back is a wall, though a road may run behind it.
    const t_Grid& start = map.Item(Grid(goal).x, Grid(goal).y);
    const bool isStairs = start.m_type == t_Room::GRID_TYPE_UPSTAIRS || start.m_type == t_Room::GRID_TYPE_DOWNSTAIRS;
    // Cells leave the queue in order of their distance from the goal, so the first arrival at the
    // hero's cell is by a shortest way. If the queue runs empty instead, the goal cannot be
    // reached, and the answer is none as well.
    for (; !open.empty() && open.front().first != Grid(hero().position()); open.pop_front()) {
        for (int dir = 0; dir < Dir::Num; ++dir) {
            if (isStairs && open.front().first == Grid(goal) && dir != start.dir()) continue;
            const Grid next(open.front().first.x + Dir::dx[dir], open.front().first.y + Dir::dy[dir]);
            const uint8_t type = map.Item(next.x, next.y).m_type;
            // Relies on the order of the cell types: everything from GRID_TYPE_CANNOT_ENTER upward
            // counts as closed.
            if (type == t_Room::GRID_TYPE_NONE || type >= t_Room::GRID_TYPE_CANNOT_ENTER) continue;
            const bool isPassage = type == t_Room::GRID_TYPE_CHANGE_AREA || type == t_Room::GRID_TYPE_CHANGE_AREA_DOOR;
            if (seen.emplace(next.x, next.y).second)
                open.emplace_back(next, isPassage ? next.position() : open.front().second);
        }
    }
    return open.empty() ? std::nullopt : open.front().second;
}

Vec3 Driver::roomCell(int area, int column, int row) {
    // The rectangle holds the floor without its walls, and y grows upward while rows count
    // downward. With m_lx 10 and m_hy 20, column 0 and row 0 give the wall corner (9, 21), and
    // column 1 and row 1 the first floor cell (10, 20).
    const GridRect& floor = CMap::Instance()->generator()->rooms().at(static_cast<size_t>(area)).m_rect;
    return Grid(floor.m_lx - 1 + column, floor.m_hy + 1 - row).position();
}

std::optional<Vec3> Driver::findCell(const std::function<bool(const t_Grid&)>& matches) {
    const CMap& map = *CMap::Instance();
    // Starts at the map's origin, which need not be zero, and goes through rows by rising y, so
    // the first match is the one with the lowest y, then the lowest x.
    for (int y = map.originy(); y < map.originy() + map.height(); ++y) {
        for (int x = map.originx(); x < map.originx() + map.width(); ++x) {
            if (matches(map.Item(x, y))) return Grid(x, y).position();
        }
    }
    return std::nullopt;
}

Vec3 Driver::cellOfType(uint8_t type) {
    return findCell([type](const t_Grid& cell) { return cell.m_type == type; }).value();
}

void Driver::cross(const Vec3& passage, Caller caller) {
    const auto isCrossing = [] { return CMap::Instance()->isChangeArea(); };
    // A chest that a monster has left may stand in the way.
    for (;;) {
        // The walk ends either with the crossing or with a message box; after a box is answered,
        // the walk starts again from where the hero stands.
        walkToward(
            passage, [&] { return isCrossing() || findWindow<CMessageBox>(); }, caller);
        if (!findWindow<CMessageBox>()) break;
        readMessage(caller);
    }
    runUntil([&] { return !isCrossing(); }, 5 * SECOND, caller);
}

void Driver::leaveBy(const Vec3& warp, Caller caller) {
    const auto isHeld = [] { return hero().blockInput(); };
    const auto isLeaving = [] { return CMainSystem::Instance()->isWarp(); };
    walkToward(warp, isHeld, caller);
    // The start of the warp is awaited before the field, since the old map could still pass for
    // the field until then.
    runUntil(isLeaving, 5 * SECOND, caller);
    runUntil(isInField, 20 * SECOND, caller);
}

std::string Driver::openChest(const Vec3& chest, const std::string& shot, Caller caller) {
    constexpr int MOST_CHESTS_IN_THE_WAY = 4;
    const Ref<CTreasure> target = chestAt(chest);
    if (target && !target->isLocked()) giveUp("the chest is open already", caller);
    // A chest that a monster has left may stand in front of this one, and opens first.
    const auto isAnotherOpening = [&] {
        return target &&
               std::ranges::any_of(BriselUtility::getGameComponents<CTreasure>(),
                                   [&](const CTreasure* other) { return other != target.get() && other->isOpening(); });
    };
    const auto isHeld = [] { return hero().blockInput(); };
    for (int opened = 0;; ++opened) {
        walkToward(chest, isHeld, caller);
        window<CMessageBox>(caller);
        if (!isAnotherOpening()) break;
        // Up to four other chests are read and left behind; a fifth ends the test.
        if (opened == MOST_CHESTS_IN_THE_WAY) giveUp("chest after chest stands in the way", caller);
        readMessage(caller);
        // The next walk ends as soon as input is blocked, so without this wait it would be over
        // before its first step.
        runUntil([] { return !hero().blockInput(); }, 5 * SECOND, caller);
    }
    if (!shot.empty()) screenshot(shot);
    std::string message = readMessage(caller);
    step(SECOND / 2);
    return message;
}

CTreasure* Driver::chestAt(const Vec3& place) {
    for (CTreasure* chest : BriselUtility::getGameComponents<CTreasure>()) {
        // Compares cells, not points, so any place within the chest's cell finds it.
        if (Grid(chest->node().position()) == Grid(place)) return chest;
    }
    return nullptr;
}

std::string Driver::readMessage(Caller caller) {
    // The text is copied before the tap, because the box is gone when the method answers.
    std::string text = window<CMessageBox>(caller).caption();
    tap<CMessageBox>(CMessageBox::BUTTON_OK, caller);
    runUntil([] { return !findWindow<CMessageBox>(); }, 5 * SECOND, caller);
    return text;
}

void Driver::moveBlock(const Vec3& block, int side, int cells, Caller caller) {
    constexpr float HOLDING_DISTANCE = 1.75f;
    const Vec3 ahead = Dir::delta[side];
    // The hero starts one cell in front of the block, on the side from which pushing moves it
    // along `side`.
    walkTo(block - ahead * Grid::SIZE, 0.15f, caller);

    // The stick is let go as soon as the last step has begun, since holding it would start another.
    const Vec3 way = cells < 0 ? -ahead : ahead;
    // The distance after which the last step has begun: for three cells, in either direction, two
    // whole cells and 0.1 more.
    const float lastStep = Grid::SIZE * static_cast<float>(std::abs(cells) - 1) + 0.1f;
    // Until the input is blocked the hero presses against the block to grab it; from then on the
    // stick pushes or pulls. For a pull the two directions are opposite.
    const auto direction = [&] { return hero().blockInput() ? way : ahead; };
    const auto isInLastStep = [&] {
        // The block's place is worked out from the hero's, as 1.75 ahead of him, and measured from
        // where it began, along the way it moves.
        return hero().blockInput() && dot(hero().position() + ahead * HOLDING_DISTANCE - block, way) > lastStep;
    };
    if (!steer(direction, isInLastStep, (2 + 2 * std::abs(cells)) * SECOND, STICK))
        giveUp("the block does not move", caller);
    step(3 * SECOND / 2);
    runAlong(Dir::delta[(side + 1) % Dir::Num], SECOND, [] { return !hero().blockInput(); });
}

void Driver::useTool(e_Treasure tool, const Vec3& direction, Caller caller) {
    // Indexed by slot number, so the order must match that of the short cuts.
    constexpr uint32_t SLOTS[] = {CWinShortCut::RENDERICON_ShortCut0, CWinShortCut::RENDERICON_ShortCut1,
                                  CWinShortCut::RENDERICON_ShortCut2, CWinShortCut::RENDERICON_ShortCut3,
                                  CWinShortCut::RENDERICON_ShortCut4};
    COwnData& own = *COwnData::Instance();
    // The search stops at the last slot whether or not the tool is there, so the index is valid in
    // both cases.
    int slot = 0;
    while (slot < CWinShortCut::nShortCut - 1 && own.getShortCutInfo(slot).m_eTreasure != tool) ++slot;
    own.setShortCutInfo(t_ShortCutInfo(tool), slot);
    window<CWinShortCut>(caller).refresh();

    const auto isFacing = [&] { return engine::angleBetween(hero().transform()->forward(), direction) < 2.0f; };
    runAlong(direction, SECOND / 2, isFacing);
    // The tap waits until the hero is free to act and no battle action runs.
    runUntil([] { return !hero().isNoOperation() && !hero().battle().isActive(); }, 5 * SECOND, caller);
    tap<CWinShortCut>(SLOTS[slot], caller);
}

}  // namespace brisel::test
