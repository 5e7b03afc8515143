/*
 * Drives the window controls by simulated touches and typing, and checks them through their state,
 * the log and screenshots. Most tests start the WindowViewer scene through one helper, while the
 * debug window tests run in the game itself. Log checks look for substrings, so their order
 * matters: a test that expects no click has to ask before its first click is logged.
 */
#include <filesystem>

#include "core/save/own_data.h"
#include "core/util/brisel_utility.h"
#include "engine/input/input.h"
#include "screens/debug/win_debug.h"
#include "screens/debug/win_debug_flag_check.h"
#include "screens/debug/win_test.h"
#include "support/pictures.h"
#include "support/play.h"
#include "ui/controls/ctrl_meter.h"
#include "ui/controls/ctrl_texture.h"
#include "ui/controls/scrolling/ctrl_listbox.h"
#include "ui/controls/scrolling/ctrl_scrollbar.h"
#include "ui/controls/text/ctrl_editbox.h"
#include "ui/viewer/main_system_for_viewer.h"
#include "ui/viewer/window_viewer.h"

namespace brisel::test {
namespace {

// Waits for initialisation before looking the component up, because the result is dereferenced
// without a check.
CWindowViewer& startViewer(Driver& game) {
    game.start("WindowViewer");
    game.runUntil([] { return CMainSystemForViewer::Instance()->isInitialized(); });
    return *BriselUtility::getGameComponent<CWindowViewer>("Viewer");
}

CWinTest& openTestWindow(Driver& game) {
    startViewer(game).setEnabled(false);
    CWinTest::create();
    return game.window<CWinTest>();
}

TEST_F(Play, Controls) {
    CWinTest& controls = openTestWindow(*this);
    // The centre is worked out at each call, so it follows the control's current layout.
    const auto at = [&controls](uint32_t id) { return centerOf(*controls.find(id)); };
    controls.find<CWinCtrlMeter>(CWinTest::METER_Test)->setMeter(0, 0.6f, 0.2f);
    controls.find<CWinCtrlRecastIcon>(CWinTest::RECASTICON_Test)->setRecastTime(1, 0.4f);
    step(SECOND);
    const engine::Image resting = screenshot("controls");
    const engine::Color32 view = pixelAt(resting, at(CWinTest::RENDER_Test));
    EXPECT_GT(view.b, view.r + 100) << "the render control does not show its camera's blue";

    auto& list = *controls.find<CWinCtrlListbox>(CWinTest::LISTBOX_Test);
    const auto& bar = *controls.find<CWinCtrlScrollbar>(CWinTest::SCROLLBAR_Test);
    // The resting offset at the far end of the list. With a height of 300 and a screensize of 500
    // it is -200, so the wait below lasts until the list has run past -220, and it must then
    // spring back to exactly -200.
    const float end = list.height() - list.screensize().y;
    flick(at(CWinTest::LISTBOX_Test) - Vec2(0, 100), {0, 260});
    runUntil([&] { return list.offset().y < end - 20.0f; });
    screenshot("controls_overshoot");
    runUntil([&] { return !list.isMove(); });
    EXPECT_EQ(list.offset().y, end);
    EXPECT_NEAR(bar.thumbOffset().y + bar.thumbSize().y, list.height(), 0.01f);
    EXPECT_FALSE(log.contains("onClick"));

    press(at(CWinTest::ICON_Test));
    step(2);
    moveTo(at(CWinTest::LABEL_Test));
    step();
    // Taken with the finger over the label, so that the picture after the next move differs by the
    // icon now drawn over the render control.
    const engine::Image beforeDrag = engine().screenshot();
    moveTo(at(CWinTest::RENDER_Test));
    step(3);
    EXPECT_GT(differingPixels(screenshot("controls_drag"), beforeDrag), 3000) << "no icon under the finger";
    moveTo(at(CWinTest::BUTTON_Test));
    step(2);
    release();
    step(2);
    EXPECT_TRUE(log.contains("onDrop ICON to BUTTON"));

    hold(at(CWinTest::BUTTON_Test), SECOND);
    EXPECT_TRUE(log.contains("onHold BUTTON"));
    // Has to come before the rich text taps, which put onClick into the log.
    EXPECT_FALSE(log.contains("onClick"));

    // Both taps land 10 units inside an edge; at a width of 300 that is 140 from the centre. The
    // left one hits the control itself and the right one a link in its text. Only the space after
    // onClick tells the two log lines apart.
    const float halfWidth = controls.find(CWinTest::RICHTEXT_Test)->width() * 0.5f;
    tap(at(CWinTest::RICHTEXT_Test) - Vec2(halfWidth - 10.0f, 0.0f));
    EXPECT_TRUE(log.contains("onClick RICHTEXT"));
    EXPECT_FALSE(log.contains("onClickRICHTEXT"));
    tap(at(CWinTest::RICHTEXT_Test) + Vec2(halfWidth - 10.0f, 0.0f));
    EXPECT_TRUE(log.contains("onClickRICHTEXT Window"));

    const auto& box = *controls.find<CWinCtrlEditbox>(CWinTest::EDITBOX_Test);
    tap(box);
    // The backspace removes the x, which leaves abcdefghijk, and the box keeps the first eight
    // characters.
    type("abx\bcdefghijk");
    EXPECT_EQ(box.caption(), "abcdefgh");
    // A tap just inside the left edge puts the caret before the a. Delete then removes that
    // letter, which makes room for the A in a box that was full.
    tap(centerOf(box) - Vec2(box.width() * 0.5f - 2.0f, 0.0f));
    engine::input::pressDeleteKey();
    type("A");
    step(10);
    screenshot("controls_typing");
    EXPECT_FALSE(log.contains("onClickEnter"));
    type("\r");
    EXPECT_EQ(box.caption(), "Abcdefgh");
    EXPECT_TRUE(log.contains("onClickEnter EDITBOX"));
    EXPECT_FALSE(CWindowMgr::Instance()->focusObject());

    // A text box that loses its frame keeps the inset of the frame it had; a frame of one piece, such as the stand-in
    // for a part that cannot be found, puts the text at its corner.
    CWinCtrlBase& textbox = *controls.find(CWinTest::TEXTBOX_Test);
    const Vec2 inset = textbox.captionOffset();
    // The qualified call bypasses the override and gives the plain corner offset, so the two
    // differ only while the frame adds an inset.
    EXPECT_NE(inset, textbox.CWinCtrlBase::captionOffset());
    textbox.setPartId(0);
    controls.resetParts();
    step();
    EXPECT_EQ(textbox.captionOffset(), inset);
    textbox.setPartId(FiveCC("nopar"));
    step();
    EXPECT_EQ(textbox.captionOffset(), textbox.CWinCtrlBase::captionOffset());
    EXPECT_EQ(log.take("can't find part id:nopar"), 1u);

    tap<CWinTest>(WinSystemCtrl::CLOSEBUTTON);
    EXPECT_TRUE(controls.isClose());
}

// A keyboard the test plays by hand: it writes typed and now directly, and the game reads them
// back through text and state. Opening starts from the text the game passes in, and closing leaves
// text and state readable.
struct FakeKeyboard : engine::ScreenKeyboard {
    void open(const Options& options) override {
        typed = options.text;
        now = State::Active;
        isOpen = true;
    }
    void close() override { isOpen = false; }
    State state() const override { return now; }
    std::string text() const override { return typed; }

