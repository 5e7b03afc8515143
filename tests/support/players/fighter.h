#pragma once

#include "support/driver.h"

namespace brisel {
class CNpc;
}

namespace brisel::test {

/// Fights by touch as a careless player does: walks up to a monster and taps it, without guarding or dodging.
class Fighter {
public:
    explicit Fighter(Driver& game) : m_game(game) {}

    /// Attacks one monster until the condition holds.
    void attackUntil(const Ref<CNpc>& monster, const Driver::Condition& done);
    /// Beats the nearest monster, again and again, until the area is wiped out or the story takes over.
    void clearArea();
    /// The same for a time; false when that runs out.
    bool tryToClearArea(uint64_t frames);

    /// Called between blows. Without it the hero's wounds are simply made good, so that no fight is lost.
    std::function<void()> tendWounds;
    /// Taps the sight whenever nothing is locked, and then goes for what it locked rather than for the nearest.
    bool locksOn = false;

private:
    void attackOnce(const Ref<CNpc>& monster);
    /// The nearest monster, or the locked one for a player who locks on.
    CNpc* chooseMonster();
    void wait();

    Driver& m_game;
};

}  // namespace brisel::test
