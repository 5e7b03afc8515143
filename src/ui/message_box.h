#pragma once

#include <deque>
#include <string>

#include "layouts/message_box_base.h"

namespace brisel {

/// The game's one dialog: a text and up to three buttons. A question asked while another is up waits in the same box
/// until that one is answered; one asked by a receiver while it hears its answer is shown at once.
class CMessageBox : public CMessageBoxBase {
public:
    enum class e_Type { None, Ok, OkCancel, YesNo, YesNoCancel };
    using e_Kind = e_MessageBoxKind;
    /// The button slots, from left to right.
    static constexpr size_t CANCEL = 0, NO = 1, OK = 2, YES = 3, NUM = 4;

    /// A receiver that is a window becomes the box's parent, and takes no touches until the box has gone.
    static CMessageBox* create(std::string_view msg, e_Type eType, int iMsgBoxId = 0, IMessageBox* iMB = nullptr);
    static CMessageBox* create(std::string_view msg, e_Type eType, int iMsgBoxId, DlMessageBox dlMessageBox);
    /// The same with a message of the window sheet.
    static CMessageBox* create(uint32_t mMsgId, e_Type eType, int iMsgBoxId = 0, IMessageBox* iMB = nullptr);
    static CMessageBox* create(uint32_t mMsgId, e_Type eType, int iMsgBoxId, DlMessageBox dlMessageBox);

    /// A method as the receiver, skipped when its object has been destroyed by the time of the answer.
    template <class Receiver, class Method>
    static DlMessageBox bind(Receiver* receiver, Method method) {
        return [alive = Ref<Receiver>(receiver), method](e_Kind eKind, int iMsgBoxId) {
            return !alive || (alive.get()->*method)(eKind, iMsgBoxId);
        };
    }

    e_Type type() const { return m_eType; }
    void setType(e_Type eType);
    const std::string& caption() const override;
    void setCaption(std::string_view caption) override;

    void onCreate() override;
    void onUpdate() override;
    bool onClose(int iCloseInfo) override;
    void onClick(CWinCtrlBase& cCtrl) override;
    void destroyed() override;

    /// Questions that wait for the one shown.
    size_t waitingCount() const { return m_aWaiting.size(); }

private:
    struct t_Question {
        std::string msg;
        e_Type eType = e_Type::None;
        int iMsgBoxId = 0;
        Ref<IMessageBox> iMessageBox;
        DlMessageBox dlMessageBox;
        Ref<CWindowBase> parent;
    };

    static CMessageBox* ask(t_Question question);
    void show(t_Question question);
    /// The next waiting question takes the place of the one answered; false when none waits.
    bool showNext();
    void answer(e_Kind eKind);
    /// Tells the receivers that the box is being closed without a button; false when they refuse.
    bool askToCancel();
    static void tellCancel(const t_Question& question);

    int m_msgBoxId = 0;
    e_Type m_eType = e_Type::None;
    Ref<CWinCtrlBase> m_cCaption;
    /// By button slot; looked up when the type is first set.
    std::array<Ref<CWinCtrlBase>, NUM> m_aButton;
    bool m_bButtonsFound = false;
    bool m_bClick = false;
    /// The receivers are being told; a box that they open is a new question in this same window.
    bool m_bAnswering = false;
    /// A question is shown; until then the box has only been made.
    bool m_bAsked = false;
    /// The question shown has heard a cancel already.
    bool m_bToldCancel = false;
    Ref<IMessageBox> m_iMessageBox;
    DlMessageBox m_dlMessageBox;
    std::deque<t_Question> m_aWaiting;
};

}  // namespace brisel
