#pragma once

#include "ui/controls/text/ctrl_textbox.h"
#include "ui/key_focusable.h"

namespace brisel {

/// A text box to type in. A tap gives it the focus; the end of the entry goes to the window's `onClickEnter`.
class CWinCtrlEditbox : public CWinCtrlTextbox, public IWinKeyFocusable {
public:
    explicit CWinCtrlEditbox(CWindowBase& cWindow);
    CWinCtrlEditbox(const CWinCtrlEditbox& src, CWinContents* parent) : CWinCtrlTextbox(src, parent) {}

    void release() override;
    void render(const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh, WinColor color, const ClipRect* clip) override;
    void procHit(CWindowMgr& cWindowMgr, CInput::e_State state) override;

    void lostFocus() override;
    std::u16string setInputText(std::u16string inputText, int& insertPt, int& selectionPt) override;
    std::u16string getInputText(t_KeyboardInfo& info) const override;
    void commit() override;
    bool validCharCode(char16_t c) const override;
    std::u16string Content() const override;
    bool editable() const override { return m_bEditable; }
    void setEditable(bool editable) override { m_bEditable = editable; }
    void goUp() override { moveCaretByLine(-1.0f); }
    void goDown() override { moveCaretByLine(1.0f); }

    /// The font has a glyph for every character of the caption.
    bool checkValidCaption() const;
    /// Where the caret stands before the character at `ofs` of a text that begins at `pos`.
    Vec3 calcCursorPos(const Vec3& pos, const Vec3& ofs) const;
    /// The kind of on-screen keyboard, 0 to 7.
    int editype() const;
    void setEditype(int type);

    bool m_bCommitOnLostFocus = false;
    bool m_autoCorrect = false;
    bool m_secure = false;
    bool m_alert = false;
    bool m_hideInput = false;

protected:
    void onResetParts(int slot) override;

private:
    bool holdsFocus() const;
    void moveCaretByLine(float lines);
    void scrollCaretIntoView(const Vec3& origin);
    WinColor stepBlink(WinColor color);
    void renderSelection(const Vec3& origin, WinColor color) const;
    void renderBar(const Vec3& pos, float width, WinColor color) const;

    std::shared_ptr<const Parts> m_partsCursor;
    int m_insert = 0;
    int m_selection = -1;
    uint16_t m_crBlink = 0;
    bool m_bAdjustCursor = false;
    bool m_bEditable = true;
};

}  // namespace brisel
