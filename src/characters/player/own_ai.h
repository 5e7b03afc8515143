#pragma once

#include <cstdint>

#include "core/prelude.h"

namespace engine {
class Collider;
}

namespace brisel {

class CChar;
class CPlayer;

/// The player's targeting assistant: holds the locked target, and finds whom to lock, attack or talk to.
class COwnAI {
public:
    explicit COwnAI(CPlayer& cOwn) : m_cOwn(cOwn) {}

    /// 0 without a target.
    uint64_t targetUID() const { return m_uidTarget; }
    /// Both clear a target that has left the registry, and answer null.
    CChar* getTarget();
    CChar* getTargetPosition(Vec3& posTarget);
    /// `col` is the collider of the body part that was pressed, or null.
    void setTarget(uint64_t uid, engine::Collider* col);
    void clearTarget() { setTarget(0, nullptr); }

    /// Locks the best enemy of the player's area: near, in front and above all lockable. `repop` allows no others.
    CChar* searchLockableEnemy(bool repop);
    /// The monster or town person that a tap most likely means, and the centre of its nearest hit sphere.
    CChar* searchNearNpc(Vec3& rPos) const;

private:
    CPlayer& m_cOwn;
    uint64_t m_uidTarget = 0;
    Ref<engine::Collider> m_colTarget;
};

}  // namespace brisel
