/*
 * Drives whole windows through simulated presses, moves and frames, and checks how their controls
 * react. A LayoutBuilder describes the controls, open turns them into a SpyWindow that records
 * clicks and sounds, and the tests then look controls up by identifier. Lists copy their contents
 * for each item, so many tests resize a list first and step a frame before they tap or measure.
 * Several also destroy controls on purpose to see that nothing is left behind.
 */
#include "engine/render/camera.h"
#include "ui/controls/ctrl_button.h"
#include "ui/controls/ctrl_render.h"
#include "ui/controls/scrolling/ctrl_listbox.h"
#include "ui/controls/scrolling/ctrl_log.h"
#include "ui/windows/window_fixture.h"

namespace brisel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr uint32_t LIST = 5;
constexpr uint32_t ROW = 6;

/// A view of 400 pixels onto rows of 99 with a gap of 1.
LayoutBuilder listLayout(e_WinCtrlStyle style = e_WinCtrlStyle::NONE, e_WinCtrlKind kind = e_WinCtrlKind::LISTBOX) {
    LayoutBuilder layout(1);
    // CONTT holds a count byte followed by that many identifiers of controls that become the
    // contents. The list starts at y = 200, which has to be added when its rows are tapped.
    layout.ctrl(kind, LIST, {0, 200}, {300, 400}, style).pair("CNTSZ", {300, 99}).chunk("CONTT", uint8_t{1}, ROW);
    layout.chunk("SEID", 1u).ctrl(e_WinCtrlKind::BUTTON, ROW, {}, {300, 99});
    return layout;
}

TEST_F(WindowTest, RadiosSwitchTheirPages) {
    LayoutBuilder layout(1);
    layout.ctrl(e_WinCtrlKind::RADIO, 2, {0, 0}, {90, 90})
        .chunk("GROUP", uint8_t{1}, 3u)
        .chunk("CONTT", uint8_t{1}, 20u);
    layout.ctrl(e_WinCtrlKind::RADIO, 3, {100, 0}, {90, 90})
        .chunk("GROUP", uint8_t{1}, 2u)
        .chunk("CONTT", uint8_t{1}, 30u);
    layout.ctrl(e_WinCtrlKind::BUTTON, 20, {0, 200}, {90, 90}).ctrl(e_WinCtrlKind::CHECKBOX, 30, {0, 200}, {90, 90});
    SpyWindow& window = open(layout);
    // Both pages occupy the same spot, so the first tap there reaches button 20 and the last,
    // after radio 3 was chosen, reaches checkbox 30. Tapping the chosen radio again still reports
    // a click but does not clear it.
    for (const Vec2& point : {Vec2(50, 250), Vec2(150, 50), Vec2(150, 50), Vec2(50, 250)}) tap(point);

    EXPECT_THAT(window.events, ElementsAre("click 20", "click 3", "click 3", "click 30"));
    EXPECT_FALSE(window.find<CWinCtrlRadio>(2)->check());
    EXPECT_TRUE(window.find<CWinCtrlCheckbox>(30)->check());
}

TEST_F(WindowTest, ControlsThatNameEachOtherAsContentsFormNoCircle) {
    LayoutBuilder layout(1);
    // Control 2 names 3, which in turn names 2. The first claim holds and the one that would close
    // the circle is dropped. Identifier 99 belongs to no control and is only logged.
    layout.ctrl(e_WinCtrlKind::CONTAINER, 2, {}, {}).chunk("CONTT", uint8_t{3}, 2u, 3u, 99u);
    layout.ctrl(e_WinCtrlKind::CONTAINER, 3, {}, {}).chunk("CONTT", uint8_t{1}, 2u);
    const SpyWindow& window = open(layout);
    EXPECT_EQ(window.find(3)->parent(), window.find(2)->getContents());
    EXPECT_FALSE(window.find(3)->getContents());
    EXPECT_EQ(m_log.take(":000_000_00099"), 2u);
}

TEST_F(WindowTest, ALineIsHitOnlyAlongItself) {
    SpyWindow& window =
        open(LayoutBuilder(1).ctrl(e_WinCtrlKind::LINE, 2, {100, 100}, {0, 20}).pair("POSI2", {200, 200}));
    // The line is 20 thick, so it reaches 10 to each side. (170, 150) is about 14.1 away and
    // misses, while (160, 150) at about 7.1 hits. The other two points lie on the line's
    // extension, and its ends do not reach beyond themselves.
    for (const Vec2& miss : {Vec2(170, 150), Vec2(95, 95), Vec2(205, 205)}) tap(miss);
    EXPECT_THAT(window.events, IsEmpty());
    tap({160, 150});
    EXPECT_THAT(window.events, ElementsAre("click 2"));
}

