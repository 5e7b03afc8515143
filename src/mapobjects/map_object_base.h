#pragma once

#include <vector>

#include "mapobjects/map_object.h"

namespace brisel {

using ObjectParams = std::span<const uint16_t>;

/// What most map objects have in common: they belong to one area, never pause and have nothing to reset.
class CMapObjectBase : public Component, public IMapObject {
public:
    void onActive() override {}
    Node& gameObject() override { return node(); }
    bool block() const override { return false; }
    void setBlock(bool) override {}
    Vec3 position() const override { return node().localPosition(); }
    void setPosition(const Vec3& position) override { node().setLocalPosition(position); }
    void reset() override {}

    bool active() const { return node().isActiveInTree(); }
    void setActive(bool active) { node().setActive(active); }

protected:
    /// The object's area is the current one, also while the player is still running into it.
    bool isOnCurrentMap() const;
    /// The same once the player has arrived: only then may the object act and sound.
    bool isGimmickActive() const;

    uint32_t m_mMap = 0;
};

}  // namespace brisel
