#pragma once

#include "core/system/singleton.h"
#include "resources/sprites/sprite_base.h"
#include "ui/text/sprite_font.h"
#include "ui/text/win_text_one.h"

namespace engine {
class Camera;
}

namespace brisel {

/// Short texts at points of the world, facing the camera and of one size on the screen. Its vertices are in the
/// camera's space, y upward.
class CNameMesh : public CSpriteBase {
public:
    static CNameMesh* create(const CSpriteFont& font);

    void setFont(const CSpriteFont& font);
    const CSpriteFont* spriteFont() const { return m_spriteFont; }
    /// The size of the texture that the glyphs are measured in. `setFont` sets it; null changes nothing.
    void setPixelToUV(const engine::Texture* texture);
    void setPixelToUV(int width, int height);
    void setCamera(engine::Camera* camera);
    /// How long a screen pixel is at that point, and how far the point lies in front of the camera.
    float getScale(const Vec3& position, float& distance) const;

    /// At a point of the world. `offset` is in pixels, but its z moves the label along the line of sight.
    void request(const CWinTextOne& text, const Vec3& position, const Vec3& offset, e_Anchor anchor, WinColor color);
    /// With the text's top left corner at a point of the camera's space.
    void request(const CWinTextOne& text, const Vec3& position, float scale, WinColor color);
    /// One glyph, hanging down from `pos`. Answers its first vertex, or -1 without a mesh.
    int request(const Vec3& pos, WinColor color, const Vec4& uv, Vec2 size, int8_t page = 0);
    /// The same for a rectangle (left, bottom, right, top).
    int request(const Vec4& rect, float z, const Vec4& uv, Color32 color, int8_t page = 0);

    void created() override;

private:
    Ref<engine::Camera> m_camera;
    const CSpriteFont* m_spriteFont = nullptr;
    Vec2 m_pixelsPerUV;
};

/// Owns the scene's name labels and their copy of the default font.
class CNameDisp : public Singleton<CNameDisp> {
public:
    CNameDisp();
    ~CNameDisp() { release(); }

    void release();
    void update() {}
    /// Both are null when the font is missing.
    const CSpriteFont* spriteFont() const { return m_cSF.get(); }
    CNameMesh* mesh() const { return m_nameMesh; }

private:
    std::unique_ptr<CSpriteFont> m_cSF;
    Ref<CNameMesh> m_nameMesh;
};

}  // namespace brisel