TEST_F(WindowTest, NestedListsSurviveTheLossOfTheirCopies) {
    LayoutBuilder layout(1);
    layout.ctrl(e_WinCtrlKind::LISTBOX, 2, {}, {300, 400}).chunk("CONTT", uint8_t{1}, 3u);
    layout.ctrl(e_WinCtrlKind::LISTBOX, 3, {}, {300, 100}).chunk("CONTT", uint8_t{1}, 4u);
    layout.ctrl(e_WinCtrlKind::BUTTON, 4, {}, {50, 50});
    const SpyWindow& window = open(layout);
    CWinCtrlBase& outer = *window.find(2);

    // The second round shows that the lists can be filled again after all their copies were
    // destroyed.
    for (int round = 0; round < 2; ++round) {
        outer.resize(2);
        CWinCtrlBase& inner = *outer.getContentsFromIndex(1)->find(3);
        inner.resize(3);
        const Ref<CWinCtrlBase> leaf = inner.getContentsFromIndex(2)->find(4);
        ASSERT_TRUE(leaf);
        // Each copy of the button has the identifier 4, so the contents identifier is needed to
        // tell them apart.
        EXPECT_EQ(window.find(4, leaf->contentsId()), leaf.get());
        EXPECT_EQ(inner.getContentsIndex(leaf.get()), 2);
        EXPECT_FALSE(inner.insert(4));
        // Emptying the outer list also destroys the inner list and its buttons, so inner must not
        // be used from here on.
        outer.resize(0);
        EXPECT_FALSE(leaf);
        step();
    }
}

TEST_F(WindowTest, AListOvershootsByItsMarginAndSpringsBack) {
    SpyWindow& window = open(listLayout());
    auto& list = *window.find<CWinCtrlListbox>(LIST);
    list.resize(10);
    step();

    press({100, 300});
    moveTo({100, 500});
    // The finger moved 200 pixels, but the list follows only 32 past its start.
    EXPECT_EQ(list.offset(), Vec2(0, 32));
    // Holding still for two frames leaves no movement to coast on after the release.
    step(2);
    release(1);
    EXPECT_NEAR(list.offset().y, 32 * 0.91f, 0.001f);
    step(40);
    // Losing 9% a frame would still leave more than half a pixel here, so the exact 0 shows that
    // the small remainder is closed at once.
    EXPECT_EQ(list.offset(), Vec2());

    // 60 pixels in the last frame coast on for 60 / 0.09 more, which lies past the end at -600.
    press({100, 500});
    moveTo({100, 440});
    release();
    float furthest = 0.0f;
    for (int i = 0; i < 120; ++i, step()) furthest = std::min(furthest, list.offset().y);
    // The rows are 10 * 100 high in a view of 400, so the end is at -600. Coasting would cover
    // about 667, but the overshoot is again held to 32 and has shrunk once by the time it is seen.
    EXPECT_NEAR(furthest, -600 - 32 * 0.91f, 0.001f);
    EXPECT_EQ(list.offset().y, -600.0f);
    EXPECT_FALSE(list.isMove());
    // A drag that starts on a row must not count as a click on it.
    EXPECT_THAT(window.events, IsEmpty());
    EXPECT_GE(window.sounds, 5);
    EXPECT_LE(window.sounds, 8);
}

TEST_F(WindowTest, RowsAreHitOnlyInsideTheViewAndMayRemoveThemselves) {
    SpyWindow& window = open(listLayout());
    auto& list = *window.find<CWinCtrlListbox>(LIST);
    list.resize(10);
    list.setOffset({0, -50});
    step();
    // Moved up by 50, the first row begins at y = 150, so it does cover 180, but the view only
    // starts at 200.
    tap({100, 180});
    EXPECT_THAT(window.events, IsEmpty());

    // The clicked row is destroyed while its own click is being handled, and the list must survive
    // that.
    window.whenClicked = [&list] { list.resize(0); };
    tap({100, 220});
    EXPECT_THAT(window.events, ElementsAre("click 6"));
    EXPECT_EQ(list.offset(), Vec2());
}

TEST_F(WindowTest, BothKindsOfListScrollToAnItem) {
    for (const e_WinCtrlKind kind : {e_WinCtrlKind::LISTBOX, e_WinCtrlKind::LISTBOXEX}) {
        auto& list = *open(listLayout({}, kind)).find<CWinCtrlListbox>(LIST);
        list.resize(10);
        EXPECT_EQ(list.screensize(), Vec2(300, 1000));
        // Row 5 starts at 500. At the top of the view that gives -500, at the bottom -(500 + 100 -
        // 400) = -200, and the default lies midway between them.
        EXPECT_EQ(list.getContentsOffset(5, e_Anchor::RightTop), Vec2(0, -500));
        EXPECT_EQ(list.getContentsOffset(5, e_Anchor::LeftBottom), Vec2(0, -200));
        EXPECT_EQ(list.getContentsOffset(5, e_Anchor::Default), Vec2(0, -350));

        // The target lies past the end, so the movement is aimed at -600 instead: about half is
        // done after 5 frames and all of it after 16.
        list.setSmoothOffset({0, -900});
        step(5);
        EXPECT_NEAR(list.offset().y, -300.0f, 1.0f);
        step(11);
        EXPECT_EQ(list.offset().y, -600.0f);
        // Both rounds open a window with identifier 1, so the first has to go before the next is
        // opened.
        m_manager->removeWindow(1);
    }
}

