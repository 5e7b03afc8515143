/*
 * Tests the window manager from reading a layout to fading a window out, by way of anchors,
 * stacking, touches and dragging. Many tests open windows with one button numbered ten times the
 * window's id, act on them with one finger, and compare the events noted by the windows or the
 * order given by stackIds(). Frames pass only where a test steps, so some checks sit between a
 * close and the end of its fade. Expected log messages are taken in the test that causes them, as
 * the fixture fails on leftovers.
 */
#include "core/system/main_system_base.h"
#include "ui/windows/window_fixture.h"

namespace brisel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<uint32_t> stackIds() {
    std::vector<uint32_t> ids;
    // The order is top to bottom: the highest window comes first.
    for (const CWindowBase* window : CWindowMgr::Instance()->windows()) ids.push_back(window->id());
    return ids;
}

TEST_F(WindowTest, ReadsAResourceFileWrittenByHand) {
    // clang-format off
    const std::vector<uint8_t> file = {
        1, 2, 3, 4,  5, 6, 7, 8,  1,
        7, 0, 0, 0,  1, 0, 0, 0,  1, 0, 0, 0,  24, 0,  // window 7: one chunk, one control, 24 bytes
        0x6E, 0x0A, 0, 0,  7, 0, 0, 0,                 // "ID" 7
        0x07, 0x50, 0x01, 0,  1, 0, 0, 0,              // a canvas with one chunk
        0x6E, 0x0A, 0, 0,  9, 0, 0, 0,                 // "ID" 9
    };
    // clang-format on
    EXPECT_FALSE(m_manager->load(std::span(file).first(file.size() - 1)));
    m_log.clear();
    ASSERT_TRUE(m_manager->load(file));

    const CWindowBase* window = m_manager->create<CWindowBase>(7u);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->id(), 7u);
    EXPECT_EQ(window->find(9)->ToString(), "000_000_00009:CANVAS");
    EXPECT_FALSE(m_manager->create<CWindowBase>(8u));
    EXPECT_EQ(m_log.take("can't open window resource:000_000_00008"), 1u);
}

TEST_F(WindowTest, ALayoutCutShortAnywhereLeavesNoWindow) {
    // The record's counts stay as they were while its bytes shrink, so it promises more than it
    // holds. The list in GROUP at the end lets the cut also fall inside a chunk's values.
    t_WindowData data = LayoutBuilder(1).ctrl(e_WinCtrlKind::CANVAS, 2, {}, {}).chunk("GROUP", uint8_t{1}, 2u).build();
    const size_t nodes = engine::nodeCount();
    while (!data.m_aData.empty()) {
        data.m_aData.pop_back();
        ASSERT_FALSE(m_manager->create<CWindowBase>(data, nullptr)) << data.m_aData.size();
        EXPECT_FALSE(m_manager->find(1));
        EXPECT_EQ(m_log.take("can't open window resource:"), 1u);
        m_log.clear();
    }
    // A step lets the nodes of the failed windows go before they are counted.
    step();
    EXPECT_EQ(engine::nodeCount(), nodes);
}

TEST_F(WindowTest, AChunkOfTheOtherSortIsReported) {
    m_manager->create<CWindowBase>(
        LayoutBuilder(1).chunk("SEID").ctrl(e_WinCtrlKind::CANVAS, 2, {}, {}).chunk("TXZOF").build(), nullptr);
    EXPECT_EQ(m_log.take("window chunk error:SEID:"), 1u);
    EXPECT_EQ(m_log.take("window chunk error:TXZOF"), 1u);
}

