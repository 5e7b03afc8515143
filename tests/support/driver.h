#pragma once

#include <functional>
#include <memory>
#include <source_location>
#include <stdexcept>
#include <string>

#include "core/prelude.h"
#include "engine/engine.h"
#include "items/treasure_kinds.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace brisel {
class CChar;
class CPlayer;
class CTreasure;
struct t_Grid;
class CWinCtrlBase;
class CWindowBase;
template <class Window>
Window* findWindow();
}  // namespace brisel

namespace brisel::test {

/// Ends a test whose game does not get where it should. The text says where, and what the log holds.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs the real game on the packed content, in a temporary data folder, with a set seed and no waiting. It draws only
/// for screenshots. Screen points are in layout pixels from the bottom left.
class Driver {
public:
    using Condition = std::function<bool()>;
    using Caller = std::source_location;

    static constexpr int SECOND = 60;
    static constexpr Vec2 MIDDLE{375.0f, 667.0f};
    /// A spot that no window of the field covers, where the walks hold the stick.
    static constexpr Vec2 STICK{375.0f, 420.0f};

    Driver();
    ~Driver();

    // The run.

    /// Starts the engine with `options` and loads a scene, or none for an empty name. No step has run yet.
    void start(const std::string& scene = "Boot");
    void stop();
    /// Ends the run as closing the window does, and boots again a minute later on the same data folder.
    void restart();
    engine::Engine& engine() const { return *m_engine; }

    void step(int frames = 1);
    /// Steps until the condition holds; false when it does not within the limit, or the game quits.
    [[nodiscard]] bool reaches(const Condition& condition, int limit = 20 * SECOND);
    /// The same, but throws `Stuck`.
    void runUntil(const Condition& condition, int limit = 20 * SECOND, Caller caller = Caller::current());
    /// Throws `Stuck`, leaving a screenshot named "stuck".
    [[noreturn]] void giveUp(const std::string& reason, Caller caller = Caller::current());

    /// Draws, and keeps the picture under that name in the build's folder "screenshots".
    engine::Image screenshot(const std::string& name);
    /// Draws the picture with the renderers under a character switched off, and keeps it nowhere.
    engine::Image pictureWithout(const CChar& chr);

    // Fingers and keys.

    /// Each of these three takes effect in the next step.
    void press(const Vec2& point, int finger = 0);
    void moveTo(const Vec2& point, int finger = 0);
    void release(int finger = 0);

    void tap(const Vec2& point) { hold(point, TAP_FRAMES); }
    void hold(const Vec2& point, int frames);
    /// Moves evenly over `frames`, rests for `restFrames` and lifts.
    void drag(const Vec2& from, const Vec2& to, int frames = 20, int restFrames = 10);
    /// A quick stroke that lifts while it moves.
    void flick(const Vec2& from, const Vec2& offset) { drag(from, from + offset, 4, 0); }
    void type(const std::string& text);

    // Windows.

    /// Waits until the window is open, loaded and no longer fading, and no box that was just answered fades over it:
    /// touches wait for that, and a person taps once it is gone.
    template <class Window>
    Window& window(Caller caller = Caller::current()) {
        runUntil([] { return takesTouches(findWindow<Window>()) && !isTopFading(); }, 20 * SECOND, caller);
        return *findWindow<Window>();
    }
    /// Waits for the window and taps one of its controls.
    template <class Window>
    void tap(uint32_t ctrlId, Caller caller = Caller::current()) {
        tap(window<Window>(caller), ctrlId, caller);
    }
    void tap(const CWindowBase& window, uint32_t ctrlId, Caller caller = Caller::current());
    void tap(const CWinCtrlBase& ctrl) { tap(centerOf(ctrl)); }
    static Vec2 centerOf(const CWinCtrlBase& ctrl);
    static bool takesTouches(const CWindowBase* window);
    /// The window on top fades, in or out; the window manager takes no touch meanwhile.
    static bool isTopFading();

    // The way into the game.

    /// Boots, unless the game runs already, and waits until the title takes touches.
    void toTitle();
    /// Starts a new game from the title, with the opening and the tutorials marked as seen, and waits for the hero.
    void newGame();
    /// Taps Start and leaves the story to take its course.
    void newGameWithStory();
    /// Taps Continue and waits for the hero.
    void continueGame();
    /// Enters a map as a door does, without saving first, and waits for the hero.
    void warp(uint32_t mapId);
    /// The hero stands in a map, with no fade, warp or event scene going on.
    static bool isInField();

    // The hero. Places are points of the world; only their x and z count.

