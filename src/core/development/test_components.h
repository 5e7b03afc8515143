#pragma once

#include "core/prelude.h"

namespace engine {
class SphereCollider;
}

namespace brisel {

/// Starts a bare main system and opens the test window.
class Test : public Component {
public:
    void started() override { startRoutine(openTestWindow()); }

private:
    Routine openTestWindow();
};

/// Tells the log when its node is destroyed.
class DestroyCheck : public Component {
public:
    void destroyed() override;
};

/// Keeps the place and the bounds of its node's sphere collider where a debugger can see them.
class TestColiider : public Component {
public:
    void started() override;
    void tick() override;

    Vec3 position;
    Vec3 collision;
    Vec3 size;

private:
    Ref<engine::SphereCollider> m_col;
};

}  // namespace brisel
