/*
 * Lists quests for a giver or for the menu, and opens the one that is clicked. Each update fetches
 * the quests again, sizes the list box to match and fills the rows, so row i stands for
 * m_quests[i]; the click handler relies on that pairing.
 */
#include "screens/quest/win_quest_list.h"

#include <algorithm>

#include "story/quest_mgr.h"

namespace brisel {
namespace {

void showQuestRow(const CQuest& quest, const CWinContents& row) {
    row.setCtrlCaption(CWinQuestList::TEXT_Title, quest.title());
    CWinCtrlBase* badge = row.find(CWinQuestList::TEXTURE_Badge);
    if (!badge) return;
    const e_QuestState state = quest.state();
    // Only Cleared and New carry a badge; in other states it is hidden and its part is left as it
    // was.
    badge->setHide(state != e_QuestState::Cleared && state != e_QuestState::New);
    if (!badge->hide()) badge->setPartId(FiveCC::Id(state == e_QuestState::Cleared ? "Clear" : "New"));
}

}  // namespace

CWinQuestList* CWinQuestList::create(uint32_t mNpc) {
    CWinQuestList* window = CWinQuestListBase::create();
    if (window) window->initialize(mNpc);
    return window;
}

void CWinQuestList::initialize(uint32_t mNpc) {
    m_mNpc = mNpc;
    m_lbQuest = find(LISTBOX_Questlist);
    setCtrlHide(BUTTON_Close, isMenu());
    setPriorityStyle(e_WinStyle::NORMAL);
}

void CWinQuestList::onUpdate() {
    const CQuestMgr* quests = CQuestMgr::Instance();
    // The list box may be absent from the layout, and then no row exists to be filled or clicked.
    if (!quests || !m_lbQuest) return;
    if (isMenu()) {
        m_quests = quests->acceptedQuests();
    } else {
        collectOffers(*quests);
    }

    m_lbQuest->resize(static_cast<int>(m_quests.size()));
    for (int i = 0; i < m_lbQuest->count(); ++i) showQuestRow(*m_quests[i], *m_lbQuest->getContentsFromIndex(i));
}

/// Refills the rows in place while the giver offers as many quests as before.
void CWinQuestList::collectOffers(const CQuestMgr& quests) {
    const std::vector<CQuest*> acceptable = quests.acceptableQuests();
    const auto isOwn = [this](const CQuest* quest) { return quest->ownerId() == m_mNpc; };
    const auto offers = static_cast<size_t>(std::ranges::count_if(acceptable, isOwn));
    // copy_if writes through begin() and can't grow the vector, so the size must be exact first.
    // With 8 acceptable quests of which 3 are this giver's, the vector gets 3 slots and the same
    // test fills exactly those.
    if (m_quests.size() != offers) m_quests = std::vector<CQuest*>(offers);
    std::ranges::copy_if(acceptable, m_quests.begin(), isOwn);
}

void CWinQuestList::onClick(CWinCtrlBase& cCtrl) {
    if (cCtrl.id() == FRAME_Quest) m_quests[m_lbQuest->getContentsIndex(&cCtrl)]->open(this);
    if (cCtrl.id() == BUTTON_Close) close(0);
}

}  // namespace brisel
