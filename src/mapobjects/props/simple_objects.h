#pragma once

#include "characters/actor/collide_protocol.h"
#include "core/prelude.h"

namespace brisel {

/// A decoration that turns about one of its axes.
class CObjRotate final : public Component {
public:
    void readValues(const engine::Values& values) override;
    void started() override { m_euler = node().localEuler(); }
    void tick() override;

    float ddeg = 0.0f;  ///< degrees per second
    int axis = 0;

private:
    Vec3 m_euler;
};

/// Lets everything pass.
class CEnterableObject final : public Component, public ICollideObject {
public:
    void created() override;
    void enter(IObject& obj, Vec3) override { obj.setEnterResult(e_EnterResult::Through); }
};

/// Furniture: everything slides along it, but for the person who sits on it.
class CCollideObject final : public Component, public ICollideObject {
public:
    void enter(IObject& obj, Vec3 power) override;
};

/// Stops everything.
class CCollideObjectStop final : public Component, public ICollideObject {
public:
    void enter(IObject& obj, Vec3) override { obj.setEnterResult(e_EnterResult::Stop); }
};

}  // namespace brisel
