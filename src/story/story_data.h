#pragma once

#include "core/records/record.h"

namespace brisel {

/// The occasion on which a story entry is tried.
enum class e_StoryType : uint8_t { EnterMap, onTalk, onWipeout };
BRISEL_ENUM_NAMES(e_StoryType, EnterMap, onTalk, onWipeout);

/// What a story entry starts.
enum class e_StoryCallback : uint8_t { None, EventScene, Tutorial };
BRISEL_ENUM_NAMES(e_StoryCallback, None, EventScene, Tutorial);

/// One step of the plot: when, where and under which flags it happens, and what it starts.
struct t_Story : Record<t_Story> {
    e_StoryType m_eType = e_StoryType::EnterMap;
    e_StoryCallback m_eCallback = e_StoryCallback::None;
    MulId m_mWhere;  ///< in a dungeon the lower part is the area
    MulId m_mId;     ///< the partner of a talk; 0 for anyone
    std::vector<uint16_t> m_flags;
    uint16_t m_setflag = 0;  ///< `t_Flag::None` sets nothing
    MulId m_mEvent;          ///< the scene, or the number of the tutorial

    void fields(auto& io) {
        io.value("m_eType", m_eType);
        io.value("m_eCallback", m_eCallback);
        io.value("m_mWhere", m_mWhere);
        io.value("m_mId", m_mId);
        io.list("m_flags", m_flags, COUNT_8);
        io.value("m_setflag", m_setflag);
        io.value("m_mEvent", m_mEvent);
    }
};

/// A file of the story package.
struct t_Storys : Record<t_Storys> {
    std::vector<t_Story> m_aStory;

    void fields(auto& io) { io.list("m_aStory", m_aStory, COUNT_16); }
};

}  // namespace brisel