    std::string typed;
    State now = State::Active;
    bool isOpen = false;
};

TEST_F(Play, OnScreenKeyboard) {
    const auto keyboard = std::make_shared<FakeKeyboard>();
    // Set before the helper starts the game, which takes its options from here.
    options.screenKeyboard = keyboard;
    const CWinCtrlBase& box = *openTestWindow(*this).find(CWinTest::EDITBOX_Test);
    // Canceled comes first, because onClickEnter stays in the log once Done has put it there.
    // Cancelling keeps the text too: the second round opens with abcde, grows to abcdeabcde and is
    // cut to eight characters, abcdeabc.
    for (const auto ending : {FakeKeyboard::State::Canceled, FakeKeyboard::State::Done}) {
        tap(box);
        ASSERT_TRUE(keyboard->isOpen);
        keyboard->typed += "abcde";
        step();
        keyboard->now = ending;
        step();
        EXPECT_FALSE(keyboard->isOpen);
        EXPECT_EQ(log.contains("onClickEnter"), ending == FakeKeyboard::State::Done);
    }
    EXPECT_EQ(box.caption(), "abcdeabc");
}

TEST_F(Play, WindowViewer) {
    CWindowViewer& viewer = startViewer(*this);
    ASSERT_GE(viewer.files().size(), 40u);
    step(2);
    tap({70.0f, 1334.0f - 25.0f});
    ASSERT_TRUE(viewer.window());
    EXPECT_EQ(viewer.window()->id(), viewer.files().front().bin.m_data.m_mId);

    for (size_t i = 0; i < viewer.files().size(); ++i) {
        viewer.show(i);
        // Waits until the window before it is gone, so that each picture shows one layout alone.
        runUntil([&] { return takesTouches(viewer.window()) && CWindowMgr::Instance()->windows().size() == 1; });
        screenshot("layout_" + viewer.files()[i].bin.m_name);
    }
}

TEST_F(Play, DebugWindows) {
    toTitle();
    const COwnData& own = *COwnData::Instance();
    const int money = own.money();
    CWinDebug::create();
    tap<CWinDebug>(CWinDebug::BUTTON_Money);
    EXPECT_EQ(own.money(), money + 9999);

    tap<CWinDebug>(CWinDebug::BUTTON_FlagTest);
    tap<CWinDebugFlagCheck>(CWinDebugFlagCheck::EDITBOX_FlagSet);
    // Commas and spaces both separate entries, and an exclamation mark clears a flag. S12 sets
    // 0x100C, which is 0x1000 plus 12, while 40 is set and then cleared again. The check of s12
    // with 40 is therefore false although s12 alone is true.
    type("S12, 40 !40\r");
    EXPECT_TRUE(own.checkFlag(0x100C));
    tap<CWinDebugFlagCheck>(CWinDebugFlagCheck::EDITBOX_FlagCheck);
    type("s12 40");
    screenshot("debug_flags");
    type("\r");
    EXPECT_TRUE(log.contains("s12 40:false"));
    EXPECT_TRUE(log.contains("s12:true"));
}

TEST_F(Play, TheDebugSaveSaysSoOnlyWhenTheFileIsWritten) {
    newGame();
    CWinDebug::create();
    // Writing to /dev/full fails as if the disk were full, so the link makes the first save fail.
    // The second save succeeds only if the failed one has left no link in its way.
    std::filesystem::create_symlink("/dev/full", dataFolder / "save0.bin.new");
    tap<CWinDebug>(CWinDebug::BUTTON_Save);
    EXPECT_EQ(log.take("can't save the game"), 1u);
    EXPECT_FALSE(log.contains("save!!"));
    tap<CWinDebug>(CWinDebug::BUTTON_Save);
    EXPECT_TRUE(log.contains("save!!"));
}

}  // namespace
}  // namespace brisel::test
