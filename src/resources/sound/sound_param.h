#pragma once

#include <vector>

#include "core/records/record.h"

namespace brisel {

/// How one sound effect plays.
struct t_SoundParam : Record<t_SoundParam> {
    MulId m_id;
    MulId m_mClip;  ///< the identifier that the clip's name spells
    uint8_t m_volume = 0;
    uint8_t m_priority = 0;
    uint8_t m_group = 0;
    uint8_t m_maxPolyphony = 0;  ///< how many voices of the group may sound at once
    float m_minDistance = 0.0f;  ///< negative for the default, like `m_maxDistance`
    float m_maxDistance = 0.0f;

    void fields(CFieldIo& io);
};

/// The table of a sound package.
struct t_SoundParamHeader : Record<t_SoundParamHeader> {
    static constexpr uint32_t MAGIC_NO = 0xFEED1000;

    uint32_t m_magicNo = MAGIC_NO;
    std::vector<t_SoundParam> m_aSoundParam;

    void fields(CFieldIo& io);
};

}  // namespace brisel
