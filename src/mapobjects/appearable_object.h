#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/prelude.h"

namespace engine {
class Collider;
class Renderer;
}  // namespace engine

namespace brisel {

class COwnData;

/// Shows an object and makes it solid while all the flags at the end of its parameters hold.
/// One that was never given an object counts as shown from its first update on.
class AppearableObject {
public:
    AppearableObject() = default;
    AppearableObject(Node& object, std::span<const uint16_t> param, int idxAppear);

    /// Follows the flags, with a sound when the object appears. It waits for a change of area to end.
    void update();
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    const std::vector<Ref<engine::Renderer>>& renderers() const { return m_renderers; }

private:
    std::vector<Ref<engine::Renderer>> m_renderers;
    std::vector<Ref<engine::Collider>> m_colliders;
    std::vector<uint16_t> m_param;
    int m_idxAppear = 0;
    const COwnData* m_owndata = nullptr;
    bool m_enabled = false;
};

}  // namespace brisel
