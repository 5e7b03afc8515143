#pragma once

#include "layouts/win_quest_clear_base.h"
#include "screens/quest/quest_banner.h"

namespace brisel {

class CQuest;

/// Announces a cleared quest and hands its reward out. The field stops while it is up.
class CWinQuestClear : public CWinQuestClearBase {
public:
    static CWinQuestClear* create(CQuest& quest);

    bool onRender(CWinCtrlCanvas& canvas, const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh, WinColor rtcolor,
                  const ClipRect* cr) override;
    bool onClose(int iCloseInfo) override;
    void onClick(CWinCtrlBase& cCtrl) override;

private:
    bool initialize(CQuest& quest);

    std::optional<CCanvasAnimation> m_animation;
    CQuestFieldHold m_fieldHold;
};

}  // namespace brisel