TEST_F(WindowTest, WindowsAndControlsStandAtTheirAnchors) {
    const auto corner = e_WinCtrlStyle::ANCHOR_RIGHTBOTTOM;
    LayoutBuilder layout(1, e_WinStyle::ANCHOR_CENTER);
    // The three numbers are pixels, share of the screen's width and share of its height: 750 - 150
    // = 600 wide and 1334 * 0.5 = 667 high.
    layout.chunk("SIZE", Vec3(-150, 1, 0), Vec3(0, 0, 0.5f)).pair("POSIT", {10, 20});
    layout.ctrl(e_WinCtrlKind::CANVAS, 2, {-10, -10}, {50, 40}, corner);
    layout.ctrl(e_WinCtrlKind::CONTAINER, 3, {100, 100}, {200, 100}).chunk("CONTT", uint8_t{1}, 4u);
    layout.ctrl(e_WinCtrlKind::CANVAS, 4, {}, {20, 20}, corner | e_WinCtrlStyle::BASE_CENTER);
    const SpyWindow& window = open(layout);

    EXPECT_EQ(window.size(), Vec2(600, 667));
    // The window's middle stands 10 right of and 20 below the screen's middle, and y points up: x
    // is 10 - 300 = -290, and y is 333.5 - 20 = 313.5 without its half.
    EXPECT_EQ(window.node().position(), Vec3(-290, 313, 0));
    // The margin and the control's size come off the far corner: 600 - 10 - 50 = 540 and 667 - 10
    // - 40 = 617.
    EXPECT_EQ(window.find(2)->absPosition(), Vec2(540, 617));
    EXPECT_EQ(window.find(2)->screenPosition(), Vec2(250, -304));
    // The container's far corner is at (300, 200), and BASE_CENTER puts the control's middle on
    // it, so half of its 20 pixels comes off on both axes.
    EXPECT_EQ(window.find(4)->absPosition(), Vec2(290, 190));
}

TEST_F(WindowTest, TheStyleChoosesTheSystemControls) {
    using enum e_WinStyle;
    const std::pair<e_WinStyle, std::string> cases[] = {
        {NONE, "bar frame close"}, {TOPMOST, "bar frame close"}, {POPUP, "frame"},
        {NOCLOSE, "bar frame"},    {NOTITLEBAR, "frame"},        {NOFRAME, "bar close"},
    };
    for (const auto& [style, expected] : cases) {
        // The second STYLE chunk replaces the one from LayoutBuilder, which would hide the bar and
        // the frame.
        const CWinContents& root = *open(LayoutBuilder(1).chunk("STYLE", style)).getContents();
        std::string found;
        if (root.find(WinSystemCtrl::BAR)) found += " bar";
        if (root.find(WinSystemCtrl::FRAME)) found += " frame";
        if (root.find(WinSystemCtrl::CLOSEBUTTON)) found += " close";
        EXPECT_EQ(found, " " + expected);
        // Without this the next round would be handed the window that is still open.
        m_manager->removeWindow(1);
    }
}

TEST_F(WindowTest, PriorityClassesOrderTheStack) {
    const SpyWindow& normal = open(LayoutBuilder(2));
    const SpyWindow& top = open(LayoutBuilder(1, e_WinStyle::TOP));
    open(LayoutBuilder(3));
    open(LayoutBuilder(4, e_WinStyle::TOP | e_WinStyle::NOECLIPSE).chunk("PRIOR", 5));
    open(LayoutBuilder(5, e_WinStyle::TOP).chunk("PRIOR", -1));
    open(LayoutBuilder(6, e_WinStyle::OPENBOTTOM));
    // TOP windows stand above the others. Within a class the higher PRIOR wins, then the newer
    // window, so 3 is above 2. OPENBOTTOM puts 6 under its equals.
    EXPECT_THAT(stackIds(), ElementsAre(4, 1, 5, 3, 2, 6));
    EXPECT_EQ(normal.node().position().z, -0.25f);
    // Window 4 lies above window 1 but has NOECLIPSE; window 2 lies under windows without it.
    EXPECT_FALSE(top.disable());
    EXPECT_TRUE(normal.disable());
}

TEST_F(WindowTest, AWindowFadesOutAndMayBeReopenedMeanwhile) {
    const LayoutBuilder layout = std::move(LayoutBuilder(1).chunk("CLSCL", Vec4(50, 50, 0, 0)));
    const Ref<SpyWindow> first = &open(layout);
    EXPECT_EQ(first->color().a, 255);
    EXPECT_EQ(m_manager->create<SpyWindow>(layout.build(), nullptr), first.get());

    first->close();
    // After 18 frames the window is still there, nearly transparent and near half size, though
    // find() no longer returns it. The 19th frame destroys it, and the Ref becomes null.
    step(18);
    ASSERT_TRUE(first);
    EXPECT_FALSE(m_manager->find(1));
    EXPECT_LT(first->color().a, 5);
    EXPECT_NEAR(first->scale().x, 0.5f, 0.01f);
    // Shrinking about its middle, a 750 wide window at half size has its left edge at a quarter of
    // the width, 187.5.
    EXPECT_NEAR(first->x(), 750.0f / 4, 1.0f);
    step();
    EXPECT_FALSE(first);

    const Ref<SpyWindow> second = &open(layout);
    second->close();
    open(layout);
    EXPECT_FALSE(second);
    EXPECT_THAT(stackIds(), ElementsAre(1));
}

