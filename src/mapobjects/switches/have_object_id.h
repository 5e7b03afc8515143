#pragma once

#include <cstdint>

namespace brisel {

/// An object that a switch can tell from others of its kind.
class IHaveObjectId {
public:
    virtual uint16_t objectId() const = 0;

protected:
    virtual ~IHaveObjectId() = default;
};

}  // namespace brisel
