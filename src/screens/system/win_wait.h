#pragma once

#include "layouts/win_wait_base.h"
#include "screens/system/wait_icon.h"

namespace brisel {

/// A turning icon and an optional message, drawn by a camera of its own above the screen's fade.
class CWinWait : public CWinWaitBase {
public:
    static CWinWait* create(std::optional<std::string_view> msg = std::nullopt);
    /// Closes the window when it is open.
    static void destroy();

    void created() override;
    void onCreate() override;
    void onUpdate() override { m_icon.update(); }
    bool onClose(int iCloseInfo) override;
    const std::string& caption() const override;
    void setCaption(std::string_view caption) override;

private:
    Ref<CWinCtrlBase> m_cCaption;
    CWaitIcon m_icon;
    Ref<engine::Camera> m_camera;
};

}  // namespace brisel
