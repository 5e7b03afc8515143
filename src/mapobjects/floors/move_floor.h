#pragma once

#include "core/maths/grid.h"
#include "mapobjects/floors/open_close_object.h"

namespace brisel {

/// A floor that shuttles over lower ground and carries characters.
/// Parameters: template, its level plus 2, sixteenths of a cell per second, flags that start it.
class CMoveFloor final : public COpenCloseObject {
public:
    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;
    void enter(IObject& obj, Vec3 power) override;
    void tick() override;

private:
    int firstFlagParam() const override { return 3; }
    bool canGlideInto(Grid g) const;

    Vec3 m_vector;
    Vec3 m_delta;  ///< of the last frame
    Grid m_gPos;   ///< the cell that its front edge is in
};

}  // namespace brisel