LayoutBuilder withButton(uint32_t id, e_WinStyle style, Vec2 pos, e_WinCtrlStyle buttonStyle = e_WinCtrlStyle::NONE) {
    return std::move(LayoutBuilder(id, style).ctrl(e_WinCtrlKind::BUTTON, id * 10, pos, {100, 100}, buttonStyle));
}

TEST_F(WindowTest, APressIsAClickAHoldOrNothing) {
    m_manager->setClickSE(1);
    SpyWindow& window = open(withButton(1, e_WinStyle::NONE, {0, 0}));
    press({50, 50});
    EXPECT_TRUE(finger().isUseWindow());
    release();
    EXPECT_THAT(window.takeEvents(), ElementsAre("click 10"));

    // 70 frames are long enough for a hold, after which the release brings no click.
    press({50, 50}, 70);
    release();
    EXPECT_THAT(window.takeEvents(), ElementsAre("hold 10"));

    press({50, 50});
    moveTo({400, 50});
    release();
    EXPECT_THAT(window.takeEvents(), IsEmpty());
    EXPECT_EQ(window.sounds, 1);
}

TEST_F(WindowTest, ATapInTheFrameAfterAnotherGoesToItsOwnControl) {
    SpyWindow& window =
        open(withButton(1, e_WinStyle::NONE, {0, 0}).ctrl(e_WinCtrlKind::BUTTON, 11, {200, 0}, {100, 100}));
    press({50, 50});
    release(1);
    tap({250, 50});
    EXPECT_THAT(window.events, ElementsAre("click 10", "click 11"));
}

TEST_F(WindowTest, PopupsTopmostWindowsAndChildrenKeepTouchesFromOthers) {
    SpyWindow& below = open(withButton(1, e_WinStyle::NONE, {0, 0}));
    const SpyWindow& popup = open(withButton(2, e_WinStyle::POPUP | e_WinStyle::NOECLIPSE, {300, 300}));
    tap({50, 50});
    // The tap outside the popup's button closes the popup and does not reach the window below.
    EXPECT_TRUE(popup.isClose());
    step(FADE_FRAMES);

    open(withButton(3, e_WinStyle::TOPMOST, {300, 300}));
    press({50, 50});
    // No window takes the press, yet the topmost one still keeps it from the window below.
    EXPECT_FALSE(finger().isUseWindow());
    release();
    m_manager->removeWindow(3);

    open(withButton(4, e_WinStyle::NONE, {300, 300}), &below);
    tap({50, 50});
    EXPECT_THAT(below.events, IsEmpty());
    m_manager->removeWindow(4);
    tap({50, 50});
    EXPECT_THAT(below.events, ElementsAre("click 10"));
}

TEST_F(WindowTest, AnOverlayOpenedOverATopmostBoxKeepsItsTouches) {
    SpyWindow& box = open(withButton(1, e_WinStyle::TOPMOST, {300, 300}));
    SpyWindow& overlay = open(withButton(2, e_WinStyle::TOP | e_WinStyle::NOECLIPSE, {0, 0}));
    ASSERT_THAT(stackIds(), ElementsAre(2, 1));
    tap({50, 50});
    EXPECT_THAT(overlay.events, ElementsAre("click 20"));
    tap({350, 350});
    EXPECT_THAT(box.events, ElementsAre("click 10"));
}

TEST_F(WindowTest, NoWindowTakesATouchWhileTheSceneChanges) {
    SpyWindow& window = open(withButton(1, e_WinStyle::NONE, {0, 0}));
    auto& system = Node::create("MainSystem").addComponent<CMainSystemBase>();
    step();
    system.setBlockChangeScene(true);
    ASSERT_TRUE(system.changeScene("Next", true));
    tap({50, 50});
    EXPECT_THAT(window.events, IsEmpty());
}

TEST_F(WindowTest, ATouchIsDroppedWithWhatItHeld) {
    SpyWindow& window = open(withButton(1, e_WinStyle::NONE, {0, 0}));
    press({50, 50});
    // The button goes while the finger is on it, so the release has nothing left to click.
    window.remove(window.find(10), true);
    release();
    EXPECT_THAT(window.events, IsEmpty());

    open(withButton(2, e_WinStyle::NONE, {0, 0}));
    press({50, 50});
    m_manager->removeWindow(2);
    step(2);
    EXPECT_FALSE(m_manager->collision());
    release();

    open(withButton(3, e_WinStyle::NONE, {0, 0})).whenClicked = [this] { m_manager->removeWindow(3); };
    tap({50, 50});
    EXPECT_THAT(stackIds(), ElementsAre(1));
}

