/*
 * Small components for trying things out: one starts a main system and opens a window once it is
 * ready, the others report a node's destruction and mirror its collider's bounds each tick.
 */
#include "core/development/test_components.h"

#include "core/system/main_system.h"
#include "engine/physics/collider.h"
#include "screens/debug/win_test.h"

namespace brisel {

Routine Test::openTestWindow() {
    const Ref<CMainSystem> system = &Node::create("MainSystem").addComponent<CMainSystem>();
    co_await nextFrame();
    // Capturing by reference is sound because `system` lives in the coroutine's frame throughout
    // the wait.
    co_await until([&] { return system && system->isInitialized(); });
    CWinTestBase::create();
}

void DestroyCheck::destroyed() {
    log::error("destroy:{}", node().name());
}

void TestColiider::started() {
    m_col = node().component<engine::SphereCollider>();
}

void TestColiider::tick() {
    position = node().position();
    if (!m_col) return;
    collision = m_col->bounds().center();
    size = m_col->bounds().size();
}

}  // namespace brisel
