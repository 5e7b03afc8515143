#pragma once

#include "ui/controls/scrolling/ctrl_scrollable.h"

namespace brisel {

/// Stacks copies of its template, all of the contents size. `resize` makes them; `getContentsFromIndex` gives one.
class CWinCtrlListbox : public CWinCtrlScrollable {
public:
    explicit CWinCtrlListbox(CWindowBase& cWindow, e_WinCtrlKind eKind = e_WinCtrlKind::LISTBOX);
    CWinCtrlListbox(const CWinCtrlListbox& src, CWinContents* parent) : CWinCtrlScrollable(src, parent) {}

    void render(const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh, WinColor color, const ClipRect* clip) override;
    Vec2 screensize() const override;
    /// The offset, not yet clamped, that brings an item to the anchor's edge of the view.
    Vec2 getContentsOffset(int index, e_Anchor eAnchor) const;

protected:
    bool hasItems() const override { return true; }
    void updateContents(const Vec3& pos) override;
    std::optional<CCollision> checkHitContents(Vec2 touchPos, CStick* stick) override;
    virtual Vec2 itemSize(const CWinContents&) const { return contentsSize(); }
    /// How far the first `n` items reach along the stack.
    virtual float lengthOfItems(int n) const;

private:
    /// How far the rows are slid aside while the window fades: 0 to 1.
    float cascadeFactor() const;
    /// Lays the items out from `pos` on and answers where they end. The second pass of a loop takes only the items
    /// that the first left outside.
    Vec3 placeItems(Vec3 pos, bool isWrapPass, int idxPreviousTop);

    int m_idxLastTopContent = 0;
};

/// A list whose items are each as large as their own controls.
class CWinCtrlListboxEx : public CWinCtrlListbox {
public:
    explicit CWinCtrlListboxEx(CWindowBase& cWindow) : CWinCtrlListbox(cWindow, e_WinCtrlKind::LISTBOXEX) {}
    CWinCtrlListboxEx(const CWinCtrlListboxEx& src, CWinContents* parent) : CWinCtrlListbox(src, parent) {}

    Vec2 screensize() const override;

protected:
    Vec2 itemSize(const CWinContents& item) const override { return item.size(); }
    float lengthOfItems(int n) const override;
};

}  // namespace brisel
