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
        tap({375 + x, 250});
    }
    DlMessageBox recorder(bool mayClose = true) {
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
    EXPECT_THAT(opener.events, ElementsAre("cancel 7", "cancel 7"));

    box = CMessageBox::create("?", Type::None, 8, recorder(false));
    box->close();
    EXPECT_FALSE(box->isClose());
    EXPECT_THAT(m_answers, ElementsAre(std::pair(Answer::Cancel, 8)));
}

TEST_F(MessageBoxTest, AQuestionAskedByAnAnswerStaysOpenWithItsOwnReceiver) {
    SpyWindow& opener = open(LayoutBuilder(1));
    CMessageBox::create("first", Type::YesNo, 1, &opener);
    CMessageBox* box = CMessageBox::create("first", Type::YesNo, 1, [this](Answer, int) {
        return CMessageBox::create("second", Type::Ok, 2, recorder()) != nullptr;
    });
    tapButtonAt(160);
    ASSERT_FALSE(box->isClose());
    EXPECT_EQ(box->caption(), "second");
    EXPECT_FALSE(opener.child());

    box->close();
    EXPECT_THAT(opener.events, ElementsAre("yes 1"));
    EXPECT_THAT(m_answers, ElementsAre(std::pair(Answer::Cancel, 2)));
}

TEST_F(MessageBoxTest, AMissingButtonIsReportedOnceAndTheOthersStillAnswer) {
    LayoutBuilder layout(CMessageBox::windowId, e_WinStyle::TOPMOST);
    layout.ctrl(e_WinCtrlKind::BUTTON, CMessageBox::BUTTON_YES, {0, 200}, {100, 100}, e_WinCtrlStyle::ANCHOR_TOP);
    CWriteVariable file;
    t_WindowDataHeader{.m_aWindowData = {layout.build()}}.write(file);
    m_manager->load(file.copybuffer());

    CMessageBox::create("?", Type::Ok, 1, recorder());
    CMessageBox::create("?", Type::YesNo, 2, recorder());
    // The missing No button takes no place in the row.
    tapButtonAt(-160);
    EXPECT_THAT(m_answers, ElementsAre(std::pair(Answer::Yes, 2)));
    for (const char* missing : {"000_002_00040", "000_020_00030", "000_002_00050", "000_001_00010"}) {
        EXPECT_EQ(m_log.take(std::string("can't find ctrl:") + missing), 1u) << missing;
    }
}

TEST_F(MessageBoxTest, AReceiverThatIsGoneIsSkipped) {
    const CMessageBox* box = CMessageBox::create("?", Type::Ok, 0, &open(LayoutBuilder(1)));
    m_manager->removeWindow(1);
    tapButtonAt(0);
    EXPECT_TRUE(box->isClose());
}

}  // namespace
}  // namespace brisel::test
