#include "core/system/main_system.h"
#include "screens/system/win_title.h"
#include "support/pictures.h"
#include "support/play.h"

namespace brisel::test {
namespace {

/// Where the waiting window turns its icon, in the lower right corner.
constexpr Vec2 ICON_LOW{600.0f, 0.0f}, ICON_HIGH{750.0f, 150.0f};
/// A new waiting window takes this many frames to show, when one scene gives way to the next.
constexpr int LONGEST_HANDOVER = 4;

bool isInIcon(Vec2 point) {
    return point.x >= ICON_LOW.x && point.x < ICON_HIGH.x && point.y >= ICON_LOW.y && point.y < ICON_HIGH.y;
}

struct Look {
    bool isDark = true;
    bool turns = false;
};

Look lookAt(const engine::Image& image) {
    constexpr int STRIDE = 4;
    constexpr int DARK = 24;
    constexpr int FEW = 20;
    int litElsewhere = 0;
    int litIcon = 0;
    for (int y = 0; y < image.height; y += STRIDE) {
        for (int x = 0; x < image.width; x += STRIDE) {
            const Vec2 point(static_cast<float>(x), static_cast<float>(y));
            if (brightness(pixelAt(image, point)) > DARK) ++(isInIcon(point) ? litIcon : litElsewhere);
        }
    }
    return {litElsewhere < FEW, litIcon >= FEW};
}

// A dark screen that waits shows the turning icon, from the end of the title's fade to the first picture of the
// game, but for the few frames in which one scene replaces the next.
TEST_F(Play, TheWaitingIconTurnsWhileTheScreenIsDark) {
    start();
    int launchIcon = 0;
    while (!lookAt(engine().screenshot()).turns) {
        if (++launchIcon > 10 * SECOND) giveUp("no waiting icon at launch");
        step();
    }
    fmt::print("at launch: the icon from frame {}\n", launchIcon);
    // The first steps set the game up: the icon comes with the first that waits.
    EXPECT_LE(launchIcon, 5);

    toTitle();
    tap<CWinTitle>(CWinTitle::BUTTON_Start);
    int without = 0;
    int run = 0;
    int longest = 0;
    int firstDark = -1;
    int firstIcon = -1;
    for (int frame = 0;; ++frame) {
        if (frame > 60 * SECOND) giveUp("the screen stays dark");
        const Look look = lookAt(engine().screenshot());
        if (firstDark < 0 && look.isDark) firstDark = frame;
        if (firstIcon < 0 && look.isDark && look.turns) firstIcon = frame;
        if (firstDark >= 0 && !look.isDark) break;
        const bool isBare = look.isDark && !look.turns;
        without += isBare ? 1 : 0;
        run = isBare ? run + 1 : 0;
        if (firstIcon >= 0) longest = std::max(longest, run);
        step();
    }
    fmt::print(
        "after New Game: dark from frame {}, the icon from frame {}; dark frames without it: {}, at most {} in a "
        "row\n",
        firstDark, firstIcon, without, longest);
    EXPECT_LE(firstIcon - firstDark, 2);
    EXPECT_LE(longest, LONGEST_HANDOVER);
    EXPECT_LE(without, 4 * LONGEST_HANDOVER);
}

}  // namespace
}  // namespace brisel::test
