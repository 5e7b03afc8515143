/*
 * Answers a passage's calls as a door that is never locked and has nothing to move.
 */
#pragma once

#include "mapobjects/doors/door_interface.h"
#include "mapobjects/map_object_base.h"

namespace brisel {

/// Stands in a passage that has no door.
class CDoorAlways final : public CMapObjectBase, public IDoor {
public:
    bool initialize(uint32_t, uint8_t, int, ObjectParams) override { return true; }
    bool initialize(int, uint8_t, int, ObjectParams) override { return true; }
    void open() override {}
    void close() override {}
    void setDoorState(bool) override {}
    // With this answer CChangeAreaBlock calls open() on every tick, which is why that must stay
    // harmless.
    bool isLocked() const override { return false; }
    void setEventSceneOpen(bool) override {}
};

}  // namespace brisel
