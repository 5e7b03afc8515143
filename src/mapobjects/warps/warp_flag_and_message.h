#pragma once

#include "mapobjects/close_talk.h"
#include "mapobjects/warps/warp.h"

namespace brisel {

struct t_NpcTown;

/// A house door that shows a message in place of opening while one of its talks applies. The talks are those of the
/// town record that has the identifier of the map behind the door.
class CWarpFlagAndMessage final : public CWarp {
public:
    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;
    void enter(IObject& obj, Vec3 power) override;
    void tick() override;

private:
    const t_NpcTown* m_tTown = nullptr;
    CloseTalk m_talk{"the talking door", true};
};

}  // namespace brisel
