/*
 * Lists the other opened gates and warps to the one the player confirms. create stops the asking
 * gate and fills the rows; a click on a row opens a question whose answer comes back to
 * dlMessageBox with the row number. The close code then decides in onClose whether the gate starts
 * again.
 */
#include "screens/system/win_warp_gate.h"

#include "core/save/own_data.h"
#include "mapobjects/warps/warp.h"
#include "ui/message_box.h"
#include "ui/messages/message.h"

namespace brisel {
namespace {

constexpr MulId MSG_NO_OTHER_GATE(255, 52, 20);
constexpr MulId MSG_CONFIRM_GATE(255, 52, 30);
/// A gate's place is 255.52.flag: the id of its picture and its name, and the type and number of its warp point.
constexpr uint32_t GATE_PLACE_UPPER = 255;
constexpr uint8_t GATE_WARP_TYPE = 52;
constexpr int CLOSED_WITHOUT_WARP = 0;
constexpr int CLOSED_BY_WARP = 1;

}  // namespace

CWindowBase* CWinWarpGate::create(CWarp* cWarp, int idxWhere, CWindowBase* cParent) {
    if (idxWhere < warpgateflag_top || idxWhere > warpgateflag_last) {
        log::error("this warp id is illegal:{}", idxWhere);
        return nullptr;
    }
    std::vector<uint32_t> places;
    for (int flag = warpgateflag_top; flag <= warpgateflag_last; ++flag) {
        // Leaves out the asking gate and those not yet opened. With flags 180, 182 and 185 set and
        // 182 asking, the list holds 255.52.180 and 255.52.185.
        if (flag == idxWhere || !COwnData::Instance()->checkFlag(flag)) continue;
        places.push_back(MulId::Id(GATE_PLACE_UPPER, GATE_WARP_TYPE, static_cast<uint32_t>(flag)));
    }
    // With nowhere to go the gate is still stopped, and the box's answer goes to its dlErrorMB.
    if (places.empty()) {
        cWarp->stop();
        return CMessageBox::create(MSG_NO_OTHER_GATE, CMessageBox::e_Type::Ok, 0,
                                   CMessageBox::bind(cWarp, &CWarp::dlErrorMB));
    }

    CWinWarpGate* window = CWinWarpGateBase::create(cParent);
    if (!window) return nullptr;
    // Stopped only now, so that a window that could not be created leaves the gate as it was.
    cWarp->stop();
    window->initialize(std::move(places));
    window->m_cWarp = cWarp;
    return window;
}

void CWinWarpGate::initialize(std::vector<uint32_t> aLocationID) {
    m_aLocationID = std::move(aLocationID);
    CWinCtrlBase* list = find(LISTBOX_Location);
    if (!list) return;
    list->resize(static_cast<int>(m_aLocationID.size()));
    for (int i = 0; i < list->count(); ++i) {
        const CWinContents& row = *list->getContentsFromIndex(i);
        if (CWinCtrlBase* picture = row.find(TEXTURE_Location)) picture->setPartId(m_aLocationID[i]);
        row.setCtrlCaption(TEXT_Location, CMessage::name->text(m_aLocationID[i]));
    }
}

void CWinWarpGate::onClick(CWinCtrlBase& cCtrl) {
    if (cCtrl.id() == BUTTON_OK) close(CLOSED_WITHOUT_WARP);
    if (cCtrl.id() != FRAME_Location) return;
    const int row = find(LISTBOX_Location)->getContentsIndex(&cCtrl);
    const std::string question = CMessage::window->text(MSG_CONFIRM_GATE, CMessage::name->text(m_aLocationID[row]));
    // The row travels as the box's id, which lets dlMessageBox find the chosen place again.
    CMessageBox::create(question, CMessageBox::e_Type::OkCancel, row,
                        CMessageBox::bind(this, &CWinWarpGate::dlMessageBox));
}

bool CWinWarpGate::dlMessageBox(e_MessageBoxKind eKind, int row) {
    if (eKind != e_MessageBoxKind::Ok) return true;
    if (m_cWarp) {
        // The place id holds the target: 255.52.185 gives warp type 52 and number 185.
        m_cWarp->setWarp(GATE_WARP_TYPE, MulId(m_aLocationID[row]).Lower());
        m_cWarp->warp();
    }
    close(CLOSED_BY_WARP);
    return true;
}

bool CWinWarpGate::onClose(int iCloseInfo) {
    // Closing without a warp sets the stopped gate going again. After a warp it stays stopped, as
    // it has just been sent on its way.
    if (iCloseInfo == CLOSED_WITHOUT_WARP && m_cWarp) m_cWarp->restart();
    return true;
}

}  // namespace brisel
