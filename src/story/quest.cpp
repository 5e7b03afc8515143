/*
 * Moves a quest through its life by writing to the player's data, where a stored state and
 * separate flags for doing and cleared are kept. The object itself holds only the record and
 * cached texts. Accepting, cancelling, completing and failing end by having CQuestMgr sort its
 * lists again, which must follow the writes because the sorting reads them.
 */
#include "story/quest.h"

#include "core/save/own_data.h"
#include "screens/quest/win_quest.h"
#include "story/quest_mgr.h"
#include "ui/messages/message.h"

namespace brisel {
namespace {

constexpr uint32_t DESCRIPTION_MIDDLE = 1;

void rebuildQuestLists() {
    if (CQuestMgr* quests = CQuestMgr::Instance()) quests->update();
}

}  // namespace

// Leaves the lists alone, since CQuestMgr::update calls this while it is building them.
void CQuest::update() {
    COwnData* own = COwnData::Instance();
    if (!own || own->getQuestState(id()) != e_QuestState::None) return;
    if (own->checkFlags(m_quest.m_flags)) own->setQuestState(id(), e_QuestState::New);
}

void CQuest::accept() {
    COwnData* own = COwnData::Instance();
    if (!own) return;
    // Only ever raises the stored state, so one already beyond Accepted is kept when the quest is
    // taken again.
    if (own->getQuestState(id()) < e_QuestState::Accepted) own->setQuestState(id(), e_QuestState::Accepted);
    own->setFlag(t_Flag::Kind_Quest + id());
    rebuildQuestLists();
}

void CQuest::cancel() {
    COwnData* own = COwnData::Instance();
    if (!own) return;
    own->setFlag(t_Flag::Not + t_Flag::Kind_Quest + id());
    rebuildQuestLists();
}

void CQuest::complete() {
    COwnData* own = COwnData::Instance();
    if (!own) return;
    if (setflag() != 0) {
        own->setFlag(setflag());
        own->calcTreasureLevel(true);
    }
    own->setFlag(t_Flag::Kind_QuestCleared + id());
    rebuildQuestLists();
}

void CQuest::failed() {
    rebuildQuestLists();
}

void CQuest::open(CWindowBase* parent) {
    CWinQuest::create(*this, parent);
}

e_QuestState CQuest::state() const {
    const COwnData* own = COwnData::Instance();
    if (!own) return e_QuestState::None;
    // The doing flag outranks the stored state; without it a quest under way would still read as
    // Accepted.
    return isDoing() ? e_QuestState::Doing : own->getQuestState(id());
}

bool CQuest::isDoing() const {
    const COwnData* own = COwnData::Instance();
    return own && own->checkFlag(t_Flag::Kind_Quest + id());
}

const std::string& CQuest::title() const {
    if (!m_title) m_title = CMessage::quest->text(m_quest.m_mTitle);
    return *m_title;
}

const std::string& CQuest::message() const {
    // Looked up once and then kept; being an optional, even an empty text counts as found.
    if (!m_message) {
        MulId description = m_quest.m_mTitle;
        description.setMiddle(DESCRIPTION_MIDDLE);
        m_message = CMessage::quest->text(description);
    }
    return *m_message;
}

}  // namespace brisel
