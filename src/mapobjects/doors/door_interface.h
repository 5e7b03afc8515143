#pragma once

#include <cstdint>
#include <span>

namespace brisel {

/// How a passage drives the door that stands in it.
class IDoor {
public:
    /// Start the motion, with its sound. They do nothing when the door is in that state already.
    virtual void open() = 0;
    virtual void close() = 0;
    virtual bool initialize(int noArea, uint8_t type, int dir, std::span<const uint16_t> param) = 0;
    /// Jumps to the pose, silently.
    virtual void setDoorState(bool isOpen) = 0;
    virtual bool isLocked() const = 0;
    /// Hands the door over to an event scene for good. The first call jumps to the pose, later ones move the door.
    virtual void setEventSceneOpen(bool isOpen) = 0;

protected:
    virtual ~IDoor() = default;
};

}  // namespace brisel
