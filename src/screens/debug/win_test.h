/*
 * Declares a window that overrides its layout's event handlers for trying out controls: creation
 * prepares the sample rows, and the handlers after it report to the log.
 */
#pragma once

#include "layouts/win_test_base.h"

namespace brisel {

/// One control of every kind; it logs each event that it receives.
class CWinTest : public CWinTestBase {
public:
    void onCreate() override;
    void onClick(CWinCtrlBase& cCtrl) override;
    // This overload is for a click on a run of rich text and also reports the run's command.
    void onClick(CWinCtrlBase& cCtrl, CRichTextOne& cRun) override;
    void onHold(CWinCtrlBase& cCtrl) override;
    void onClickEnter(CWinCtrlBase& cCtrl) override;
    void onBeginDrag(CWinCtrlBase& cCtrl, Vec2 pos) override;
    void onDrag(CWinCtrlBase& cCtrl, Vec2 pos, Vec2 velocity) override;
    bool onDragRender(CWinCtrlBase& cCtrl, Node& managerNode) override;
    void onDrop(CWinCtrlBase& cCtrl, CWindowBase& cDragWindow, CWinCtrlBase& cDragCtrl) override;
    void onDropGround(CWinCtrlBase& cCtrl) override;
};

}  // namespace brisel
