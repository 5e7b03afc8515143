#pragma once

#include <string>

#include "support/driver.h"

namespace brisel::test {

/// Follows the tutorials by touch, as a player who does what the overlay points at.
class Pupil {
public:
    explicit Pupil(Driver& game) : m_game(game) {}

    static int step();

    /// From now on every step reached is looked at: its frame holds its target, and neither the message, its guide,
    /// the arrow nor another window covers what the step needs. Each step leaves a picture named after `lesson`.
    void checkEveryStep(const std::string& lesson) { m_lesson = lesson; }
    /// What `checkEveryStep` looks at, for the step on the screen now.
    static void expectStepInSight(const std::string& step, Driver::Caller caller = Driver::Caller::current());

    /// Waits for a step, lets the windows settle, and keeps a picture.
    void reach(int wanted, const std::string& picture = "", Driver::Caller caller = Driver::Caller::current());
    void read(int waiting, const std::string& picture = "", Driver::Caller caller = Driver::Caller::current());
    void tapFocus(int waiting, const std::string& picture, Driver::Caller caller = Driver::Caller::current());
    void dragToFocus(const CWinCtrlBase& source);

    /// Reads every balloon of a scene, and answers its text.
    std::string watchScene(const std::string& name = "");
    /// The run heads along `runway`, which must be open for a few cells.
    void learnToMove(const Vec3& runway = {1, 0, 0});
    /// Follows the lesson up to the praise of the second side step, and reads it.
    void learnToRunAndDodge(const Vec3& runway = {1, 0, 0});
    void learnToFight();
    /// Follows the lesson up to the fight, and leaves the enemies standing.
    void meetTheEnemies();
    /// Opens the chest that the smith leaves in the meadow, which starts the lesson on equipment.
    void takeShield();
    /// Without a shield in the bag for an empty slot, the lesson only puts the set on a shortcut.
    void learnEquipment(bool putsOnShield = true);
    /// The same after its first message.
    void learnEquipmentFromTheMenuButton(bool putsOnShield = true);
    /// The same until it waits for the first set to be dragged to the bar; gives that set.
    CWinCtrlBase* learnEquipmentUpToTheDrag(bool putsOnShield);
    void learnTools();

    /// Given to the fighter of the first fight; without it the hero's wounds are made good between blows.
    std::function<void()> tendWounds;

private:
    static CWinCtrlBase* findFirstSet();
    /// Watches the frame glide from its drag source until it holds the target.
    void followTheGlide(const std::string& step, Driver::Caller caller);

    Driver& m_game;
    std::string m_lesson;
};

}  // namespace brisel::test
