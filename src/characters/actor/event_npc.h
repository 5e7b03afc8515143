#pragma once

#include "characters/actor/char.h"

namespace brisel {

/// A person of an event scene, who only ever does what the scene says.
class CEventNpc : public CChar {
public:
    CEventNpc(CTaskMgr& mgr, CCharShape* shape) : CChar(mgr, e_ObjectType::Event, shape) {}

    void update() override { updateForEvent(); }
    void lateUpdate() override { lateUpdateForEvent(); }
};

}  // namespace brisel
