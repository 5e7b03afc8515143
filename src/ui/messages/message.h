#pragma once

#include "core/records/five_cc.h"
#include "ui/messages/message_data_sheet_mgr.h"

namespace brisel {

class CWinCtrlBase;

/// The game's message sheets by name. One that no file has supplied is empty.
class CMessage : public CMessageDataSheetMgr {
    static CMessageDataSheet s_empty;

public:
    static inline CMessageDataSheet* window = &s_empty;
    static inline CMessageDataSheet* quest = &s_empty;
    static inline CMessageDataSheet* floor = &s_empty;
    static inline CMessageDataSheet* item = &s_empty;
    static inline CMessageDataSheet* magiceffect = &s_empty;
    static inline CMessageDataSheet* skill = &s_empty;
    static inline CMessageDataSheet* system = &s_empty;
    static inline CMessageDataSheet* tutorial = &s_empty;
    static inline CMessageDataSheet* eventscene = &s_empty;
    static inline CMessageDataSheet* npc = &s_empty;
    static inline CMessageDataSheet* reward = &s_empty;
    static inline CMessageDataSheet* name = &s_empty;

    struct Binding {
        FiveCC type;
        CMessageDataSheet** sheet;
    };
    /// Every sheet that a language must supply.
    static std::span<const Binding> sheets();

    ~CMessage() override;
    using CMessageDataSheetMgr::initialize;
    bool initialize() override;

    template <class... Args>
    static std::string format(std::string_view val, const Args&... args) {
        return formatMessage(val, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
    }
    /// "A, B, C", "A, B or C" and "A, B and C"; nothing for an empty list.
    static std::optional<std::string> enumrate(std::span<const FormatArg> args);
    static std::optional<std::string> enumrateOr(std::span<const FormatArg> args);
    static std::optional<std::string> enumrateAnd(std::span<const FormatArg> args);

    /// Colours a caption red for a value that falls, and blue for one that rises.
    static void setStatusColor(CWinCtrlBase& ctrl, float fSrcValue, float fDstValue);
    /// Rich text such as "4/5", whose first number turns yellow when full and red beyond.
    static std::string capacitynum(int value, int capacity);
};

}  // namespace brisel
