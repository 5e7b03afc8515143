#pragma once

#include "layouts/message_box_base.h"

namespace brisel {

/// The game's one dialog: a text and up to three buttons. Opening another while it is up reuses it.
class CMessageBox : public CMessageBoxBase {
public:
    enum class e_Type { None, Ok, OkCancel, YesNo, YesNoCancel };
    using e_Kind = e_MessageBoxKind;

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

private:
    static CMessageBox* open(std::string_view msg, e_Type eType, int iMsgBoxId, CWindowBase* cParent);
    void answer(e_Kind eKind);
    /// Tells the receivers that the box is being closed without a button; false when they refuse.
    bool askToCancel();

    int m_msgBoxId = 0;
    e_Type m_eType = e_Type::None;
    Ref<CWinCtrlBase> m_cCaption;
    /// In the order of `BOX_BUTTONS`; looked up when the type is first set.
    std::array<Ref<CWinCtrlBase>, 4> m_aButton;
    bool m_bButtonsFound = false;
    bool m_bClick = false;
    /// The receivers are being told; a box that they open is a new question in this same window.
    bool m_bAnswering = false;
    Ref<IMessageBox> m_iMessageBox;
    DlMessageBox m_dlMessageBox;
};

}  // namespace brisel
