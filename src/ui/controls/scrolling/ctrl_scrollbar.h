#pragma once

#include "ui/controls/scrolling/ctrl_scrollable.h"

namespace brisel {

/// Shows where a scrollable stands. It is laid out relative to that scrollable, whose length is added to its own.
class CWinCtrlScrollbar : public CWinCtrlBase {
public:
    explicit CWinCtrlScrollbar(CWindowBase& cWindow);
    CWinCtrlScrollbar(const CWinCtrlScrollbar& src, CWinContents* parent)
        : CWinCtrlBase(src, parent), m_ctrlScrollable(src.m_ctrlScrollable), m_index(src.m_index) {}

    void update(const Vec3& pos, int priority) override;
    void render(const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh, WinColor color, const ClipRect* clip) override;
    void procHit(CWindowMgr&, CInput::e_State) override {}
    Vec2 getParentSize() const override;
    Vec2 getTextureSize(int slot) const override;
    bool nohit() const override { return true; }
    bool isDragable() const override { return false; }

    void setScrollable(CWinCtrlScrollable* scrollable) { m_ctrlScrollable = scrollable; }
    /// The slot of the thumb.
    int index() const { return m_index; }
    void setIndex(int index);
    float fadeSpeed() const { return m_fadeSpeed; }
    void setFadeSpeed(float seconds) { m_fadeSpeed = seconds; }
    e_StackOrientation stackOrientation() const { return stackOrientationOf(*this); }
    Vec2 thumbSize() const { return m_viewsize; }
    Vec2 thumbOffset() const { return m_offset; }

protected:
    void onResetParts(int slot) override;

private:
    enum class Content { None, Fits, Rests, Moves };

    /// Sizes and places the thumb.
    Content check();
    /// From 0 to 1; advances the fade.
    float stepOpacity(Content content);

    Ref<CWinCtrlScrollable> m_ctrlScrollable;
    int m_index = 0;
    Vec2 m_viewsize;
    Vec2 m_offset;
    std::array<Vec2, nTexture> m_aOldSize;
    int m_angFade = 0;
    float m_fadeSpeed = 0.5f;
};

}  // namespace brisel
