/*
 * Keeps each node's world matrix and rotation as a cache over its local placement. Setters change
 * the local values and mark the subtree stale; the next reader recomputes the cache, parents
 * first. A fresh node therefore has only fresh nodes above it, which lets `invalidatePlacement`
 * stop early.
 */
#include "engine/scene/node.h"

namespace engine {

void Node::invalidatePlacement() {
    // Everything below a stale node is stale already.
    if (std::exchange(m_placementStale, true)) return;
    for (const auto& below : m_children) below->invalidatePlacement();
}

void Node::refreshPlacement() const {
    m_localToWorld = composeMatrix(m_localPosition, m_localRotation, m_localScale);
    m_worldRotation = m_localRotation;
    if (m_parent) {
        m_localToWorld = m_parent->localToWorld() * m_localToWorld;
        // Read directly, because `localToWorld` on the line above has just refreshed the parent if
        // it was stale.
        m_worldRotation = m_parent->m_worldRotation * m_localRotation;
    }
    m_placementStale = false;
}

void Node::setLocalPosition(const Vec3& position) {
    m_localPosition = position;
    invalidatePlacement();
}

void Node::setLocalRotation(const Quat& rotation) {
    m_localRotation = rotation;
    invalidatePlacement();
}

void Node::setLocalScale(const Vec3& scale) {
    m_localScale = scale;
    invalidatePlacement();
}

Quat Node::rotation() const {
    if (m_placementStale) refreshPlacement();
    return m_worldRotation;
}

Vec3 Node::worldScale() const {
    const Mat4& matrix = localToWorld();
    return {length(Vec3(matrix[0])), length(Vec3(matrix[1])), length(Vec3(matrix[2]))};
}

void Node::setPosition(const Vec3& position) {
    setLocalPosition(m_parent ? m_parent->toLocal(position) : position);
}

void Node::setRotation(const Quat& rotation) {
    // Normalised so that rounding errors don't build up: `conjugate` undoes a rotation only at
    // unit length.
    setLocalRotation(glm::normalize(m_parent ? conjugate(m_parent->rotation()) * rotation : rotation));
}

void Node::lookAt(const Vec3& target, const Vec3& worldUp) {
    const Vec3 direction = normalized(target - position());
    if (direction != Vec3()) setRotation(lookRotation(direction, worldUp));
}

Mat4 Node::worldToLocal() const {
    Mat4 undo = glm::mat4_cast(conjugate(m_localRotation));
    undo[3] = Vec4(transformVector(undo, -m_localPosition), 1.0f);
    for (int axis = 0; axis < 3; ++axis) {
        const float shrink = std::abs(m_localScale[axis]) > 1e-12f ? 1.0f / m_localScale[axis] : 0.0f;
        // Scaling was applied first, so it is undone last, row by row: scale 2 multiplies by 0.5,
        // scale 0 by 0.
        for (int column = 0; column < 4; ++column) undo[column][axis] *= shrink;
    }
    return m_parent ? undo * m_parent->worldToLocal() : undo;
}

}  // namespace engine
