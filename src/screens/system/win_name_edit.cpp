/*
 * Takes the name typed into the edit box when Enter is pressed there. A valid caption goes into
 * the own data and closes the window; an invalid one opens a message box and leaves the window
 * open.
 */
#include "screens/system/win_name_edit.h"

#include "core/save/own_data.h"
#include "ui/controls/text/ctrl_editbox.h"
#include "ui/message_box.h"

namespace brisel {
namespace {

constexpr MulId MSG_NAME_NOT_SHOWABLE(100, 0, 60);

}  // namespace

void CWinNameEdit::onCreate() {
    m_ebName = dynamic_cast<CWinCtrlEditbox*>(find(EDITBOX_Name));
}

void CWinNameEdit::onClickEnter(CWinCtrlBase& cCtrl) {
    if (cCtrl.id() != EDITBOX_Name || !m_ebName) return;
    if (!m_ebName->checkValidCaption()) {
        CMessageBox::create(MSG_NAME_NOT_SHOWABLE, CMessageBox::e_Type::Ok, 0, this);
        return;
    }
    COwnData::Instance()->setName(m_ebName->caption());
    close(0);
}

void CWinNameEdit::onOK(int) {
    setCtrlCaption(EDITBOX_Name, "");
}

}  // namespace brisel
