/*
 * Plays out fights through the driver's touches. Both public loops fix a deadline on the engine's
 * frame counter and then repeat one short action: tap a monster in reach, walk a stretch toward
 * it, or wait. The end condition is looked at again between actions. attackUntil keeps to the
 * monster it was given, while tryToClearArea picks one afresh on every round.
 */
#include "support/players/fighter.h"

#include "characters/monster/npc.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "map/area/area.h"
#include "map/map.h"
#include "screens/hud/win_main.h"
#include "ui/message_box.h"
#include "ui/window_mgr.h"

namespace brisel::test {
namespace {

constexpr float SWORD_REACH = 1.5f;
constexpr uint64_t LONGEST_FIGHT = 300 * Driver::SECOND;
/// A monster moves, so the way to it is planned anew this often.
constexpr uint64_t FRAMES_OF_APPROACH = 30;
constexpr int FRAMES_BETWEEN_TAPS = 6;

// A monster for which nearHitBound gives false counts as out of reach, and its distance is then
// not read.
bool isInReach(const CNpc& monster) {
    CChar::HitBound nearest;
    return monster.nearHitBound(nearest, Driver::hero().position() + engine::VEC3_UP) &&
           nearest.m_distance <= SWORD_REACH;
}

CNpc* nearestMonster() {
    const CPlayer& hero = Driver::hero();
    CNpc* nearest = nullptr;
    for (CNpcBase* npc : CCharMgr::Instance()->findNpcs()) {
        auto* monster = dynamic_cast<CNpc*>(npc);
        // Summoned eyes are not worth chasing: they go with their master.
        if (!monster || monster->isDead() || monster->area() != hero.area() || monster->parent()) continue;
        // The strict comparison keeps the monster found first when two are equally far.
        if (!nearest ||
            distance(monster->position(), hero.position()) < distance(nearest->position(), hero.position())) {
            nearest = monster;
        }
    }
    return nearest;
}

}  // namespace

void Fighter::attackUntil(const Ref<CNpc>& monster, const Driver::Condition& done) {
    const uint64_t deadline = engine::frameCount() + LONGEST_FIGHT;
    while (!done()) {
        // Tested after the condition, so a monster that is gone once the condition holds ends the
        // fight normally.
        if (!monster || engine::frameCount() > deadline) m_game.giveUp("the fight does not end");
        attackOnce(monster);
    }
}

void Fighter::clearArea() {
    if (!tryToClearArea(LONGEST_FIGHT)) m_game.giveUp("the area is never cleared");
}

bool Fighter::tryToClearArea(uint64_t frames) {
    const uint64_t deadline = engine::frameCount() + frames;
    // Leaving the field ends the loop as well, so true does not prove that the area was wiped out.
    while (Driver::isInField() && !CMap::Instance()->getArea()->isWipeout()) {
        if (engine::frameCount() > deadline) return false;
        if (CNpc* monster = chooseMonster()) {
            attackOnce(monster);
        } else {
            wait();
        }
    }
    return true;
}

CNpc* Fighter::chooseMonster() {
    CNpc* nearest = nearestMonster();
    if (!locksOn || !nearest) return nearest;
    CPlayer& hero = Driver::hero();
    if (!hero.getTarget() && !hero.blockInput() && Driver::takesTouches(findWindow<CWinMain>())) {
        m_game.tap<CWinMain>(CWinMain::BUTTON_Lock);
        // One frame for the tap to work before the target is read below.
        m_game.step();
    }
    auto* locked = dynamic_cast<CNpc*>(hero.getTarget());
    // A locked monster that is dead or in another area gives way to the nearest one.
    return locked && !locked->isDead() && locked->area() == hero.area() ? locked : nearest;
}

/// Also reads the message of a dropped chest that the hero has run into, which holds the fight until then.
void Fighter::wait() {
    m_game.step();
    if (Driver::takesTouches(findWindow<CMessageBox>())) m_game.tap<CMessageBox>(CMessageBox::BUTTON_OK);
}

void Fighter::attackOnce(const Ref<CNpc>& monster) {
    CPlayer& hero = Driver::hero();
    // Done before the block check, so the wounds are seen to on rounds of mere waiting too.
    tendWounds ? tendWounds() : hero.setHp(hero.maxhp());
    if (CMap::Instance()->getArea()->block()) {
        wait();
        return;
    }
    if (isInReach(*monster)) {
        m_game.tap(*monster);
        m_game.step(FRAMES_BETWEEN_TAPS);
        return;
    }
    const uint64_t replan = engine::frameCount() + FRAMES_OF_APPROACH;
    m_game.walkToward(monster->position(), [&] {
        // The monster can vanish during the walk, so it is tested before it is dereferenced.
        return !Driver::isInField() || !monster || isInReach(*monster) || engine::frameCount() >= replan;
    });
}

}  // namespace brisel::test
