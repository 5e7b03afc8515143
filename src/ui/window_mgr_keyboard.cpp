/*
 * Carries text between the focused control and whichever keyboard feeds it. Taking the focus reads
 * the control's text and opens the screen keyboard where there is one; polling then copies its
 * changes over until it stops being active, while without one the typed characters are edited in
 * here. Both ways share the text, the caret and the selection's anchor, and both end in the
 * control's setInputText.
 */
#include <algorithm>

#include "core/system/clipboard_helper.h"
#include "engine/input/input.h"
#include "engine/platform/services.h"
#include "engine/platform/text.h"
#include "ui/window_mgr.h"

namespace brisel {
namespace {

constexpr int NO_SELECTION = -1;

/// The selected part of a text as (start, length); the length is 0 without a selection.
std::pair<size_t, size_t> selectedRange(const std::u16string& text, int insert, int selection) {
    // Both ends are clamped, so a caret or anchor beyond a text that has become shorter still
    // gives a valid range. With 5 characters, caret 4 and anchor 9 give (4, 1).
    const int length = static_cast<int>(text.size());
    const int caret = std::clamp(insert, 0, length);
    const int other = selection < 0 ? caret : std::min(selection, length);
    return {std::min(caret, other), std::abs(caret - other)};
}

}  // namespace

IWinKeyFocusable* CWindowMgr::focusObject() {
    // Asking for the focus can change it: a control that was destroyed or is no longer editable
    // loses it here, which also closes the screen keyboard.
    if (m_keyFocusObj.isDestroyed() || (m_keyFocusObj && !m_keyFocusObj->editable())) setFocusObject(nullptr);
    return m_keyFocusObj;
}

void CWindowMgr::setFocusObject(IWinKeyFocusable* focus) {
    IWinKeyFocusable* previous = m_keyFocusObj;
    // The new focus is stored before the old control hears of its loss, so code run by lostFocus()
    // already sees the new state.
    m_keyFocusObj = focus && focus->editable() ? focus : nullptr;
    if (previous) previous->lostFocus();
    if (m_keyFocusObj) {
        m_controlText = m_keyFocusObj->getInputText(m_kbInfo);
        m_insert = m_kbInfo.m_insert;
        openKeyboard();
    } else if (m_iKeyboard) {
        // The member is cleared before close() runs, so nothing called from there finds the old
        // keyboard.
        std::exchange(m_iKeyboard, nullptr)->close();
    }
}

void CWindowMgr::openKeyboard() {
    m_iKeyboard = engine::screenKeyboard();
    if (!m_iKeyboard) return;
    const std::string text = engine::toUtf8(m_controlText);
    m_iKeyboard->open({.text = text,
                       .placeholder = text,
                       .type = m_kbInfo.m_type,
                       .autoCorrect = m_kbInfo.m_autoCorrect,
                       .multiLine = m_kbInfo.m_multiline,
                       .secure = m_kbInfo.m_secure,
                       .alert = m_kbInfo.m_alert,
                       .hideInput = m_kbInfo.m_hideInput});
}

void CWindowMgr::pollKeyboard() {
    if (!m_iKeyboard) return processKeyboard();
    if (m_iKeyboard->state() != engine::ScreenKeyboard::State::Active) return finishKeyboard(*m_iKeyboard);

    std::u16string text = engine::toUtf16(m_iKeyboard->text());
    if (text == m_controlText) return;
    // Compares with the old text, so it has to come before the move below.
    m_insert = findInsertionPoint(m_controlText, text);
    m_controlText = std::move(text);
    m_selection = NO_SELECTION;
    m_keyFocusObj->setInputText(m_controlText, m_insert, m_selection);
}

void CWindowMgr::finishKeyboard(engine::ScreenKeyboard& keyboard) {
    if (keyboard.state() == engine::ScreenKeyboard::State::Done) {
        IWinKeyFocusable* focus = m_keyFocusObj;
        m_selection = NO_SELECTION;
        m_controlText = focus->setInputText(engine::toUtf16(keyboard.text()), m_insert, m_selection);
        // A control that has given the focus up has committed the entry itself.
        if (m_keyFocusObj == focus) focus->commit();
    }
    // An entry that ended in another state than Done gives up the focus too, but its text is not
    // taken over.
    setFocusObject(nullptr);
}

/// A hardware keyboard.
void CWindowMgr::processKeyboard() {
    if (engine::typedText().empty() && !engine::isDeleteKeyDown()) return;
    // Starts from what the control holds now, which may have changed since the last key.
    m_controlText = m_keyFocusObj->Content();
    insertString(engine::typedText());
}

// Replaces the selection with the typed characters. In "abcd" with caret 3 and anchor 1, an x
// gives "axd" with the caret at 2.
void CWindowMgr::insertString(std::u16string_view str) {
    IWinKeyFocusable* focus = m_keyFocusObj;
    if (!focus) return;
    std::u16string text = m_controlText;
    auto [caret, selected] = selectedRange(text, m_insert, m_selection);
    text.erase(caret, selected);
    for (const char16_t c : str) {
        if (c == u'\b') {
            // A character beyond the basic plane goes whole, both its halves: one alone would break the text.
            if (selected == 0 && caret > 0) {
                const size_t width = engine::splitsPair(text, caret - 1) ? 2 : 1;
                caret -= width;
                text.erase(caret, width);
            }
        } else if (c == u'\n' || c == u'\r' || focus->validCharCode(c)) {
            text.insert(caret++, 1, c);
        }
    }
    if (selected == 0 && engine::isDeleteKeyDown()) {
        text.erase(caret, engine::splitsPair(text, caret + 1) ? 2 : 1);  // whole, as with backspace
    }

    m_insert = static_cast<int>(caret);
    m_selection = NO_SELECTION;
    // The control may answer with another text than it was given; its answer is what is kept.
    m_controlText = focus->setInputText(std::move(text), m_insert, m_selection);
}

void CWindowMgr::updateSelection(bool isShift) {
    if (!isShift) {
        m_selection = NO_SELECTION;
    } else if (m_selection == NO_SELECTION) {
        // The anchor is the caret as it stands now, so this has to run before the caret moves.
        // Further calls with shift held keep it.
        m_selection = m_insert;
    }
}

void CWindowMgr::copySelection() const {
    const auto [start, length] = selectedRange(m_controlText, m_insert, m_selection);
    if (length > 0) ClipboardHelper::setClipBoard(engine::toUtf8(m_controlText.substr(start, length)));
}

// Guesses the caret from the first difference: "abcd" turned into "abXcd" differs at 2 and gives
// 3. If one text is the beginning of the other, the caret goes to the end.
int CWindowMgr::findInsertionPoint(std::u16string_view before, std::u16string_view after) {
    const auto [inBefore, inAfter] = std::ranges::mismatch(before, after);
    const bool differs = inBefore != before.end() && inAfter != after.end();
    return static_cast<int>(differs ? inAfter - after.begin() + 1 : std::ssize(after));
}

}  // namespace brisel
