#pragma once

#include <unordered_map>

#include "core/system/manager.h"
#include "story/story_data.h"

namespace brisel {

class CQuest;

/// Moves the plot forward: at each occasion the first story entry that matches fires. It also watches over the quest
/// that is being done on the current map.
class CStoryMgr : public IManager {
public:
    static constexpr uint32_t PACKAGE = MulId::Id(0, 4, 5);

    CStoryMgr();
    ~CStoryMgr() override;
    static CStoryMgr* Instance() { return m_instance; }

    bool initialize(const std::vector<CAssetBundle*>& aAB) override;
    void release() override;
    std::vector<uint32_t> getAssetBundleIds() const override { return {PACKAGE}; }

    /// Adds one file; of a damaged one only the records that were read whole, and answers false.
    bool load(std::span<const uint8_t> buffer);

    /// The three occasions; each answers whether an entry fired.
    bool onEnterMap(uint32_t mMap);
    /// `mId` is a town person or a door; 0 says that a talk or the opening of a chest has ended.
    bool onTalk(uint32_t mId);
    bool onWipeout();
    /// Clears the active quest when it asks for flags and they all hold.
    bool onSetFlag();
    /// Null once the player has left the quest's map.
    CQuest* activeQuest();

    static bool startEventScene(const t_Story& story);
    static bool tutorial(const t_Story& story);
    static bool openWall(const t_Story&) { return true; }

private:
    using StoriesByMap = std::unordered_map<uint32_t, std::vector<t_Story>>;

    bool execute(const StoriesByMap& stories, uint32_t where, uint32_t id);
    void chooseActiveQuest(uint32_t mMap);
    void clearActiveQuest();

    static inline CStoryMgr* m_instance = nullptr;

    StoriesByMap m_dcMapCreate;
    StoriesByMap m_dcTalk;
    StoriesByMap m_dcWipeout;
    CQuest* m_activeQuest = nullptr;
    std::vector<uint16_t> m_params;
};

}  // namespace brisel
