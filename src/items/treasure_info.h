#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "items/treasure_kinds.h"

namespace brisel {

class CWinCtrlBase;

/// Ties a treasure kind to its flags, icon, control, model and name.
struct t_TreasureInfo {
    /// A kind whose level is the number of set flags in a range.
    t_TreasureInfo(std::string_view sIcon, e_Treasure eKind, e_TreasureId eBegin, e_TreasureId eEnd);
    /// A kind that is owned or not, by one flag.
    t_TreasureInfo(std::string_view sIcon, e_Treasure eKind, int flag);

    uint32_t mIcon;
    e_Treasure eTreasure;
    e_TreasureId eBeginId;
    e_TreasureId eEndId;  ///< inclusive
    uint32_t mCtrl;
    uint32_t mMesh;
    uint32_t mName;
    int idxFlag = -1;  ///< negative for a range
};

/// The fixed catalogue of permanent finds.
class CTreasureInfo {
public:
    static std::span<const t_TreasureInfo> all();
    /// The kind whose range holds the identifier; else `KeyBoss`, `KeyDungeon`, or `Num` for none.
    static e_Treasure convert(e_TreasureId eId);
    static const t_TreasureInfo* get(e_Treasure eId);
    static const t_TreasureInfo* get(e_TreasureId eId) { return get(convert(eId)); }

    static uint32_t getTreasureIconCtrlId(e_Treasure eTreasure);
    static uint32_t getTreasureNameId(e_Treasure eTreasure);
    static uint32_t getTreasureMeshId(e_Treasure eTreasure);

    /// The description for the level that the player has, or with `ignoreLevel` that of the first level.
    static std::optional<std::string> getTreasureComment(e_Treasure eTreasure, bool ignoreLevel);
    /// Shows the kind's picture, level badge and count on an icon; answers the level.
    static int setTreasureIcon(e_Treasure eTreasure, CWinCtrlBase& icon);
};

}  // namespace brisel