    /// Throws `Stuck` when there is none.
    static CPlayer& hero();
    /// The test's own hand on the field's holds, for what no touch reaches: it gives back only what it took.
    static const engine::Tracked& theTest();
    /// The middle of a cell of a world block, counted from the top left as the content draws it.
    static Vec3 blockCell(uint32_t block, int column, int row);
    /// The town person or monster of that record in the current area, or null.
    static CChar* npc(uint32_t npcId);
    /// Strikes down every living monster, or only those of the hero's area, with a blow from `by` (or from nowhere),
    /// for tests that are about something else than the fight.
    static void strikeMonsters(CChar* by = nullptr, bool inHeroesArea = false);
    static Vec2 onScreen(const Vec3& point);

    /// Drags the hero to a place, round walls, water, objects and people, and lifts the finger.
    void walkTo(const Vec3& goal, float within = 0.3f, Caller caller = Caller::current());
    /// The same until the condition holds: for doors, chests, seams and whatever else ends a walk by itself.
    void walkToward(const Vec3& goal, const Condition& until, Caller caller = Caller::current());
    /// Drags straight along a direction, whatever is in the way, until the condition holds or the frames are over.
    /// The finger comes down at `from`.
    bool runAlong(const Vec3& direction, int frames, const Condition& until = {}, const Vec2& from = STICK);
    /// Holds the stick the way that `direction` says in each frame, and lifts it without a tap or a flick.
    bool steer(const std::function<Vec3()>& direction, const Condition& until, int limit, const Vec2& from);
    /// Puts the hero somewhere in the current area at once.
    void teleport(const Vec3& place, int angle = 0);
    /// Enters a world block at a place.
    void warpInWorld(const Vec3& place);

    /// Taps a character where it shows, past the buttons that stand over it.
    void tap(const CChar& chr);
    /// Walks up to a town person and taps it.
    void talkTo(uint32_t npcId, Caller caller = Caller::current());
    /// Waits for a speech balloon, taps through its pages and answers them.
    std::vector<std::string> readBalloon(Caller caller = Caller::current());

    // Dungeons and their objects.

    /// The middle of a cell of a room of the current floor, counted from the top left wall as the content draws it.
    static Vec3 roomCell(int area, int column, int row);
    /// The middle of the first such cell of the current map. The second throws when there is none.
    static std::optional<Vec3> findCell(const std::function<bool(const t_Grid&)>& matches);
    static Vec3 cellOfType(uint8_t type);
    /// The first passage on the shortest way to a place, holes and locks aside; none when it is in this area.
    static std::optional<Vec3> nextPassage(const Vec3& goal);
    /// Walks into a passage and waits until the hero has arrived on its other side.
    void cross(const Vec3& passage, Caller caller = Caller::current());
    /// Walks into stairs, a door or an exit and waits for the hero in the next map.
    void leaveBy(const Vec3& warp, Caller caller = Caller::current());
    /// Walks into a chest, sees the show through and answers its message. A name keeps a screenshot of it. A dropped
    /// chest that is run into on the way is opened and read as well.
    std::string openChest(const Vec3& chest, const std::string& shot = "", Caller caller = Caller::current());
    /// The chest that stands in the cell of a place, or null.
    static CTreasure* chestAt(const Vec3& place);
    /// Waits for the message box, taps Ok and answers its text.
    std::string readMessage(Caller caller = Caller::current());
    /// Grabs the block in a cell from the side opposite to `side`, moves it by `cells` along that direction (backward
    /// when negative) and lets go.
    void moveBlock(const Vec3& block, int side, int cells, Caller caller = Caller::current());
    /// Turns toward a direction and taps the tool, which takes the last slot of the bar if it has none.
    void useTool(e_Treasure tool, const Vec3& direction, Caller caller = Caller::current());

    /// Change these before `start`.
    engine::EngineOptions options;
    /// Called after the game is set up and before its first scene loads: the place to change its configuration.
    std::function<void()> configure;
    /// Draws after every step, as a run in a window does.
    bool drawsEveryStep = false;
    /// Without it `screenshot` draws nothing and answers an empty picture.
    bool takesScreenshots = true;
    /// Goes before the name of every screenshot; it may name a sub-folder, as "whole_game/" does.
    std::string screenshotPrefix;
    /// Whether the players who fight through the adventure lock on before they strike.
    bool locksOn = false;
    /// Takes the place of `Engine::step`, to measure it.
    std::function<void()> customStep;

    const TempFolder dataFolder;
    LogCapture log;

private:
    static constexpr int TAP_FRAMES = 3;

    std::unique_ptr<engine::Engine> m_engine;
};

}  // namespace brisel::test
