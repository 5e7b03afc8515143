#pragma once

#include "layouts/win_map_base.h"

namespace brisel {

/// The pause menu's map of where the player is.
class CWinMap : public CWinMapBase {
public:
    /// Null without a player or a map.
    static CWinMap* create();

    void onUpdate() override;
};

}  // namespace brisel
