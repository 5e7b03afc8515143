#pragma once

#include "soak/soak.h"

namespace brisel {
class CWinTutorial;
}

namespace brisel::test {

/// Touches the screen at random.
class Monkey {
public:
    Monkey(Driver& game, Dice dice) : m_game(game), m_dice(dice) {}

    void playFor(int frames);
    /// Does what the screen asks, as somebody does who wants to play on: answers the box on top, follows a lesson.
    /// Throws `Stuck` when that does not bring the hero back within two minutes.
    void regainControl();

private:
    void gesture();
    void touchSomethingShown();
    /// Next, the control it points at (or drags to), the strips at the edges, or the gesture of its hint.
    void doWhatTheLessonAsks(const CWinTutorial& lesson);
    void twoFingers();
    Vec2 anyPoint();
    /// On a control that takes touches; anywhere when there is none.
    Vec2 anyControl();

    Driver& m_game;
    Dice m_dice;
};

}  // namespace brisel::test
