#pragma once

#include "layouts/win_quest_start_base.h"
#include "screens/quest/quest_banner.h"

namespace brisel {

class CQuest;

/// Announces a quest when the player enters its place. The field stops while it is up.
class CWinQuestStart : public CWinQuestStartBase {
public:
    static CWinQuestStart* create(CQuest& quest);

    bool onRender(CWinCtrlCanvas& canvas, const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh, WinColor rtcolor,
                  const ClipRect* cr) override;
    void onUpdateCaption(CWinCtrlBase& cCtrl) override;
    bool onClose(int iCloseInfo) override;
    void onClick(CWinCtrlBase& cCtrl) override;

private:
    void initialize(CQuest& quest);

    std::optional<CCanvasAnimation> m_animation;
    CQuestFieldHold m_fieldHold;
};

}  // namespace brisel
