/*
 * Steers the hero with a finger and taps people, monsters and balloons. Walks go through steer,
 * which turns a direction of the world into a place for the finger in every frame; walkToward
 * feeds it waypoints from nextWaypoint, and walkTo and talkTo add their own ends to that. The hero
 * can be absent for a while, as in a map change, so code that runs during a walk asks
 * currentPlayer() first, whereas hero() throws.
 */
#include "characters/camera/follow_camera.h"
#include "characters/monster/npc_base.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "combat/skill_data.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "map/map.h"
#include "story/balloon/win_words_balloon.h"
#include "support/driver.h"
#include "support/route.h"
#include "ui/ctrl_base.h"
#include "ui/window_mgr.h"

namespace brisel::test {
namespace {

constexpr float STICK_REACH = 110.0f;
/// A shorter touch would count as a tap or a flick.
constexpr int SHORTEST_DRAG_FRAMES = 22;
constexpr int LONGEST_WALK_FRAMES = 90 * Driver::SECOND;
constexpr int CELLS_PER_BLOCK = 16;

float groundDistance(const Vec3& a, const Vec3& b) {
    return length(engine::flattened(a - b));
}

}  // namespace

const engine::Tracked& Driver::theTest() {
    // One object serves the whole program, so a hold taken in one call can be given back in
    // another.
    static const engine::Tracked hand;
    return hand;
}

CPlayer& Driver::hero() {
    if (!currentPlayer()) throw Stuck("there is no hero");
    return *currentPlayer();
}

Vec3 Driver::blockCell(uint32_t block, int column, int row) {
    const MulId id(block);
    const auto blockX = static_cast<int>(id.Middle());
    const auto blockY = static_cast<int>(id.Lower());
    // Rows count down from the top while y grows upward. In block (2, 3), column 5 and row 0 give
    // the cell (37, 63), and row 15 of that column gives (37, 48).
    return Grid(blockX * CELLS_PER_BLOCK + column, (blockY + 1) * CELLS_PER_BLOCK - 1 - row).position();
}

CChar* Driver::npc(uint32_t npcId) {
    for (CNpcBase* candidate : CCharMgr::Instance()->findNpcs()) {
        if (candidate->npcId() == npcId && candidate->area() == hero().area()) return candidate;
    }
    return nullptr;
}

void Driver::strikeMonsters(CChar* by, bool inHeroesArea) {
    t_SkillHitData blow;
    blow.m_eDamageType = e_DamageType::Normal;
    blow.m_fAtkF = 100000.0f;
    for (CNpcBase* monster : CCharMgr::Instance()->findNpcs()) {
        if (monster->type() != e_ObjectType::Npc || monster->isDead()) continue;
        if (inHeroesArea && monster->area() != CMap::Instance()->area()) continue;
        // A blow from nowhere is given the monster's own position as its origin.
        monster->damaged(by, 0, blow, monster->position(), by ? by->position() : monster->position());
    }
}

Vec2 Driver::onScreen(const Vec3& point) {
    return Vec2(engine::Camera::main()->worldToScreen(point));
}

bool Driver::steer(const std::function<Vec3()>& direction, const Condition& until, int limit, const Vec2& from) {
    press(from);
    step();
    int frames = 0;
    for (; frames < limit && !until(); ++frames) {
        // Without a hero the finger stays where it is and `direction` is not asked, so it may use
        // hero() freely.
        if (const CPlayer* player = currentPlayer()) {
            const Vec3 way = direction();
            // The direction is measured against the camera's right and up, so the stick points the
            // right way however the camera is turned. Only the angle counts: the finger goes the
            // full reach for any length of direction.
            const Vec2 axis{dot(way, player->camera()->right()), dot(way, player->camera()->up())};
            moveTo(from + engine::normalized(axis) * STICK_REACH);
        }
        step();
    }
    // Back to the start of the touch, so that the finger is at rest when it lifts.
    moveTo(from);
    // Fills a short touch up to 22 frames: after 5 frames of steering it rests for 17 more, after
    // 60 for just one.
    step(std::max(1, SHORTEST_DRAG_FRAMES - frames));
    release();
    step(2);
    // False means that the frames ran out, even if the condition comes true in the very last of
    // them, for it is not asked again after that.
    return frames < limit;
}

bool Driver::runAlong(const Vec3& direction, int frames, const Condition& until, const Vec2& from) {
    // An empty condition counts as one that does not hold, so the run lasts for all its frames and
    // answers false.
    return steer([&] { return direction; }, [&] { return until && until(); }, frames, from);
}

void Driver::walkToward(const Vec3& goal, const Condition& until, Caller caller) {
    constexpr float AT_WAYPOINT = 0.35f;
    constexpr int REPLAN_FRAMES = 45;
    Vec3 waypoint;
    // Starts at the threshold, so the first frame plans a waypoint at once unless the map is
    // loading.
    int age = REPLAN_FRAMES;
    const auto direction = [&] {
        // The goal itself does not count as a reached waypoint, or the route would be planned anew
        // in every frame near it.
        const bool isReached = waypoint != goal && groundDistance(hero().position(), waypoint) < AT_WAYPOINT;
        if ((++age > REPLAN_FRAMES || isReached) && !CMap::Instance()->isLoading()) {
            waypoint = nextWaypoint(hero(), goal);
            age = 0;
        }
        return waypoint - hero().position();
    };
    // A condition that holds already returns before the finger comes down.
    if (until() || steer(direction, until, LONGEST_WALK_FRAMES, STICK)) return;
    const Vec3 at = currentPlayer() ? hero().position() : Vec3(0.0f);
    giveUp(fmt::format("the walk to ({}, {}) is stuck at ({}, {})", goal.x, goal.z, at.x, at.z), caller);
}

void Driver::walkTo(const Vec3& goal, float within, Caller caller) {
    walkToward(
        goal, [&] { return currentPlayer() && groundDistance(hero().position(), goal) <= within; }, caller);
}

void Driver::teleport(const Vec3& place, int angle) {
    hero().stop(true);
    hero().setForcePosition(place.x, place.z);
    hero().setAngle(angle);
    step(2);
}

void Driver::warpInWorld(const Vec3& place) {
    const Grid cell(place);
    CMap::Instance()->setWarpPos(place);
    // Whole division gives the block that contains the cell: (37, 58) lies in block (2, 3).
    warp(MulId::Id(CMap::WORLD, cell.x / CELLS_PER_BLOCK, cell.y / CELLS_PER_BLOCK));
}

/// Whether a button of a shown window lies over that point of the screen, where a tap would press it.
static bool isOnAButton(const Vec2& point) {
    const Vec2 half = Vec2(engine::screen::width(), engine::screen::height()) * 0.5f;
    for (const CWindowBase* window : CWindowMgr::Instance()->windows()) {
        if (window->hide()) continue;
        const CWinContents& contents = *window->getContents();
        for (int i = 0; i < contents.count(); ++i) {
            const CWinCtrlBase* ctrl = contents.Item(i);
            // Clears the low 12 bits of the kind, which leaves the family, so the variants of a
            // button count as buttons too.
            const auto family = static_cast<int32_t>(ctrl->kind()) & ~0xFFF;
            if (ctrl->hide() || family != static_cast<int32_t>(e_WinCtrlKind::BUTTON)) continue;
            // The control's position is its top left corner from the middle of the screen; taking
            // off the height gives the bottom left one.
            const Vec2 low = half + ctrl->screenPosition() - Vec2(0.0f, ctrl->size().y);
            const Vec2 high = low + ctrl->size();
            if (point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y) return true;
        }
    }
    return false;
}

void Driver::tap(const CChar& chr) {
    CChar::HitBound nearest;
    const Vec3 body =
        chr.nearHitBound(nearest, engine::Camera::main()->node().position()) ? nearest.m_center : chr.position();
    // A person taps what he sees of it, not the button that stands over it; a tap anywhere strikes or talks to
    // whoever is near, so with all of it behind buttons he taps the hero himself.
    for (const Vec3& point : {body, chr.position(), chr.position() + Vec3(0.0f, 1.0f, 0.0f)}) {
        if (!isOnAButton(onScreen(point))) return tap(onScreen(point));
    }
    tap(onScreen(hero().position()));
}

void Driver::talkTo(uint32_t npcId, Caller caller) {
    constexpr float TALKING_DISTANCE = 2.5f;
    // Someone behind a counter is out of a walk's reach, but not of a tap's.
    constexpr float TAP_REACH = 4.0f;
    constexpr int STILL_FRAMES = SECOND / 2;
    constexpr int MOST_APPROACHES = 8;
    const Ref<CChar> person = npc(npcId);
    if (!person) giveUp(fmt::format("{} is not here", MulId(npcId)), caller);
    // A wandering person may have moved on by the time the hero arrives.
    for (int approach = 0; approach < MOST_APPROACHES; ++approach) {
        // Each approach measures its progress anew. If both still stand close together, the
        // condition holds at once and the remaining approaches take no step.
        float nearest = std::numeric_limits<float>::max();
        int stillFrames = 0;
        bool isBarred = false;
        walkToward(
            person->position(),
            [&] {
                if (!currentPlayer() || !person) return false;
                const float distance = groundDistance(hero().position(), person->position());
                // Counts the frames in which the hero has not come nearer by more than 0.01. Held
                // up at 3.5, he counts as barred after 31 such frames; at 6 he does not, and the
                // walk goes on looking for a way.
                stillFrames = distance < nearest - 0.01f ? 0 : stillFrames + 1;
                nearest = std::min(nearest, distance);
                isBarred = distance < TAP_REACH && stillFrames > STILL_FRAMES;
                return distance <= TALKING_DISTANCE || isBarred;
            },
            caller);
        if (isBarred) break;
    }
    tap(*person);
}

std::vector<std::string> Driver::readBalloon(Caller caller) {
    const auto waitsForTap = [] {
        const CWinWordsBalloon* balloon = findWindow<CWinWordsBalloon>();
        return balloon && balloon->state() == CWinWordsBalloon::e_State::WaitToInput;
    };
    runUntil(waitsForTap, 20 * SECOND, caller);
    const Ref<CWinWordsBalloon> balloon = findWindow<CWinWordsBalloon>();
    // The balloon may be destroyed, closed or merely hidden after its last page, and each of these
    // ends the reading.
    const auto isRead = [&] {
        return !balloon || balloon->isClose() || balloon->state() == CWinWordsBalloon::e_State::Hide;
    };
    std::vector<std::string> pages;
    while (!isRead()) {
        pages.push_back(balloon->caption());
        tap(STICK);
        runUntil([&] { return isRead() || waitsForTap(); }, 20 * SECOND, caller);
    }
    return pages;
}

}  // namespace brisel::test
