/*
 * Defines each layer twice under the same name: as a number in `e_LayerId` and as a single-bit
 * mask in `e_Layer`. The masks are computed from the numbers, so a changed number carries over,
 * but a new layer needs an entry in the enumeration, the name list and the masks.
 */
#pragma once

#include <cstdint>

#include "core/records/enum_names.h"

namespace brisel {

/// The layers that the game's nodes are on. The members convert to the plain numbers that the engine takes.
struct e_LayerIdScope {
    // A plain enumeration converts to int without a cast, and the struct around it keeps short
    // names such as `Default` and `BG` out of the namespace.
    enum Id : int {
        Default = 0,
        Water = 4,
        Player = 8,
        NpcSheer = 9,
        NpcNoSheer = 10,
        Ground = 16,
        Object = 17,
        EnterableObject = 18,
        GroundCollision = 19,
        Effect = 22,
        RenderIcon = 23,
        Window = 24,
        BG = 25,
        Fade = 26,
        SystemWindow = 27,
        ProgressBar = 28,
        ItemInspection = 29,
        EquipSet = 30,
        // 31 is the highest number that still has a bit in a 32-bit mask.
        Status = 31,
    };
};
using e_LayerId = e_LayerIdScope::Id;
BRISEL_ENUM_NAMES(e_LayerIdScope::Id, Default, Water, Player, NpcSheer, NpcNoSheer, Ground, Object, EnterableObject,
                  GroundCollision, Effect, RenderIcon, Window, BG, Fade, SystemWindow, ProgressBar, ItemInspection,
                  EquipSet, Status);

/// The mask of each layer, to be combined with `|`.
struct e_Layer {
    // `Player | Ground`, for example, is bit 8 with bit 16: 0x100 | 0x10000 = 0x10100.
    static constexpr uint32_t Default = 1u << e_LayerId::Default;
    static constexpr uint32_t Water = 1u << e_LayerId::Water;
    static constexpr uint32_t Player = 1u << e_LayerId::Player;
    static constexpr uint32_t NpcSheer = 1u << e_LayerId::NpcSheer;
    static constexpr uint32_t NpcNoSheer = 1u << e_LayerId::NpcNoSheer;
    static constexpr uint32_t Ground = 1u << e_LayerId::Ground;
    static constexpr uint32_t Object = 1u << e_LayerId::Object;
    static constexpr uint32_t EnterableObject = 1u << e_LayerId::EnterableObject;
    static constexpr uint32_t GroundCollision = 1u << e_LayerId::GroundCollision;
    static constexpr uint32_t Effect = 1u << e_LayerId::Effect;
    static constexpr uint32_t RenderIcon = 1u << e_LayerId::RenderIcon;
    static constexpr uint32_t Window = 1u << e_LayerId::Window;
    static constexpr uint32_t BG = 1u << e_LayerId::BG;
    static constexpr uint32_t Fade = 1u << e_LayerId::Fade;
    static constexpr uint32_t SystemWindow = 1u << e_LayerId::SystemWindow;
    static constexpr uint32_t ProgressBar = 1u << e_LayerId::ProgressBar;
    static constexpr uint32_t ItemInspection = 1u << e_LayerId::ItemInspection;
    static constexpr uint32_t EquipSet = 1u << e_LayerId::EquipSet;
    // The unsigned 1 matters most here: bit 31 is the sign bit of a 32-bit int, and the mask is
    // 0x80000000.
    static constexpr uint32_t Status = 1u << e_LayerId::Status;
};

}  // namespace brisel
