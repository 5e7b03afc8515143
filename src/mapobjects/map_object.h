#pragma once

#include <cstdint>
#include <span>

#include "core/prelude.h"

namespace brisel {

/// How the map builds, wakes and pauses the object of a cell.
class IMapObject {
public:
    /// `mMap` identifies the object's own area. False when the object refuses its parameters, which it copies.
    virtual bool initialize(uint32_t mMap, uint8_t type, int dir, std::span<const uint16_t> param) = 0;
    /// The object's area has become the current one.
    virtual void onActive() = 0;
    virtual Node& gameObject() = 0;
    /// Paused while a window or an event freezes the area.
    virtual bool block() const = 0;
    virtual void setBlock(bool block) = 0;
    virtual Vec3 position() const = 0;
    virtual void setPosition(const Vec3& position) = 0;
    /// A reset switch asks for the starting state.
    virtual void reset() = 0;

protected:
    virtual ~IMapObject() = default;
};

}  // namespace brisel
