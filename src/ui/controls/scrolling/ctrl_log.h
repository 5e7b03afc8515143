#pragma once

#include "ui/controls/scrolling/ctrl_scrollable.h"
#include "ui/controls/text/ctrl_text.h"

namespace brisel {

/// The text of one entry of a log.
class CWinCtrlLogText : public CWinCtrlTextBase {
public:
    explicit CWinCtrlLogText(CWindowBase& cWindow);
    CWinCtrlLogText(const CWinCtrlLogText& src, CWinContents* parent);

    /// Answers the number of lines.
    int setLog(std::string_view sentence, WinColor color);
    void clearLog();
    CWinLogTextOne& logTextOne() const { return static_cast<CWinLogTextOne&>(*m_cTextOne); }

protected:
    void onResetCaption() override { captionDone(); }
};

/// The latest entries of a stream of text, oldest first, each a copy of the template.
class CWinCtrlLog : public CWinCtrlScrollable {
public:
    explicit CWinCtrlLog(CWindowBase& cWindow) : CWinCtrlScrollable(cWindow, e_WinCtrlKind::LOG) {}
    CWinCtrlLog(const CWinCtrlLog& src, CWinContents* parent)
        : CWinCtrlScrollable(src, parent), m_capacity(src.m_capacity), m_hasLogText(src.m_hasLogText) {}

    void initialize() override;
    /// Empties the log and sets how many entries it keeps.
    void resize(int count) override;
    void render(const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh, WinColor color, const ClipRect* clip) override;
    Vec2 screensize() const override;

    /// Appends an entry and scrolls to it; null when the log has no room or no text control.
    CWinCtrlLogText* add(std::string_view text, WinColor color);
    /// The contents of the next entry: a new one, or the oldest when the log is full.
    CWinContents* add();
    void clearLog() { clear(); }

protected:
    bool hasItems() const override { return true; }
    void updateContents(const Vec3& pos) override;
    std::optional<CCollision> checkHitContents(Vec2 touchPos, CStick* stick) override;

private:
    int m_capacity = 0;
    bool m_hasLogText = false;
};

}  // namespace brisel