TEST_F(WindowTest, ALoopingListShowsItsStartAfterItsEnd) {
    auto& list = *open(listLayout(e_WinCtrlStyle::SCROLL_LOOP)).find<CWinCtrlListbox>(LIST);
    list.resize(10);
    list.setOffset({0, -1005});
    // Ten rows of 100 make a full turn of 1000, and -1005 is the same place as -5.
    EXPECT_EQ(list.offset().y, -5.0f);
    list.setOffset({0, 150});
    step();
    // Positions include the list's top at 200. The first row therefore stands at 200 + 150 = 350,
    // and the last one fills the gap of 100 above it.
    EXPECT_EQ(list.getContentsFromIndex(9)->position().y, 250.0f);
    EXPECT_EQ(list.getContentsFromIndex(0)->position().y, 350.0f);
    EXPECT_EQ(list.getContentsFromIndex(5)->clipState(), ClipRect::State::Outside);
}

TEST_F(WindowTest, ALogKeepsItsLatestLines) {
    auto& lines = *open(logLayout()).find<CWinCtrlLog>(2);
    // Lines are refused until resize has made room for at least one.
    EXPECT_FALSE(lines.add("before resize", WinColor::white));
    lines.resize(0);
    EXPECT_FALSE(lines.add("no room", WinColor::white));

    lines.resize(3);
    for (const char* text : {"1", "2", "3", "4", "5"}) lines.add(text, WinColor::white);
    std::string kept;
    for (int i = 0; i < lines.count(); ++i) kept += lines.getContentsFromIndex(i)->find(3)->caption();
    // The oldest line that was kept comes first.
    EXPECT_EQ(kept, "345");
}

TEST_F(WindowTest, ARenderControlFitsItsPictureIntoItsTexture) {
    LayoutBuilder layout(1);
    layout.ctrl(e_WinCtrlKind::RENDER, 2, {}, {100, 50}).pair("CNTSZ", {256, 0});
    layout.ctrl(e_WinCtrlKind::RENDER, 3, {}, {512, 256}).pair("CNTSZ", {256, 0});
    SpyWindow& window = open(layout);
    const Ref<engine::Camera> small = window.find<CWinCtrlRender>(2)->camera();
    // A picture smaller than the texture keeps its size: 100 / 256 and 50 / 256.
    EXPECT_EQ(small->viewport, (Rect{0, 0, 0.390625f, 0.1953125f}));
    // A picture of 512 by 256 is too wide and is halved to 256 by 128, keeping its proportions.
    EXPECT_EQ(window.find<CWinCtrlRender>(3)->camera()->viewport, (Rect{0, 0, 1, 0.5f}));

    // A window that goes with its scene is never released by the manager.
    window.node().destroyNow();
    EXPECT_FALSE(small);
}

TEST_F(WindowTest, RenderIconsRenderOncePerRequestAndGiveTheirRegionsBack) {
    struct IconWindow : CWindowBase {
        bool onEndRenderIcon(CWinCtrlRenderIcon&) override {
            ++renders;
            return false;
        }
        int renders = 0;
    };
    LayoutBuilder layout(1);
    layout.ctrl(e_WinCtrlKind::LISTBOX, LIST, {}, {300, 400}).pair("CNTSZ", {300, 64}).chunk("CONTT", uint8_t{1}, ROW);
    layout.ctrl(e_WinCtrlKind::RENDERICON, ROW, {}, {64, 64}).pair("CNTSZ", {128, 0});
    const IconWindow& window = *m_manager->create<IconWindow>(layout.build(), nullptr);
    CWinCtrlBase& list = *window.find(LIST);

    // The texture has four regions, so the fifth icon stays empty until another has gone. Its camera, pointed at no
    // region, would clear the whole shared texture and with it the other four pictures.
    struct DrawCounter : engine::Component {
        void beforeDraw() override { ++draws; }
        int draws = 0;
    };
    // Its camera is kept running here so that its draws reach the counter: one a step for the frame, and one for each
    // render into the texture.
    list.resize(5);
    engine::Node& fifthCamera = list.getContentsFromIndex(4)->find<CWinCtrlRenderIcon>(ROW)->camera()->node();
    const DrawCounter& fifth = fifthCamera.addComponent<DrawCounter>();
    fifthCamera.setActive(true);
    step(5);
    EXPECT_EQ(window.renders, 4);
    // Five frames account for all five draws, so the empty icon never rendered into the shared
    // texture.
    EXPECT_EQ(fifth.draws, 5);
    list.getContentsFromIndex(0)->find<CWinCtrlRenderIcon>(ROW)->setNeedToRender(true);
    step(5);
    EXPECT_EQ(window.renders, 5);
    // Shrinking to three frees a region, and the new fourth icon takes it and renders once. The
    // fifth icon goes as well, so fifth and fifthCamera are no longer valid.
    list.resize(3);
    list.resize(4);
    step(5);
    EXPECT_EQ(window.renders, 6);
}

}  // namespace
}  // namespace brisel::test
