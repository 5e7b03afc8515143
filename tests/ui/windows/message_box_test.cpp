/*
 * Drives the message box through taps and closes and checks which answer reaches which receiver.
 * The fixture loads a hand-built layout, recorder() makes a receiver that stores answers in
 * m_answers, and tapButtonAt() waits out the fade before it taps. A window that asks passes itself
 * as the receiver and notes the answer in its events instead. Several questions share one box, so
 * the tests also follow how it moves from one asker to the next and when it really closes.
 */
#include "ui/message_box.h"

#include "ui/windows/window_fixture.h"

namespace brisel::test {
namespace {

using testing::ElementsAre;
using Type = CMessageBox::e_Type;
using Answer = CMessageBox::e_Kind;

class MessageBoxTest : public WindowTest {
protected:
    MessageBoxTest() {
        LayoutBuilder layout(CMessageBox::windowId, e_WinStyle::TOPMOST);
        layout.ctrl(e_WinCtrlKind::CANVAS, CMessageBox::RICHTEXT_MESSAGE, {}, {700, 100});
        // The four buttons get one and the same position here, since the box itself spreads the
        // ones its type needs along the row.
        for (const uint32_t id :
             {CMessageBox::BUTTON_CANCEL, CMessageBox::BUTTON_NO, CMessageBox::BUTTON_OK, CMessageBox::BUTTON_YES}) {
            layout.ctrl(e_WinCtrlKind::BUTTON, id, {0, 200}, {100, 100}, e_WinCtrlStyle::ANCHOR_TOP);
        }
        CWriteVariable file;
        t_WindowDataHeader{.m_aWindowData = {layout.build()}}.write(file);
        m_manager->load(file.copybuffer());
    }

    /// Taps this far from the middle of the row of buttons.
    void tapButtonAt(float x) {
        step(FADE_FRAMES);
        // 375 is half of the 750 pixel wide screen, and 250 is the middle of a button that starts
        // at 200 and is 100 high.
        tap({375 + x, 250});
    }
    DlMessageBox recorder(bool mayClose = true) {
        // The box gets mayClose back: false refuses a close without a button, but a tapped button
        // closes the box all the same.
        return [this, mayClose](Answer answer, int id) {
            m_answers.emplace_back(answer, id);
            return mayClose;
        };
    }

