#pragma once

#include "layouts/win_target_base.h"

namespace brisel {

class CChar;
class CWinCtrlMeter;

/// The name and hit points of whoever was hit last, or else of the lock-on target.
class CWinTarget : public CWinTargetBase {
public:
    CChar* target() const { return m_target; }
    /// Shows the character for a moment. The player is ignored.
    void setTarget(CChar* target);

    void onCreate() override;
    void onUpdate() override;

private:
    CChar* shownCharacter();

    float m_wait = 0.0f;
    Ref<CChar> m_target;
    Ref<CWinCtrlBase> m_name;
    Ref<CWinCtrlMeter> m_meter;
};

}  // namespace brisel
