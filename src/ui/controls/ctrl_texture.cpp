/*
 * Draws a control's pictures slot by slot, with variants that add a caption, darken while pressed
 * or cut pictures away from the top. Touches reach m_tProcHit through procHit, pressedColor reads
 * its tap, and rendering updates it once the pictures are drawn.
 */
#include "ui/controls/ctrl_texture.h"

#include "ui/render/window_mesh.h"

namespace brisel {

CWinCtrlTexture::CWinCtrlTexture(CWindowBase& cWindow, e_WinCtrlKind eKind) : CWinCtrlBase(cWindow, eKind) {
    // The plain control takes no touches; becomeIcon clears the flag for the icon kinds.
    m_bNohit = true;
    useClickSound();
}

void CWinCtrlTexture::becomeIcon() {
    m_aTexture[0].partId = FiveCC::Id("ICON");
    m_bNohit = false;
    m_cTextOne = std::make_unique<CWinTextOne>();
}

void CWinCtrlTexture::render(const Vec3& pos, CWindowMesh*, CWinTextMesh*, WinColor color, const ClipRect* clip) {
    for (int slot = 0; slot < nTexture; ++slot) renderSlot(slot, pos, color, clip);
    m_tProcHit.update();
}

void CWinCtrlTexture::procHit(CWindowMgr& cWindowMgr, CInput::e_State state) {
    CWinCtrlBase::procHit(m_tProcHit, cWindowMgr, state);
}

void CWinCtrlIcon::render(const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh, WinColor color,
                          const ClipRect* clip) {
    // The pressed colour is worked out before the base's render updates m_tProcHit. The caption
    // keeps the undimmed colour.
    CWinCtrlTexture::render(pos, mesh, textMesh, pressedColor(color), clip);
    renderCaption(pos, textMesh, color, clip);
}

void CWinCtrlRecastIcon::render(const Vec3& pos, CWindowMesh*, CWinTextMesh* textMesh, WinColor color,
                                const ClipRect* clip) {
    for (int slot = 0; slot < nTexture; ++slot) {
        if (m_aRecastTime[slot] == 0.0f) {
            renderSlot(slot, pos, pressedColor(color), clip);
        } else if (m_aRecastTime[slot] < 1.0f) {
            renderCutSlot(slot, pos, pressedColor(color), clip);
        }
    }
    renderCaption(pos, textMesh, color, clip);
    m_tProcHit.update();
}

void CWinCtrlRecastIcon::renderCutSlot(int slot, const Vec3& pos, WinColor color, const ClipRect* clip) const {
    const Parts* picture = getParts(slot);
    if (!picture || !isSlotDrawable(slot)) return;
    const float cut = m_aRecastTime[slot];
    const Vec3 corner = slotPosition(slot, pos);
    const Vec4 rect(corner.x, corner.y + cut * picture->height(), corner.x + picture->width(),
                    corner.y + picture->height());
    Vec4 uv = picture->uv();
    // The texture is cut by the same share as the rectangle, so the rest keeps its scale. With a
    // cut of 0.25, a height of 40 loses 10, and a uv.w of 1 with a uv.y of 0 becomes 0.75.
    uv.w += cut * (uv.y - uv.w);
    windowMesh(slot)->request(rect, corner.z, uv, color * getColor(slot), CSprite::Flag_UVRotate0, clip);
}

void CWinCtrlRecastIcon::setRecastTime(int index, float tmRecast) {
    if (index >= 0 && index < nTexture) m_aRecastTime[index] = tmRecast;
}

float CWinCtrlRecastIcon::getRecastTime(int index) const {
    return index >= 0 && index < nTexture ? m_aRecastTime[index] : 0.0f;
}

}  // namespace brisel
