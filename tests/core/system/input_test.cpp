/*
 * Checks how a stick turns one finger's touches into taps and drags. The helpers queue a press,
 * move or release, step the engine once and return the state after that step, so each call is one
 * frame. Distances are given in millimetres from the start of the touch.
 */
#include "core/input/input.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input/input.h"

namespace brisel::test {
namespace {

class Sticks : public testing::Test {
protected:
    using State = CInput::e_State;
    // Pixels per millimetre at 326 pixels to an inch, about 12.8.
    static constexpr float MM = 326.0f / 25.4f;
    static constexpr Vec2 START{400.0f, 700.0f};

    State stepped() {
        m_engine.step();
        return stick.state();
    }
    State pressed() {
        engine::input::press(0, START);
        return stepped();
    }
    State movedTo(float xMm, float yMm) {
        engine::input::move(0, START + Vec2(xMm, yMm) * MM);
        return stepped();
    }
    State released() {
        engine::input::release(0);
        return stepped();
    }

    engine::Engine m_engine;
    CInput& input = Node::create("input").addComponent<CInput>();
    CStick& stick = input.sticks()[0];
};

TEST_F(Sticks, ATouchWithinTheMarginIsATap) {
    EXPECT_EQ(pressed(), State::Press);
    EXPECT_EQ(stick.screenPos(), Vec2(25, 33));
    stick.setUseWindow(true);
    // The margin lies between this 3.9 mm and the 4.1 mm of the next test.
    EXPECT_EQ(movedTo(3.9f, 0.0f), State::Press);
    EXPECT_EQ(stepped(), State::On);
    EXPECT_EQ(released(), State::Release);
    // Press, move, rest and release are one step each, and the step of the release counts as well.
    EXPECT_FLOAT_EQ(stick.inputTime(), 4 * deltaTime());
    EXPECT_EQ(stepped(), State::Off);
    EXPECT_TRUE(stick.isUnused() && !stick.isUseWindow());
}

TEST_F(Sticks, ADragBeginsOneMoveAfterTheMarginAndStaysADrag) {
    pressed();
    EXPECT_EQ(movedTo(0.0f, 4.1f), State::Press);
    // The axis reads two units per millimetre: 4.1 mm give 8.2.
    EXPECT_NEAR(stick.axisAbsolute().y, 8.2f, 1e-3f);
    // The finger is back at the start, yet the drag begins: crossing the margin once decides it,
    // and the state follows one step later.
    EXPECT_EQ(movedTo(0.0f, 0.0f), State::OnMove);
    EXPECT_EQ(stepped(), State::OnMove);
    EXPECT_EQ(released(), State::ReleaseMove);
}

TEST_F(Sticks, AFlickThatNeverBecameADragEndsAsOne) {
    pressed();
    movedTo(5.0f, 0.0f);
    // The release comes before OnMove could show, but the crossed margin still makes it a drag.
    EXPECT_EQ(released(), State::ReleaseMove);
}

TEST_F(Sticks, OnlyAFastTurnInTheRelativeModeMovesTheStart) {
    input.setType(CInput::e_Type::RelativeCurrent);
    pressed();
    movedTo(6.0f, 0.0f);
    movedTo(6.0f, 2.0f);
    // The small turn of 2 mm leaves the start where it was, so x still reads 2 * 6 = 12. The 6 mm
    // step below shifts it, and x falls to 0.
    EXPECT_NEAR(stick.axisAbsolute().x, 12.0f, 1e-3f);
    movedTo(6.0f, 8.0f);
    stepped();
    EXPECT_NEAR(stick.axisAbsolute().x, 0.0f, 1e-3f);
    EXPECT_NEAR(stick.axisAbsolute().y, 20.0f, 1e-3f);
}

TEST_F(Sticks, AFifthFingerWaitsForAFreeStick) {
    for (int finger = 0; finger < 5; ++finger) engine::input::press(finger, START);
    stepped();
    // Four sticks are taken by the first four fingers. The fifth stays down without one and gets
    // the first stick after finger 0 has let go and another step has passed.
    EXPECT_EQ(input.find(4), nullptr);
    released();
    stepped();
    EXPECT_EQ(input.find(4), &stick);
}

}  // namespace
}  // namespace brisel::test
