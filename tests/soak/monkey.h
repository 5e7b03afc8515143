#pragma once

#include "soak/soak.h"

namespace brisel::test {

/// Touches the screen at random.
class Monkey {
public:
    Monkey(Driver& game, Dice dice) : m_game(game), m_dice(dice) {}

    void playFor(int frames);
    /// Taps what is shown, as somebody does who wants to play on. Throws `Stuck` when that does not bring the hero back
    /// within two minutes.
    void regainControl();

private:
    void gesture();
    void touchSomethingShown();
    void twoFingers();
    Vec2 anyPoint();
    /// On a control that takes touches; anywhere when there is none.
    Vec2 anyControl();

    Driver& m_game;
    Dice m_dice;
};

}  // namespace brisel::test