TEST_F(WindowTest, ControlsAndWindowsAreDragged) {
    SpyWindow& target = open(withButton(2, e_WinStyle::DRAG, {300, 300}));
    SpyWindow& source = open(withButton(1, e_WinStyle::NONE, {0, 0}, e_WinCtrlStyle::DRAG));
    // Leaves the finger down, so that the caller decides whether the drag ends in a release or a
    // close.
    const auto dragTo = [this](Vec2 from, Vec2 to) {
        press(from);
        moveTo((from + to) * 0.5f);
        moveTo(to);
        step();
    };
    dragTo({50, 50}, {350, 350});
    release();
    EXPECT_THAT(source.takeEvents(), ElementsAre("drag 10"));
    EXPECT_THAT(target.takeEvents(), ElementsAre("drop 10 on 20"));

    dragTo({350, 350}, {450, 390});
    release();
    EXPECT_NEAR(target.x(), 100.0f, 0.01f);
    EXPECT_NEAR(target.y(), 40.0f, 0.01f);

    dragTo({50, 50}, {600, 50});
    // Closing the window ends the drag as a drop on the ground, without a release.
    source.close();
    EXPECT_THAT(source.events, ElementsAre("drag 10", "ground 10"));
    EXPECT_FALSE(m_manager->isDragging());
}

TEST_F(WindowTest, AControlPressedInAClosingWindowIsNotDraggedOff) {
    SpyWindow& source = open(withButton(1, e_WinStyle::NONE, {0, 0}, e_WinCtrlStyle::DRAG));
    press({50, 50});
    source.close();
    // The pressed control is given up at once, though its drag had not begun, and later moves must
    // not start one.
    EXPECT_THAT(source.takeEvents(), ElementsAre("ground 10"));
    moveTo({200, 200});
    moveTo({300, 300});
    EXPECT_FALSE(m_manager->isDragging());
    release();
    EXPECT_THAT(source.events, IsEmpty());
}

TEST_F(WindowTest, ATappedControlStaysReadyToDragUntilTheNextPress) {
    SpyWindow& source = open(withButton(1, e_WinStyle::NONE, {0, 0}, e_WinCtrlStyle::DRAG)
                                 .ctrl(e_WinCtrlKind::BUTTON, 11, {200, 0}, {100, 100}));
    tap({50, 50});
    EXPECT_TRUE(m_manager->dragCtrl());
    tap({250, 50});
    // Button 11 has no DRAG style, so pressing it clears what the first tap left ready.
    EXPECT_FALSE(m_manager->dragCtrl());

    tap({50, 50});
    source.close();
    EXPECT_THAT(source.events, ElementsAre("click 10", "click 11", "click 10", "ground 10"));
}

TEST_F(WindowTest, ClosingEveryWindowLeavesThoseFadingOutToTheirFade) {
    for (const bool bySceneChange : {false, true}) {
        SpyWindow& window = open(withButton(1, e_WinStyle::NONE, {0, 0}));
        window.close();
        step();
        if (bySceneChange) {
            m_manager->release();
        } else {
            // Either call meets a window that is already fading and must not keep it from going.
            m_manager->closeWindow(e_Layer::Window);
        }
        step(FADE_FRAMES);
        EXPECT_FALSE(m_manager->topWindow()) << bySceneChange;
    }
}

// In these four cases the result is one past the first differing position, capped at the new
// text's length: abc and abXc part at 2 and give 3, while in the last case the new text ends at 2.
TEST(WindowKeyboard, FindsWhereAnOnScreenKeyboardTyped) {
    EXPECT_EQ(CWindowMgr::findInsertionPoint(u"abc", u"abXc"), 3);
    EXPECT_EQ(CWindowMgr::findInsertionPoint(u"abc", u"abcd"), 4);
    EXPECT_EQ(CWindowMgr::findInsertionPoint(u"abcd", u"abd"), 3);
    EXPECT_EQ(CWindowMgr::findInsertionPoint(u"abc", u"ab"), 2);
}

}  // namespace
}  // namespace brisel::test
