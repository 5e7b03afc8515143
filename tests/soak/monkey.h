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
    /// Tries the field as a person would after a round: does the hero walk, stand on the map and show on the screen
    /// with his controls, and does the menu pause the field and give it back. Answers what is wrong, with where it
    /// happened; throws `Stuck` when the game cannot be played on.
    std::optional<std::string> checkWhatAPersonSees();
    /// Asks every hold of the field whether its takers still mean to hold it, and every taker that means to hold
    /// whether it has its hold: a lesson, a talk or a window that has ended yet holds, or one that holds nothing.
    static std::optional<std::string> checkHolds();

private:
    enum class Verdict { Fine, Interrupted, Wrong };
    struct Finding {
        Verdict verdict = Verdict::Fine;
        std::string problem;
    };

    /// The hero obeys, so a menu on the screen does not hold the field.
    Finding checkMenuLeftOpen();
    Finding checkPlace();
    Finding checkScreen();
    Finding checkMoves();
    Finding checkMenu();
    /// Drags the stick from a place along a direction until the hero has gone two cells or something takes over.
    /// `viaMiddle` first steers him for a while to the middle of his cell, as a person does who is caught on a corner.
    /// `cell`, when given, is a cell that he stood on, whose middle he is steered to first in place of his own.
    Verdict tryWalking(const Vec3& direction, int frames, const Vec2& from, bool viaMiddle = false,
                       std::optional<Vec3> cell = {});
    void stepWatchingHisFall();
    void watchHisFall();
    static Finding wrong(const std::string& what);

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
    float m_heightBefore = 0.0f;
    int m_fallFrames = 0;
    /// The ground that the drags of a check took him over.
    engine::Bounds m_reached;
    /// The middles of the cells that he stood on during a check of his moves, in the order he came to them.
    std::vector<Vec3> m_aStoodIn;
    /// What went wrong during play, to be told with the round's checks.
    std::optional<std::string> m_problem;
};

}  // namespace brisel::test
