/*
 * Sorts story entries by occasion and map, and on an occasion fires the first one whose partner
 * and flags fit. Entries come in through `load`; `onEnterMap`, `onTalk` and `onWipeout` end in
 * `execute`, which starts the entry's callback and then sets its flag, so that one entry can open
 * the way for another. Beside this runs the active quest, chosen on entering a map and cleared by
 * a wipeout or by flags.
 */
#include "story/story_mgr.h"

#include "core/save/own_data.h"
#include "core/system/main_system.h"
#include "map/map.h"
#include "resources/packages/asset_bundle.h"
#include "screens/quest/win_quest_clear.h"
#include "screens/quest/win_quest_start.h"
#include "story/quest_mgr.h"
#include "story/tutorial/tutorial_mgr.h"

namespace brisel {
namespace {

uint32_t currentMapId() {
    return CMap::Instance() ? CMap::Instance()->id() : MulId::zero;
}

/// False for a callback that this version does not know.
bool runCallback(const t_Story& story) {
    // There is no default: a value outside the enum reaches the false below, and `execute` tries
    // the next entry. `None` counts as run, so such an entry can fire just to set its flag.
    switch (story.m_eCallback) {
    case e_StoryCallback::None: return true;
    case e_StoryCallback::EventScene: return CStoryMgr::startEventScene(story);
    case e_StoryCallback::Tutorial: return CStoryMgr::tutorial(story);
    }
    return false;
}

}  // namespace

CStoryMgr::CStoryMgr() {
    if (m_instance) log::info("rebuild story mgr");
    m_instance = this;
}

CStoryMgr::~CStoryMgr() {
    CStoryMgr::release();
}

void CStoryMgr::release() {
    // A manager that a newer one has replaced must not unhook it when it is destroyed.
    if (m_instance == this) m_instance = nullptr;
    m_dcMapCreate.clear();
    m_dcTalk.clear();
    m_dcWipeout.clear();
}

bool CStoryMgr::initialize(const std::vector<CAssetBundle*>& aAB) {
    for (const CSerializableScript& file : aAB.front()->scripts("this object is not CSrializableScript."))
        load(file.m_buffer);
    return true;
}

bool CStoryMgr::load(std::span<const uint8_t> buffer) {
    t_Storys table;
    const bool isWhole = table.read(buffer);
    // The order of the file is kept within a map, and decides which of several fitting entries
    // fires.
    for (const t_Story& story : table.m_aStory) {
        switch (story.m_eType) {
        case e_StoryType::EnterMap: m_dcMapCreate[story.m_mWhere].push_back(story); break;
        case e_StoryType::onTalk: m_dcTalk[story.m_mWhere].push_back(story); break;
        case e_StoryType::onWipeout: m_dcWipeout[story.m_mWhere].push_back(story); break;
        default: log::error("story type is illegal:{}", static_cast<int>(story.m_eType));
        }
    }
    return isWhole;
}

bool CStoryMgr::onEnterMap(uint32_t mMap) {
    if (COwnData* own = COwnData::Instance()) own->setMapFlag(mMap, true);
    // Must come before `execute`, which checks the active quest's flags: a quest whose flags
    // already hold is cleared on arrival. `activeQuest` compares with the current map, so that map
    // must already be `mMap`.
    chooseActiveQuest(mMap);
    return execute(m_dcMapCreate, mMap, 0);
}

bool CStoryMgr::onTalk(uint32_t mId) {
    return execute(m_dcTalk, currentMapId(), mId);
}

bool CStoryMgr::onWipeout() {
    if (const CQuest* quest = activeQuest(); quest && quest->condition() == e_QuestClearCondition::Wipe)
        clearActiveQuest();
    return execute(m_dcWipeout, currentMapId(), 0);
}

bool CStoryMgr::onSetFlag() {
    const CQuest* quest = activeQuest();
    const COwnData* own = COwnData::Instance();
    if (!quest || quest->condition() != e_QuestClearCondition::Flag || !own || !own->checkFlags(m_params)) return false;
    clearActiveQuest();
    return true;
}

CQuest* CStoryMgr::activeQuest() {
    if (m_activeQuest && m_activeQuest->mapId() != currentMapId()) m_activeQuest = nullptr;
    return m_activeQuest;
}

bool CStoryMgr::startEventScene(const t_Story& story) {
    if (CMainSystem* system = CMainSystem::Instance()) system->startEventScene(story.m_mEvent);
    return true;
}

bool CStoryMgr::tutorial(const t_Story& story) {
    if (CTutorialMgr* tutorials = CTutorialMgr::Instance())
        tutorials->beginNumber(static_cast<int>(story.m_mEvent.m_value));
    return true;
}

bool CStoryMgr::execute(const StoriesByMap& stories, uint32_t where, uint32_t id) {
    if (const CMainSystem* system = CMainSystem::Instance(); system && system->isEventLoad()) return false;
    if (id == 0) onSetFlag();
    const auto here = stories.find(where);
    COwnData* own = COwnData::Instance();
    if (here == stories.end() || !own) return false;
    for (const t_Story& story : here->second) {
        // With an entry for partner 7 followed by one for 0, a talk to 5 passes over the first and
        // may fire the second; a talk to 7 tries the first one first.
        const bool isForPartner = story.m_mId == 0 || story.m_mId == id;
        if (!isForPartner || !own->checkFlags(story.m_flags) || !runCallback(story)) continue;
        own->setFlag(story.m_setflag);
        own->calcTreasureLevel(true);
        return true;
    }
    return false;
}

void CStoryMgr::chooseActiveQuest(uint32_t mMap) {
    m_activeQuest = nullptr;
    if (!CQuestMgr::Instance()) return;
    for (CQuest* quest : CQuestMgr::Instance()->acceptedQuests()) {
        if (quest->mapId() != mMap) continue;
        const e_QuestClearCondition condition = quest->condition();
        if (condition == e_QuestClearCondition::Wipe || condition == e_QuestClearCondition::Defence) {
            CWinQuestStart::create(*quest);
            m_activeQuest = quest;
            return;
        }
        // A flag quest is provisional: the search goes on, and a later wipe or defence quest on
        // this map replaces it, as does a later flag quest, which brings its own flags.
        if (condition == e_QuestClearCondition::Flag) {
            m_activeQuest = quest;
            m_params.assign(quest->conditionparams().begin(), quest->conditionparams().end());
        }
    }
}

void CStoryMgr::clearActiveQuest() {
    // Needs an active quest, which both callers have checked.
    CWinQuestClear::create(*std::exchange(m_activeQuest, nullptr));
}

}  // namespace brisel
