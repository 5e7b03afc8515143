/*
 * Loads the quest records and sorts them into those on offer and those under way, which the list
 * windows show. Both lists hold pointers into the deque, which stay valid as load appends more
 * quests. Opening a list window runs update first, so that it starts from the current flags.
 */
#include "story/quest_mgr.h"

#include "resources/packages/asset_bundle.h"
#include "screens/quest/win_quest_list.h"

namespace brisel {
namespace {

bool isOffered(const CQuest& quest) {
    const e_QuestState state = quest.state();
    if (state == e_QuestState::Cleared) return quest.type() != e_QuestType::Story;
    return state == e_QuestState::New || state == e_QuestState::Accepted;
}

}  // namespace

CQuestMgr::CQuestMgr() {
    if (m_instance) log::info("rebuild quest mgr");
    m_instance = this;
}

CQuestMgr::~CQuestMgr() {
    CQuestMgr::release();
}

void CQuestMgr::release() {
    // A later manager may have taken the place already, and it must not be unregistered by the end
    // of an older one.
    if (m_instance == this) m_instance = nullptr;
}

bool CQuestMgr::initialize(const std::vector<CAssetBundle*>& aAB) {
    // Reads the first bundle alone, so the list must not be empty. A damaged file does not change
    // the answer.
    for (const CSerializableScript& file : aAB.front()->scripts("this object is not CSrializableScript."))
        load(file.m_buffer);
    return true;
}

bool CQuestMgr::load(std::span<const uint8_t> buffer) {
    t_Quests table;
    const bool isWhole = table.read(buffer);
    for (const t_Quest& quest : table.m_aQuest) m_aQuest.emplace_back(quest);
    return isWhole;
}

void CQuestMgr::update() {
    m_aAcceptableQuest.clear();
    m_aAcceptedQuest.clear();
    for (CQuest& quest : m_aQuest) {
        // Done before the sorting, so that a quest whose flags now hold is listed in this same
        // pass.
        if (quest.state() == e_QuestState::None) quest.update();
        // Tested first, which keeps a quest from standing in both lists.
        if (quest.isDoing()) {
            m_aAcceptedQuest.push_back(&quest);
        } else if (isOffered(quest)) {
            m_aAcceptableQuest.push_back(&quest);
        }
    }
}

void CQuestMgr::openQuestlistAtGuild(uint32_t mWho) {
    update();
    CWinQuestList::create(mWho);
}

CWinQuestList* CQuestMgr::openQuestlistAtMenu() {
    update();
    return CWinQuestList::create(0);
}

}  // namespace brisel
