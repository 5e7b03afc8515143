#pragma once

#include "core/records/record.h"

namespace brisel {

/// The saved form of one running abnormal state.
struct t_AbnormalStateOne : Record<t_AbnormalStateOne> {
    MulId m_mId;
    float m_tmPast = 0.0f;

    void fields(auto& io) {
        io.value("m_mId", m_mId);
        io.value("m_tmPast", m_tmPast);
    }
};

}  // namespace brisel
