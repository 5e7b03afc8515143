#pragma once

#include "core/prelude.h"
#include "ui/message_box_receiver.h"

namespace brisel {

/// Captures the screen, hands the picture to the device's share sheet and confirms that with a message box.
class CShareController : public Component {
public:
    /// False when a share is already running.
    bool Share();
    bool isShare() const { return m_isShare; }
    /// Takes the confirmation box's answer, whatever it is.
    bool waitOK(e_MessageBoxKind eKind, int iMsgBoxId);

private:
    Routine shareRoutine();

    bool m_isShare = false;
    bool m_waitMB = false;
};

}  // namespace brisel
