#pragma once

#include <string>
#include <vector>

#include "core/records/record.h"

namespace brisel {

struct t_MessageArg : Record<t_MessageArg> {
    int8_t m_eType = 0;
    int32_t m_value = 0;

    void fields(auto& io) {
        io.value("m_eType", m_eType);
        io.value("m_value", m_value);
    }
};

/// A message of a sheet, with what fills its gaps.
struct t_Message : Record<t_Message> {
    uint32_t m_mSheetId = 0;
    uint32_t m_mId = 0;
    std::vector<t_MessageArg> m_aArg;
    std::vector<std::string> m_aString;

    void fields(auto& io) {
        io.value("m_mSheetId", m_mSheetId);
        io.value("m_mId", m_mId);
        io.list("m_aArg", m_aArg, COUNT_8);
        io.listOf("m_aString", m_aString, COUNT_8, [&](std::string& text) { io.string(CFieldIo::ELEMENT, text, 255); });
    }
};

/// A chat message, as a game server would send it through `CTcpClientMgr`.
struct GmsvMessage : Record<GmsvMessage> {
    int8_t m_eChatMode = 0;
    t_Message m_tMessage;

    void fields(auto& io) {
        io.value("m_eChatMode", m_eChatMode);
        io.value("m_tMessage", m_tMessage);
    }
};

}  // namespace brisel
