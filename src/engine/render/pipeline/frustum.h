#pragma once

#include <array>

#include "engine/maths/shapes.h"

namespace engine {

/// From the world into the view of an eye that looks along its +z. The view looks down -z, as OpenGL has it.
inline Mat4 viewMatrix(const Vec3& position, const Quat& rotation) {
    Mat4 view = glm::mat4_cast(conjugate(rotation));
    view[3] = Vec4(transformVector(view, -position), 1.0f);
    for (int column = 0; column < 4; ++column) view[column].z = -view[column].z;
    return view;
}

/// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            m_planes[2 * axis] = rows[3] + rows[axis];
            m_planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    /// May answer true for a box just outside a corner.
    bool touches(const Bounds& box) const {
        const Vec3 center = box.center();
        const Vec3 half = box.size() * 0.5f;
        for (const Vec4& plane : m_planes)
            if (dot(Vec3(plane), center) + dot(glm::abs(Vec3(plane)), half) + plane.w < 0.0f) return false;
        return true;
    }

private:
    std::array<Vec4, 6> m_planes;
};

}  // namespace engine
