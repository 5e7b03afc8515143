#pragma once

#include <cstdint>
#include <string>

namespace brisel {

/// What a focused control asks of the on-screen keyboard.
struct t_KeyboardInfo {
    int m_type = 0;
    bool m_autoCorrect = false;
    bool m_multiline = false;
    bool m_secure = false;
    bool m_alert = false;
    bool m_hideInput = false;
    uint32_t m_style = 0;
    int m_insert = 0;
};

/// A control that takes the keyboard focus. Texts are UTF-16, so that the points are plain indexes; a selection point
/// of -1 is no selection.
class IWinKeyFocusable {
public:
    virtual ~IWinKeyFocusable() = default;

    virtual void lostFocus() = 0;
    /// Answers what the control made of the text, and moves the points to fit it.
    virtual std::u16string setInputText(std::u16string inputText, int& insertPt, int& selectionPt) = 0;
    virtual std::u16string getInputText(t_KeyboardInfo& info) const = 0;
    virtual void commit() = 0;
    virtual bool validCharCode(char16_t c) const = 0;
    virtual std::u16string Content() const = 0;
    virtual bool editable() const = 0;
    virtual void setEditable(bool editable) = 0;
    virtual void goUp() = 0;
    virtual void goDown() = 0;
};

}  // namespace brisel
