#pragma once

#include <memory>

#include "core/input/input.h"
#include "ui/text/win_text_one.h"

namespace brisel {

class CAssetBundle;
class ClipRect;
class CWinCtrlBase;
class CWindowMesh;
class CWinTextMesh;

/// A font of rich text, and the mesh that draws it.
struct t_RichFont {
    const CSpriteFont* font = nullptr;
    Ref<CWinTextMesh> mesh;
};

/// How the runs from some point of a rich text onward look.
struct t_RichLook {
    t_RichFont font;
    WinColor color = WinColor::white;
    CWinTextOne::e_Style style = CWinTextOne::e_Style::Normal;
    e_Anchor anchor = e_Anchor::LeftTop;
};

/// A run of rich text: glyphs of one look, a link, a sprite part or a downloaded image. It lies within one line.
class CRichTextOne : public CWinTextOne {
public:
    enum class e_Cmd { String, Window, Texture, Image, Num };

    /// A glyph while the run is being laid out.
    struct t_TempBuffer {
        const t_SpriteChar* sc;
        size_t idx;  ///< of its character in the source text
        Vec2 offset;
        float penAfter;
    };

    CRichTextOne(e_Cmd eCmd, CWinCtrlBase* cCtrl, const t_RichLook& look, float space);
    ~CRichTextOne() override;

    // Laying out. `penX` is measured from the start of the line.

    /// Where the pen would stand after the glyph.
    float penAfter(float penX, const t_SpriteChar& glyph) const;
    void append(float& penX, const t_SpriteChar& glyph, size_t index);
    /// Takes back the glyphs after the first `count`.
    void truncate(size_t count);
    const std::vector<t_TempBuffer>& glyphs() const { return m_lstTempBuffer; }
    int Count() const { return static_cast<int>(m_lstTempBuffer.size()); }
    void setTexture(float& penX, uint32_t texId, uint32_t partId, Vec2 size, float yoffset);
    /// Starts the download. A size of 0 is the image's own, and a fraction scales that.
    void setImage(float& penX, const std::string& path, Vec2 size, float yoffset);
    /// Settles the run within its line's height.
    void end(float lineHeight);

    void request(const Vec3& basePos, WinColor color, const ClipRect* clip);
    bool checkHit(Vec2 touch, Vec2 basePos) const;
    /// A touch that began on this run: its release is a click for the window.
    void procHit(CInput::e_State state);
    void release();

    e_Cmd cmd() const { return m_eCmd; }
    CWinCtrlBase* ctrl() const { return m_cCtrl; }
    WinColor color() const { return m_color; }
    /// The window that a link names.
    uint32_t windowId() const { return m_mWindowId; }
    void setWindowId(uint32_t id) { m_mWindowId = id; }
    /// The number written after the code's letter.
    uint32_t userId() const { return m_mUserId; }
    void setUserId(uint32_t id) { m_mUserId = id; }
    uint32_t texId() const { return m_texId; }
    uint32_t partId() const { return m_partId; }
    Vec2 position() const { return m_pos; }
    /// For glyphs, x is where they end in the line.
    Vec2 size() const { return m_size; }
    void setSize(Vec2 size) { m_size = size; }
    /// The run ends its line.
    bool isIndent() const { return m_bIndent; }
    void setIndent(bool indent) { m_bIndent = indent; }
    /// The run may be broken at the end of a line.
    bool isAutoIndent() const { return m_eCmd == e_Cmd::String; }
    bool isPicture() const { return m_eCmd == e_Cmd::Texture || m_eCmd == e_Cmd::Image; }

private:
    void placePicture(float& penX, Vec2 size, float yoffset);
    /// Null until the picture can be drawn.
    CWindowMesh* textureMesh();
    CWindowMesh* imageMesh();

    e_Cmd m_eCmd;
    CWinCtrlBase* m_cCtrl;  ///< owns the text that owns this run
    Ref<CWinTextMesh> m_cTextMesh;
    Ref<CWindowMesh> m_cWindowMesh;
    Vec4 m_uv{0.0f, 0.0f, 1.0f, 1.0f};
    Vec2 m_pos{0.0f};
    Vec2 m_size{0.0f};
    float m_yoffset = 0.0f;
    WinColor m_color;
    uint32_t m_texId = 0;
    uint32_t m_partId = 0;
    uint32_t m_mWindowId = 0;
    uint32_t m_mUserId = 0;
    bool m_bIndent = false;
    std::vector<t_TempBuffer> m_lstTempBuffer;
    Ref<CWindowMesh> m_wmImage;
    std::shared_ptr<CAssetBundle> m_cAB;
};

}  // namespace brisel
