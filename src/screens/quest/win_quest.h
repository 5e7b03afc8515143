#pragma once

#include "layouts/win_quest_base.h"

namespace brisel {

class CQuest;

/// One quest: its text, a map of its place, and the buttons to accept it, give it up and warp to it.
class CWinQuest : public CWinQuestBase {
public:
    /// Null without a player or a map.
    static CWinQuest* create(CQuest& quest, CWindowBase* parent);

    void onUpdate() override;
    void onClick(CWinCtrlBase& cCtrl) override;
    void onOK(int msgBoxWinID) override;

private:
    void askToWarp();
    void warp();

    CQuest* m_quest = nullptr;
};

}  // namespace brisel
