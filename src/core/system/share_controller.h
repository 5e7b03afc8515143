#pragma once

#include "core/prelude.h"

namespace brisel {

/// Captures the screen, hands the picture to the device's share sheet and confirms that with a message box.
class CShareController : public Component {
public:
    /// False when a share is already running.
    bool Share();
    bool isShare() const { return m_isShare; }

private:
    Routine shareRoutine();

    bool m_isShare = false;
    bool m_waitMB = false;
};

}  // namespace brisel
