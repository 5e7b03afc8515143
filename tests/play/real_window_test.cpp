#include <filesystem>
#include <thread>

#include "characters/player/player.h"
#include "core/save/own_data.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "screens/system/win_name_edit.h"
#include "screens/system/win_title.h"
#include "support/build_paths.h"
#include "support/play.h"
#include "support/process.h"
#include "ui/window_mgr.h"

namespace brisel::test {
namespace {

/// An X server with nothing on it but the game's window, and a mouse and a keyboard that xdotool moves.
class Desktop {
public:
    Desktop() {
        std::string number;
        do number = m_server.readLine();
        while (!number.empty() && !std::isdigit(number[0]));
        if (number.empty()) throw Stuck("Xvfb does not start");
        setenv("DISPLAY", (":" + number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    ~Desktop() {
        m_server.terminate();
        unsetenv("DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
    }

    /// Gives the window a shape that leaves a bar on each side of the picture, and the keyboard's focus.
    void takeWindow() {
        m_window = Process({"timeout", "120", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Brisel$"})
                       .readLine();
        xdotool({"windowmove", m_window, "0", "0", "windowsize", m_window, std::to_string(WIDTH),
                 std::to_string(HEIGHT), "windowfocus", m_window});
    }
    void moveMouse(const Vec2& screenPoint) const {
        const Vec2 fromMiddle = (screenPoint - Driver::MIDDLE) * (HEIGHT / 1334.0f);
        xdotool({"mousemove", std::to_string(std::lround(WIDTH / 2 + fromMiddle.x)),
                 std::to_string(std::lround(HEIGHT / 2 - fromMiddle.y))});
    }
    void click(const Vec2& screenPoint) const {
        moveMouse(screenPoint);
        xdotool({"click", "1"});
    }
    static void xdotool(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "xdotool");
        EXPECT_EQ(Process(arguments).wait(), 0) << arguments[1];
    }

private:
    static constexpr int WIDTH = 640;
    static constexpr int HEIGHT = 500;

    Process m_server{{"Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp", "-noreset"}};
    std::string m_window;
};

TEST_F(Play, RealWindow) {
    Desktop desktop;
    const std::shared_ptr<void> stopsFirst(nullptr, [this](void*) { stop(); });
    options.title = "Brisel";
    options.display = engine::Display::Window;
    const auto playUntil = [&](const Condition& condition) {
        for (int i = 0; i < 300 && !condition(); ++i) engine().run(engine::frameCount() + 2);
        return condition();
    };
    toTitle();
    const Vec2 startButton = centerOf(*window<CWinTitle>().find(CWinTitle::BUTTON_Start));
    newGame();
    desktop.takeWindow();
    engine().run(engine::frameCount() + 10);

    const Vec3 before = hero().position();
    desktop.moveMouse({300, 420});
    desktop.xdotool({"mousedown", "1"});
    ASSERT_TRUE(playUntil([] { return !engine::touches().empty(); }));
    EXPECT_LT(distance(engine::touches()[0].position, Vec2(300, 420)), 4.0f);
    desktop.moveMouse({460, 420});
    EXPECT_TRUE(playUntil([&] { return hero().position().x > before.x + 1.0f; }));
    desktop.xdotool({"mouseup", "1"});
    ASSERT_TRUE(playUntil([] { return engine::touches().empty(); }));

    CWinNameEdit::create<CWinNameEdit>();
    desktop.click(centerOf(*window<CWinNameEdit>().find(CWinNameEdit::EDITBOX_Name)));
    ASSERT_TRUE(playUntil([] { return CWindowMgr::Instance()->focusObject() != nullptr; }));
    desktop.xdotool({"key", "--repeat", "10", "BackSpace", "type", "Wren\r"});
    EXPECT_TRUE(playUntil([] { return COwnData::Instance()->name() == "Wren"; }));
    screenshot("real_window");
    stop();

    // The program itself, in real time: a click on its title starts a game, and it ends in good order.
    const TempFolder home;
    Process program({inBuild("bin/brisel"), "--data-dir", home.path()});
    desktop.takeWindow();
    // Another click only when the last one started nothing for a while: a click that lands on the new field swings
    // the sword, and one before the hero's model has loaded says so on the console.
    constexpr int POLLS_PER_CLICK = 25;
    for (int i = 0; i < 600 && !engine::fileExists(home / "save0.bin"); ++i) {
        if (i % POLLS_PER_CLICK == 0) desktop.click(startButton);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    EXPECT_TRUE(engine::fileExists(home / "save0.bin"));
    EXPECT_EQ(program.terminate(), 0);
    // Not even the sound library of a machine without a sound card writes to the console.
    EXPECT_EQ(program.readAll(), "");
}

TEST_F(Play, AStartThatCannotGoOnSaysWhyInOneLine) {
    std::filesystem::create_directories(dataFolder / "damaged");
    ASSERT_FALSE(engine::writeFile(dataFolder / "damaged/builtin.pak", engine::Bytes(100, 'P')));
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--content-dir", dataFolder / "nowhere"}, "nowhere/builtin.pak"},
        {{"--content-dir", dataFolder / "damaged"}, "damaged/builtin.pak"},
        {{"--offscreen", "--frames", "1", "--screenshot", dataFolder / "nowhere/shot.png"}, "nowhere/shot.png"},
        {{}, "no display"},
    };
    for (auto [arguments, complaint] : cases) {
        arguments.insert(arguments.begin(),
                         {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR=" + dataFolder.path(),
                          inBuild("bin/brisel"), "--data-dir", dataFolder.path()});
        Process program(arguments);
        EXPECT_THAT(program.readLine(), testing::HasSubstr(complaint));
        EXPECT_EQ(program.readAll(), "");
        EXPECT_EQ(program.wait(), 1);
    }
}

}  // namespace
}  // namespace brisel::test
