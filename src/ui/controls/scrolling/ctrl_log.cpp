/*
 * Keeps a limited run of text entries and scrolls as new ones arrive. Adding text takes a fresh or
 * recycled entry, finds its text control, lays the sentence out and then moves the smooth scroll
 * target by the entry's height. The entries are stacked by their own sizes, so a sentence that
 * wraps takes more room.
 */
#include "ui/controls/scrolling/ctrl_log.h"

#include <algorithm>

namespace brisel {
namespace {

CWinCtrlLogText* findLogText(const CWinContents& entry) {
    for (int i = 0; i < entry.count(); ++i) {
        // The first text control of an entry is the one that is used; any others are passed over.
        if (auto* text = dynamic_cast<CWinCtrlLogText*>(entry.Item(i))) return text;
    }
    return nullptr;
}

}  // namespace

CWinCtrlLogText::CWinCtrlLogText(CWindowBase& cWindow) : CWinCtrlTextBase(cWindow, e_WinCtrlKind::LOGTEXT) {
    // logTextOne casts m_cTextOne to this type unchecked, so both constructors have to store a
    // CWinLogTextOne.
    m_cTextOne = std::make_unique<CWinLogTextOne>();
}

CWinCtrlLogText::CWinCtrlLogText(const CWinCtrlLogText& src, CWinContents* parent) : CWinCtrlTextBase(src, parent) {
    m_cTextOne = std::make_unique<CWinLogTextOne>(src.logTextOne());
}

int CWinCtrlLogText::setLog(std::string_view sentence, WinColor color) {
    setColor(color);
    setCaption(sentence);
    CWinLogTextOne& text = logTextOne();
    // A recycled entry would otherwise keep its old colour when the sentence is the same.
    text.clear();
    text.setText(sentence, color, GLYPH_SPACE, m_lineSpace, lineFeedWidth());
    setSize({text.width(), text.height()});
    return text.line();
}

void CWinCtrlLogText::clearLog() {
    setCaption("");
    logTextOne().clear();
}

void CWinCtrlLog::initialize() {
    CWinCtrlScrollable::initialize();
    m_hasLogText = m_contents && findLogText(*m_contents);
    if (!m_hasLogText) log::warning("can't find ctrl(LOGTEXT) in LOG:{}", ToString());
}

void CWinCtrlLog::resize(int count) {
    // A negative count leaves the log as it was; a count of 0 empties it, and add then answers
    // null.
    if (!canMakeItems() || count < 0) return;
    clear();
    m_capacity = count;
}

CWinContents* CWinCtrlLog::add() {
    if (!canMakeItems() || m_capacity == 0) return nullptr;
    if (count() < m_capacity) return insert(count());
    // In a full log of A, B, C the order becomes B, C, A, and A is handed out to be filled again.
    std::ranges::rotate(m_aContents, m_aContents.begin() + 1);
    return m_aContents.back().get();
}

CWinCtrlLogText* CWinCtrlLog::add(std::string_view text, WinColor color) {
    const CWinContents* entry = m_hasLogText ? add() : nullptr;
    CWinCtrlLogText* logText = entry ? findLogText(*entry) : nullptr;
    if (!logText) return nullptr;
    logText->setLog(text, color);
    // The height is right only after setLog has laid the text out. The target may lie past the
    // end, as setOffset clamps each step towards it.
    setSmoothOffset(smoothOffset() - Vec2(0.0f, entry->height() + m_lineSpace));
    return logText;
}

void CWinCtrlLog::updateContents(const Vec3& pos) {
    Vec3 place = pos;
    for (int i = 0; i < count(); ++i) {
        CWinContents& entry = *m_aContents[i];
        const Vec2 size = entry.size();
        if (clipItem(entry, place, size)) entry.update(place, m_absPriority);
        place.y += size.y + m_lineSpace;
    }
}

std::optional<CCollision> CWinCtrlLog::checkHitContents(Vec2 touchPos, CStick* stick) {
    return checkHitItems(touchPos, stick);
}

void CWinCtrlLog::render(const Vec3&, CWindowMesh*, CWinTextMesh*, WinColor color, const ClipRect* clip) {
    renderItems(color, clip);
}

Vec2 CWinCtrlLog::screensize() const {
    // A size of zero leaves no range to scroll.
    return m_hasLogText ? stackSize(axisOf(e_StackOrientation::Vertical)) : Vec2();
}

}  // namespace brisel
