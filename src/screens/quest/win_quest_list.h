#pragma once

#include "layouts/win_quest_list_base.h"

namespace brisel {

class CQuest;
class CQuestMgr;

/// The quests that a giver offers or, as a page of the menu, those that the player has accepted.
class CWinQuestList : public CWinQuestListBase {
public:
    /// `mNpc` is the giver; 0 for the menu.
    static CWinQuestList* create(uint32_t mNpc);

    void onUpdate() override;
    void onClick(CWinCtrlBase& cCtrl) override;

    bool isMenu() const { return m_mNpc == 0; }

private:
    void initialize(uint32_t mNpc);
    void collectOffers(const CQuestMgr& quests);

    std::vector<CQuest*> m_quests;
    Ref<CWinCtrlBase> m_lbQuest;
    uint32_t m_mNpc = 0;
};

}  // namespace brisel