    std::vector<std::pair<Answer, int>> m_answers;
};

TEST_F(MessageBoxTest, EachButtonStandsInItsPlaceAndAnswers) {
    const std::tuple<Type, float, Answer> cases[] = {
        {Type::Ok, 0, Answer::Ok},          {Type::OkCancel, -160, Answer::Cancel},
        {Type::OkCancel, 160, Answer::Ok},  {Type::YesNo, -160, Answer::No},
        {Type::YesNo, 160, Answer::Yes},    {Type::YesNoCancel, -240, Answer::Cancel},
        {Type::YesNoCancel, 0, Answer::No}, {Type::YesNoCancel, 240, Answer::Yes},
    };
    for (const auto& [type, x, answer] : cases) {
        const CMessageBox* box = CMessageBox::create("?", type, 7, recorder(false));
        tapButtonAt(x);
        // Emptying the list on every pass keeps an earlier answer from mixing with a later case.
        EXPECT_THAT(std::exchange(m_answers, {}), ElementsAre(std::pair(answer, 7)));
        EXPECT_TRUE(box->isClose());
        EXPECT_EQ(box->height(), 424.0f);
    }
}

TEST_F(MessageBoxTest, ClosingWithoutAButtonCancelsEvenAfterATapOnTheText) {
    SpyWindow& opener = open(LayoutBuilder(1));
    CMessageBox* box = CMessageBox::create("?", Type::YesNo, 7, &opener);
    step(FADE_FRAMES);
    tap({300, 50});
    box->close();
    // The tap on the text and the close make two cancels in all, and neither counts as Yes or No.
    EXPECT_THAT(opener.events, ElementsAre("cancel 7", "cancel 7"));

    box = CMessageBox::create("?", Type::None, 8, recorder(false));
    box->close();
    // The receiver returned false, so the box stays open although the cancel was delivered.
    EXPECT_FALSE(box->isClose());
    EXPECT_THAT(m_answers, ElementsAre(std::pair(Answer::Cancel, 8)));
}

TEST_F(MessageBoxTest, AQuestionAskedByAnAnswerStaysOpenWithItsOwnReceiver) {
    SpyWindow& opener = open(LayoutBuilder(1));
    CMessageBox* box = CMessageBox::create("first", Type::YesNo, 1, &opener);
    // Asked by the opener's neighbour while the first waits for its answer, so that it comes second.
    CMessageBox::create("then", Type::YesNo, 3, [this](Answer answer, int id) {
        m_answers.emplace_back(answer, id);
        return CMessageBox::create("second", Type::Ok, 2, recorder()) != nullptr;
    });
    // The first tap answers the opener with Yes. The second answers the lambda, which asks again
    // from inside its own answer, so the box must show that question rather than close.
    tapButtonAt(160);
    tapButtonAt(160);
    ASSERT_FALSE(box->isClose());
    EXPECT_EQ(box->caption(), "second");
    EXPECT_FALSE(opener.child());

    box->close();
    EXPECT_THAT(opener.events, ElementsAre("yes 1"));
    EXPECT_THAT(m_answers, ElementsAre(std::pair(Answer::Yes, 3), std::pair(Answer::Cancel, 2)));
}

TEST_F(MessageBoxTest, ASecondAskerWaitsForTheFirstAnswerAndNeitherIsLeftWaiting) {
    // By a tap, by a close without a button, and by the box's removal with the scene.
    for (const char* end : {"tap", "close", "removal"}) {
        SCOPED_TRACE(end);
        SpyWindow& chest = open(LayoutBuilder(1));
        CMessageBox* box = CMessageBox::create("take the key?", Type::YesNo, 1, &chest);
        // The second question gets the same box back and waits; caption and parent stay those of
        // the first.
        EXPECT_EQ(CMessageBox::create("shared", Type::OkCancel, 2, recorder()), box);
        EXPECT_EQ(box->caption(), "take the key?");
        EXPECT_EQ(chest.child(), box);

        // The std::string makes this compare the text and not the addresses of two literals.
        if (end == std::string("tap")) {
            tapButtonAt(160);
            EXPECT_THAT(chest.events, ElementsAre("yes 1"));
            ASSERT_FALSE(box->isClose());
            EXPECT_EQ(box->caption(), "shared");
            EXPECT_FALSE(chest.child()) << "the chest takes touches again";
            EXPECT_TRUE(m_answers.empty());
            tapButtonAt(160);
            EXPECT_THAT(m_answers, ElementsAre(std::pair(Answer::Ok, 2)));
            EXPECT_TRUE(box->isClose());
        } else if (end == std::string("close")) {
            box->close();
            EXPECT_EQ(box->caption(), "shared");
            box->close();
            EXPECT_THAT(m_answers, ElementsAre(std::pair(Answer::Cancel, 2)));
            EXPECT_TRUE(box->isClose());
        } else {
            m_manager->removeWindow(CMessageBox::windowId);
            EXPECT_THAT(m_answers, ElementsAre(std::pair(Answer::Cancel, 2)));
        }
        EXPECT_EQ(chest.events.front(), end == std::string("tap") ? "yes 1" : "cancel 1");
        step(FADE_FRAMES);
        m_answers.clear();
        m_manager->removeWindow(1);
    }
}

TEST_F(MessageBoxTest, AMissingButtonIsReportedOnceAndTheOthersStillAnswer) {
    LayoutBuilder layout(CMessageBox::windowId, e_WinStyle::TOPMOST);
    layout.ctrl(e_WinCtrlKind::BUTTON, CMessageBox::BUTTON_YES, {0, 200}, {100, 100}, e_WinCtrlStyle::ANCHOR_TOP);
    CWriteVariable file;
    t_WindowDataHeader{.m_aWindowData = {layout.build()}}.write(file);
    // This layout takes the place of the one the constructor loaded under the same window id.
    m_manager->load(file.copybuffer());

    CMessageBox::create("?", Type::Ok, 2, recorder())->setType(Type::YesNo);
    // The missing No button takes no place in the row.
    tapButtonAt(-160);
    EXPECT_THAT(m_answers, ElementsAre(std::pair(Answer::Yes, 2)));
    // The box is given two types, Ok and then YesNo, yet a missing control is logged once. Taking
    // the messages also keeps TearDown from finding them.
    for (const char* missing : {"000_002_00040", "000_020_00030", "000_002_00050", "000_001_00010"}) {
        EXPECT_EQ(m_log.take(std::string("can't find ctrl:") + missing), 1u) << missing;
    }
}

TEST_F(MessageBoxTest, AReceiverThatIsGoneIsSkipped) {
    const CMessageBox* box = CMessageBox::create("?", Type::Ok, 0, &open(LayoutBuilder(1)));
    m_manager->removeWindow(1);
    // The box was given window 1 as its receiver, which no longer exists when Ok is tapped.
    tapButtonAt(0);
    EXPECT_TRUE(box->isClose());
}

}  // namespace
}  // namespace brisel::test
