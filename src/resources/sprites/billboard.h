#pragma once

#include <optional>

#include "resources/sprites/sprite_base.h"

namespace engine {
struct CameraView;
}  // namespace engine

namespace brisel {

/// Quads that face the main camera.
class CBillboardBase : public CSpriteBase {
public:
    struct One {
        e_BillboardOrigin eOrigin = e_BillboardOrigin::Center;
        int rotate = 0;
        Vec3 pos;
        float zoffset = 0.0f;  ///< away from the camera
        Color32 color;
        Vec4 uv;
        Vec2 size;
    };

    /// Ignored until there is a mesh.
    void request(const One& one);
    /// The same for one of many billboards, which share one look at the main camera.
    void request(const One& one, const std::optional<engine::CameraView>& view);
    /// Moves a point along the main camera's line of sight, but never past the camera.
    static Vec3 calcZoffset(const Vec3& pos, float zoffset);
    /// The same along that of a view of it; nothing happens without one.
    static Vec3 calcZoffset(const std::optional<engine::CameraView>& view, const Vec3& pos, float zoffset);
    /// The main camera as it stands now; empty without one.
    static std::optional<engine::CameraView> mainView();
    /// The camera's right and up when the mesh was last built.
    const Vec3& axisX() const { return m_axisX; }
    const Vec3& axisY() const { return m_axisY; }

    bool buildMesh() override;
    void created() override { setFormat(e_Format::Colors | e_Format::UV | e_Format::UV2); }

private:
    Vec3 m_axisX;
    Vec3 m_axisY;
};

/// Billboards that show the parts of a sprite sheet.
class CBillboardSprite : public CBillboardBase {
public:
    /// A description for `request`, still without its position.
    One create(uint32_t id, e_BillboardOrigin eOrigin, WinColor color, float zoffset, int rotate, Vec2 size) const {
        return {eOrigin, rotate, Vec3(), zoffset, color.toColor32(), reference(id), size};
    }
};

}  // namespace brisel
