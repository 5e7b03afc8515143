#include "ui/controls/text/ctrl_editbox.h"

#include <algorithm>

#include "core/maths/angle.h"
#include "core/util/brisel_utility.h"
#include "engine/platform/text.h"
#include "ui/render/window_mesh.h"
#include "ui/text/sprite_font.h"
#include "ui/text/win_text_mesh.h"
#include "ui/window_mgr.h"

namespace brisel {
namespace {

constexpr int CARET_SLOT = 1;
constexpr float CARET_WIDTH = 5.0f;
/// The caret begins this far before its character.
constexpr float CARET_LEAD = 2.0f;
constexpr float BLINK_DEGREES_PER_SECOND = 360.0f;
constexpr int LAST_KEYBOARD_TYPE = 7;

}  // namespace

CWinCtrlEditbox::CWinCtrlEditbox(CWindowBase& cWindow) : CWinCtrlTextbox(cWindow, e_WinCtrlKind::EDITBOX) {
    m_aTexture[CARET_SLOT].partId = FiveCC::Id("CURSR");
}

void CWinCtrlEditbox::release() {
    if (holdsFocus()) CWindowMgr::Instance()->setFocusObject(nullptr);
    CWinCtrlTextbox::release();
}

void CWinCtrlEditbox::onResetParts(int slot) {
    if (slot == 0) {
        getParts2State(m_aParts, 0);
        fitTextArea();
    } else if (slot == CARET_SLOT) {
        m_partsCursor = createParts(slot, getTextureSize(slot));
    }
}

int CWinCtrlEditbox::editype() const {
    return static_cast<int>(m_eStyle & e_WinCtrlStyle::EDIT_TYPE_MASK) >> EDIT_TYPE_SHIFT;
}

void CWinCtrlEditbox::setEditype(int type) {
    const int known = type >= 0 && type <= LAST_KEYBOARD_TYPE ? type : 0;
    m_eStyle = (m_eStyle & ~e_WinCtrlStyle::EDIT_TYPE_MASK) | static_cast<e_WinCtrlStyle>(known << EDIT_TYPE_SHIFT);
}

// The entry.

bool CWinCtrlEditbox::holdsFocus() const {
    CWindowMgr* manager = CWindowMgr::Instance();
    return manager && manager->focusObject() == this;
}

void CWinCtrlEditbox::procHit(CWindowMgr& cWindowMgr, CInput::e_State state) {
    CWinCtrlTextbox::procHit(cWindowMgr, state);
    m_bHasFocus = holdsFocus();
    if (!m_bHasFocus || !cWindowMgr.stick()) return;
    const Vec2 touch = m_cWindowBase->getTouchPos(cWindowMgr.stick()->screenPos());
    m_insert = m_cTextOne->findNearestInsertionPoint(touch - Vec2(textOrigin(m_absPosition)), Content());
    cWindowMgr.setInsertionPoint(m_insert);
    cWindowMgr.setSelectionPoint(m_selection);
    m_bAdjustCursor = true;
}

std::u16string CWinCtrlEditbox::getInputText(t_KeyboardInfo& info) const {
    info = {editype(), m_autoCorrect, isMultiline(), m_secure, m_alert, m_hideInput, static_cast<uint32_t>(m_eStyle), m_insert};
    return Content();
}

std::u16string CWinCtrlEditbox::setInputText(std::u16string inputText, int& insertPt, int& selectionPt) {
    CWindowMgr& manager = *CWindowMgr::Instance();
    const auto isLineEnd = [](char16_t c) { return c == u'\n' || c == u'\r'; };
    // Every line end goes, not just the first of each kind: a one-line box keeps none of a pasted text's line breaks.
    const bool endsEntry = !isMultiline() && std::erase_if(inputText, isLineEnd) > 0;
    const int cut = m_maxChar > 0 ? BriselUtility::clampZenHan(inputText, m_maxChar) : -1;
    if (cut >= 0) {
        inputText.resize(static_cast<size_t>(cut));
        insertPt = std::clamp(insertPt, 0, cut);
        if (selectionPt >= 0) selectionPt = std::min(selectionPt, cut);
    }
    // A keyboard that guesses the caret from the change it made may name the place inside a character it inserted.
    if (engine::splitsPair(inputText, static_cast<size_t>(std::max(insertPt, 0)))) ++insertPt;
    if (selectionPt >= 0 && engine::splitsPair(inputText, static_cast<size_t>(selectionPt))) ++selectionPt;
    m_insert = insertPt;
    m_selection = selectionPt;
    m_caption = engine::toUtf8(inputText);
    resetCaption();
    m_bAdjustCursor = true;

    // Only now that the caption holds the new text: a commit on the lost focus would otherwise send the old one.
    if (endsEntry) manager.setFocusObject(nullptr);
    if (!manager.focusObject() && !m_bCommitOnLostFocus) commit();
    return Content();
}

void CWinCtrlEditbox::commit() {
    m_cWindowBase->onClickEnter(*this);
    m_bHasFocus = holdsFocus();
}

void CWinCtrlEditbox::lostFocus() {
    m_bHasFocus = false;
    if (m_bCommitOnLostFocus) commit();
}

std::u16string CWinCtrlEditbox::Content() const {
    return engine::toUtf16(m_caption);
}

bool CWinCtrlEditbox::validCharCode(char16_t c) const {
    return m_cTextMesh && m_cTextMesh->validCharCode(c);
}

bool CWinCtrlEditbox::checkValidCaption() const {
    if (!m_cTextMesh || !m_cTextMesh->spriteFont()) return false;
    return std::ranges::all_of(Content(), [this](char16_t c) { return validCharCode(c); });
}

void CWinCtrlEditbox::moveCaretByLine(float lines) {
    const Vec3 target = m_cTextOne->getOffset(m_insert) + Vec3(0.0f, 0.0f, lines * linefeedheight());
    m_insert = m_cTextOne->findNearestInsertionPoint(target, Content());
    if (CWindowMgr* manager = CWindowMgr::Instance()) manager->setInsertionPoint(m_insert);
    m_bAdjustCursor = true;
}

// The caret.

Vec3 CWinCtrlEditbox::calcCursorPos(const Vec3& pos, const Vec3& ofs) const {
    return pos + Vec3(offset() + Vec2(ofs.x - CARET_LEAD, ofs.z), 0.0f);
}

void CWinCtrlEditbox::render(const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh, WinColor color, const ClipRect* clip) {
    CWinCtrlTextbox::render(pos, mesh, textMesh, color, clip);
    if (!m_bHasFocus || !m_partsCursor || !getWindowMesh(CARET_SLOT) || !m_cTextOne->sprFont()) return;

    const Vec3 origin = pos + Vec3(captionOffset(), 0.0f);
    if (std::exchange(m_bAdjustCursor, false)) scrollCaretIntoView(origin);
    const WinColor blinking = stepBlink(color * getColor(CARET_SLOT));
    if (m_selection >= 0 && m_selection != m_insert) {
        renderSelection(origin, blinking);
    } else {
        renderBar(calcCursorPos(origin, m_cTextOne->getOffset(m_insert)), CARET_WIDTH, blinking);
    }
}

void CWinCtrlEditbox::scrollCaretIntoView(const Vec3& origin) {
    const Vec2 caret(calcCursorPos(origin, m_cTextOne->getOffset(m_insert)));
    const auto shiftInto = [](float start, float extent, float min, float max) {
        return start < min ? min - start : std::min(max - start - extent, 0.0f);
    };
    const Vec2 shift(shiftInto(caret.x, CARET_ROOM, m_crText.xMin(), m_crText.xMax()),
                     shiftInto(caret.y, m_cTextOne->linefeed(), m_crText.yMin(), m_crText.yMax()));
    setOffset(offset() + shift, Vec2());
}

WinColor CWinCtrlEditbox::stepBlink(WinColor color) {
    m_crBlink = static_cast<uint16_t>(m_crBlink + Angle::Deg2Ang(deltaTime() * BLINK_DEGREES_PER_SECOND));
    color.a = saturate<uint8_t>(color.a * (Angle::Sin(m_crBlink) + 1.0f) * 0.5f);
    return color;
}

/// One bar for each line that the selection touches.
void CWinCtrlEditbox::renderSelection(const Vec3& origin, WinColor color) const {
    const auto [first, last] = std::minmax(m_insert, m_selection);
    Vec3 barStart = m_cTextOne->getOffset(first);
    for (int i = first + 1; i <= last; ++i) {
        Vec3 previous;
        WinColor unused;
        const t_SpriteChar* glyph = m_cTextOne->getSpriteChar(previous, i - 1, unused);
        const Vec3 current = m_cTextOne->getOffset(i);
        if (current.z == previous.z) continue;
        const float lineEnd = previous.x + static_cast<float>(glyph ? glyph->xAdvance : 0);
        renderBar(calcCursorPos(origin, barStart), lineEnd - barStart.x, color);
        barStart = current;
    }
    const float rest = m_cTextOne->getOffset(last).x - barStart.x;
    if (rest != 0.0f) renderBar(calcCursorPos(origin, barStart), rest, color);
}

void CWinCtrlEditbox::renderBar(const Vec3& pos, float width, WinColor color) const {
    CWindowMesh* mesh = getWindowMesh(CARET_SLOT);
    Parts bar = *m_partsCursor;
    mesh->resize(bar, {width == 0.0f ? CARET_WIDTH : width, m_cTextOne->sprFont()->baseHeight()}, e_Anchor::LeftTop);
    renderParts(mesh, &bar, pos, color, &m_crText);
}

}  // namespace brisel
