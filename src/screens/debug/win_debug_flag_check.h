#pragma once

#include "layouts/win_debug_flag_check_base.h"

namespace brisel {

/// Tests and sets flags that are typed in, such as "12, !S3 Q5": "!" negates, and S, G, Q and C name the story,
/// map-object, quest and quest-cleared flags.
class CWinDebugFlagCheck : public CWinDebugFlagCheckBase {
public:
    struct Token {
        std::string text;
        uint16_t flag;
    };

    /// None when any token is malformed.
    static std::optional<std::vector<Token>> parse(std::string_view sFlags);

    void onClickEnter(CWinCtrlBase& cCtrl) override;
};

}  // namespace brisel
