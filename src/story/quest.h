#pragma once

#include <optional>

#include "core/records/record.h"
#include "core/save/flag.h"

namespace brisel {

class CWindowBase;

/// A `Free` quest is offered again once it is cleared, a `Story` quest is not.
enum class e_QuestType : int8_t { Free, Story };
BRISEL_ENUM_NAMES(e_QuestType, Free, Story);

/// Only `Wipe` and `Flag` quests have a way to be cleared.
enum class e_QuestClearCondition : int8_t { Wipe, Time, Defence, Talk, Flag };
BRISEL_ENUM_NAMES(e_QuestClearCondition, Wipe, Time, Defence, Talk, Flag);

struct t_Quest : Record<t_Quest> {
    uint16_t m_id = 0;
    MulId m_mTitle;  ///< the description is the same message with a middle part of 1
    e_QuestType m_eType = e_QuestType::Free;
    std::vector<uint16_t> m_flags;  ///< must hold before the quest is offered
    uint16_t m_setflag = 0;         ///< set on completion; 0 for none
    MulId m_mWho;
    MulId m_mMap;
    int8_t m_dir = 0;
    MulId m_mReward;
    e_QuestClearCondition m_eCondition = e_QuestClearCondition::Wipe;
    std::vector<uint32_t> m_aParam;  ///< for `Flag`, the flags to bring about

    void fields(auto& io) {
        io.value("m_id", m_id);
        io.value("m_mTitle", m_mTitle);
        io.value("m_eType", m_eType);
        io.list("m_flags", m_flags, COUNT_8);
        io.value("m_setflag", m_setflag);
        io.value("m_mWho", m_mWho);
        io.value("m_mMap", m_mMap);
        io.value("m_dir", m_dir);
        io.value("m_mReward", m_mReward);
        io.value("m_eCondition", m_eCondition);
        io.list("m_aParam", m_aParam, COUNT_8);
    }
};

/// A file of the quest package.
struct t_Quests : Record<t_Quests> {
    std::vector<t_Quest> m_aQuest;

    void fields(auto& io) { io.list("m_aQuest", m_aQuest, COUNT_16); }
};

/// An errand from the guild. Its progress lives in the player's own data.
class CQuest {
public:
    explicit CQuest(const t_Quest& quest) : m_quest(quest) {}

    /// Offers the quest once its flags hold.
    void update();
    void accept();
    void cancel();
    void complete();
    void failed();
    /// Opens the quest's detail window.
    void open(CWindowBase* parent);

    e_QuestState state() const;
    bool isDoing() const;
    const std::string& title() const;
    const std::string& message() const;

    int id() const { return m_quest.m_id; }
    uint32_t mapId() const { return m_quest.m_mMap; }
    uint32_t rewardId() const { return m_quest.m_mReward; }
    uint32_t ownerId() const { return m_quest.m_mWho; }
    int dir() const { return m_quest.m_dir; }
    e_QuestType type() const { return m_quest.m_eType; }
    e_QuestClearCondition condition() const { return m_quest.m_eCondition; }
    const std::vector<uint32_t>& conditionparams() const { return m_quest.m_aParam; }
    uint16_t setflag() const { return m_quest.m_setflag; }

private:
    t_Quest m_quest;
    mutable std::optional<std::string> m_title;
    mutable std::optional<std::string> m_message;
};

}  // namespace brisel
