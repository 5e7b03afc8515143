#pragma once

#include "core/records/mul_id.h"

namespace brisel {

/// Music that the code asks for.
struct c_BGM {
    static constexpr MulId Title{51, 0, 0};
    static constexpr MulId Ending{51, 0, 10};
    static constexpr MulId RareTreasure{51, 1, 0};
    static constexpr MulId DropTreasure{51, 1, 10};
};

/// Sounds that the code asks for, as identifiers of the effect manager's table.
struct c_SE {
    static constexpr MulId DoorOpen{53, 200, 10};
    static constexpr MulId DoorClose{53, 200, 20};
    static constexpr MulId SwitchOn{53, 200, 100};
    static constexpr MulId Drag{53, 200, 200};
    static constexpr MulId TreasureOpen{53, 200, 300};
    static constexpr MulId GoldDrop{53, 200, 400};
    static constexpr MulId HeartDrop{53, 200, 410};
    static constexpr MulId ItemDrop{53, 200, 420};
    static constexpr MulId FindOut{53, 200, 430};
    static constexpr MulId Warp{53, 200, 440};
    static constexpr MulId TrapSwing{53, 200, 500};
    static constexpr MulId TrapRotate{53, 200, 510};
    static constexpr MulId TrapWeight{53, 200, 520};
    static constexpr MulId Fall{53, 0, 540};
    static constexpr MulId Landing{53, 0, 560};
};

/// The window system's sound package and two of its sounds.
struct c_WindowSE {
    static constexpr MulId Package{52, 0, 0};
    static constexpr MulId Click{52, 0, 20};
    static constexpr MulId Scroll{52, 0, 110};
};

}  // namespace brisel
