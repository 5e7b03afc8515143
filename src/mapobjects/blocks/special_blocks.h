#pragma once

#include "core/maths/angle.h"
#include "mapobjects/blocks/movable_block.h"
#include "mapobjects/switches/have_object_id.h"
#include "mapobjects/tint.h"

namespace brisel {

/// A block that cannot be pulled out of a corner, and so can be reset. A reset leaves its saved cell as it is.
class CPushOnlyBlock : public CMovableBlock {
public:
    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;
    void reset() override { setPosition(m_posInit); }

private:
    bool canBePulled() const override { return false; }

    Vec3 m_posInit;
};

/// Parameters: template, save slot, flags that hold it at its start.
class CMovableHeavyBlock final : public CPushOnlyBlock {
public:
    void tick() override;
};

/// Glows and sets a flag while it stands on a goal floor. Parameters: template, save slot, the flag.
class CMovableSoukoBlock final : public CPushOnlyBlock {
public:
    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;
    void readValues(const engine::Values& values) override;
    void tick() override;

private:
    Tint m_tint;
    int m_angAnim = Angle::PI;
    Color m_colOn = engine::toColor({128, 128, 255, 255});
    Color m_colOff = engine::toColor({90, 90, 90, 255});
};

/// The block that belongs on the switch of its colour. Parameters: template, save slot, the colour.
class CMovableTheBlock final : public CMovableBlock, public IHaveObjectId {
public:
    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;
    uint16_t objectId() const override { return m_idObject; }

private:
    uint16_t m_idObject = 0;
};

}  // namespace brisel
