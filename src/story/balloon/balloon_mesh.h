#pragma once

#include "resources/sprites/sprite_base.h"

namespace brisel {

/// Filled polygons with an outline. Unlike other sprite meshes it keeps its shape until it is cleared.
class CBalloonMesh : public CSpriteBase {
public:
    /// A tinted part of the texture.
    struct Paint {
        Color32 color;
        Vec4 uv;
    };

    /// On a new node below `parent`, on its layer.
    static CBalloonMesh& create(std::shared_ptr<CTextureResource> txr, Node* parent, float zoffset);

    void clear();
    /// Adds a polygon (y downward) that is filled from its origin. The point `idx`, unless negative, juts out and gets
    /// a triangle of its own. False while there is no mesh.
    bool setBalloon(std::span<const Vec2> aRound, Vec2 offset, int idx, const Paint& inside, const Paint& frame);
    void setHide(bool hide) { node().setActive(!hide); }

    void created() override;
    bool buildMesh() override { return false; }

private:
    void addInside(std::span<const Vec2> aRound, Vec2 offset, int idx, const Paint& paint);
    void addFrame(std::span<const Vec2> aRound, Vec2 offset, const Paint& paint);
    /// Answers the vertex's index.
    uint32_t addPoint(Vec2 point, Color32 color, Vec2 uv);
    void addTriangle(uint32_t a, uint32_t b, uint32_t c);
};

}  // namespace brisel
