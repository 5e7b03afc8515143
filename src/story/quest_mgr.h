#pragma once

#include <deque>

#include "core/system/manager.h"
#include "story/quest.h"

namespace brisel {

class CWinQuestList;

/// The quest table and the two lists that the quest windows show. Quests keep their address for the whole run.
class CQuestMgr : public IManager {
public:
    static constexpr uint32_t PACKAGE = MulId::Id(0, 4, 6);

    CQuestMgr();
    ~CQuestMgr() override;
    static CQuestMgr* Instance() { return m_instance; }

    bool initialize(const std::vector<CAssetBundle*>& aAB) override;
    void release() override;
    std::vector<uint32_t> getAssetBundleIds() const override { return {PACKAGE}; }

    /// Adds one file; of a damaged one only the records that were read whole, and answers false.
    bool load(std::span<const uint8_t> buffer);

    /// Offers the quests that have become due and rebuilds both lists.
    void update();
    std::deque<CQuest>& quests() { return m_aQuest; }
    /// Copies, since accepting or completing a quest replaces the lists.
    std::vector<CQuest*> acceptableQuests() const { return m_aAcceptableQuest; }
    std::vector<CQuest*> acceptedQuests() const { return m_aAcceptedQuest; }

    void openQuestlistAtGuild(uint32_t mWho);
    CWinQuestList* openQuestlistAtMenu();

private:
    static inline CQuestMgr* m_instance = nullptr;

    std::deque<CQuest> m_aQuest;
    std::vector<CQuest*> m_aAcceptableQuest;
    std::vector<CQuest*> m_aAcceptedQuest;
};

}  // namespace brisel
