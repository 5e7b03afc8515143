/*
 * Enters the concrete map object classes into the engine's component registry, each under a string
 * that spells its class name. It holds no state of its own: one function makes one call per class,
 * and the lists follow the folders of the includes. The includes are needed because each call
 * takes the class itself as template argument. Shared bases such as CDoor and COpenCloseObject
 * have no entry here, only classes that can be placed as they are.
 */
#include "mapobjects/components.h"

#include "mapobjects/blocks/special_blocks.h"
#include "mapobjects/chests/reward_treasure.h"
#include "mapobjects/chests/treasure_for_drop.h"
#include "mapobjects/doors/door_always.h"
#include "mapobjects/doors/locks.h"
#include "mapobjects/floors/bridges.h"
#include "mapobjects/floors/move_floor.h"
#include "mapobjects/floors/moving_walk.h"
#include "mapobjects/props/altar.h"
#include "mapobjects/props/anchor.h"
#include "mapobjects/props/obj_flag_and_message.h"
#include "mapobjects/props/simple_objects.h"
#include "mapobjects/props/tool_targets.h"
#include "mapobjects/switches/color_sign.h"
#include "mapobjects/switches/floor_switch.h"
#include "mapobjects/switches/hitable_switch.h"
#include "mapobjects/traps/traps.h"
#include "mapobjects/warps/warp_event_pos.h"
#include "mapobjects/warps/warp_flag_and_message.h"
#include "mapobjects/warps/warp_gate.h"

namespace brisel {

// A new map object needs its include above and a line here. The compiler checks the template
// argument but not the string, so renaming a class leaves the old string in place without any
// error.
void registerMapObjectComponents() {
    using engine::registerComponent;

    // CDoorAlways is listed with the real doors because a passage without a door still gets an
    // IDoor to drive.
    registerComponent<CDoorAlways>("CDoorAlways");
    registerComponent<CDoorBossKey>("CDoorBossKey");
    // Registered in its own right although it is also the base of CDoorForFlagAndEvent; an entry
    // covers just the class it names, so the derived door has its own.
    registerComponent<CDoorForFlag>("CDoorForFlag");
    registerComponent<CDoorForFlagAndEvent>("CDoorForFlagAndEvent");
    registerComponent<CDoorLockedKey>("CDoorLockedKey");
    registerComponent<CDoorTime>("CDoorTime");
    registerComponent<CDoorWipe>("CDoorWipe");

    registerComponent<CTreasure>("CTreasure");
    registerComponent<CRewardTreasure>("CRewardTreasure");
    registerComponent<CTreasure4Drop>("CTreasure4Drop");

    registerComponent<CWarp>("CWarp");
    registerComponent<CWarpEventPos>("CWarpEventPos");
    registerComponent<CWarpFlagAndMessage>("CWarpFlagAndMessage");
    registerComponent<CWarpGate>("CWarpGate");

    registerComponent<CSwitch>("CSwitch");
    registerComponent<CSwitchOnAObject>("CSwitchOnAObject");
    registerComponent<CSwitchOnTheBlock>("CSwitchOnTheBlock");
    registerComponent<CColorSwitch>("CColorSwitch");
    registerComponent<CColorSign>("CColorSign");
    registerComponent<CHitableSwitch>("CHitableSwitch");
    registerComponent<CHitableSwitchTime>("CHitableSwitchTime");
    registerComponent<CResetSwitch>("CResetSwitch");

    registerComponent<CMovableBlock>("CMovableBlock");
    registerComponent<CMovableHeavyBlock>("CMovableHeavyBlock");
    registerComponent<CMovableSoukoBlock>("CMovableSoukoBlock");
    registerComponent<CMovableTheBlock>("CMovableTheBlock");

    registerComponent<CBlock>("CBlock");
    registerComponent<CBlockColor>("CBlockColor");
    registerComponent<CBridge>("CBridge");
    // Likewise both a usable bridge and the base of the next entry, which replaces its parameters
    // and its raised height.
    registerComponent<CFloatBridge>("CFloatBridge");
    registerComponent<CZuvavozurFloatBridge>("CZuvavozurFloatBridge");
    registerComponent<CSinkBridge>("CSinkBridge");
    registerComponent<CMoveFloor>("CMoveFloor");
    registerComponent<CMovingWalk>("CMovingWalk");

    registerComponent<CTrapRotate>("CTrapRotate");
    registerComponent<CTrapSwing>("CTrapSwing");

    registerComponent<CBreakable>("CBreakable");
    registerComponent<CBlockHammer>("CBlockHammer");
    registerComponent<CBurnable>("CBurnable");
    registerComponent<CCandleStick>("CCandleStick");
    registerComponent<CAnchor>("CAnchor");
    registerComponent<CAltar>("CAltar");
    registerComponent<CObjFlagAndMessage>("CObjFlagAndMessage");
    registerComponent<CObjRotate>("CObjRotate");
    registerComponent<CEnterableObject>("CEnterableObject");
    registerComponent<CCollideObject>("CCollideObject");
    registerComponent<CCollideObjectStop>("CCollideObjectStop");
}

}  // namespace brisel
