#pragma once

#include <memory>
#include <optional>

#include "core/input/input.h"
#include "core/prelude.h"

namespace brisel {

class CRichTextOne;
class CWinCtrlBase;
class CWindowBase;

/// What a touch has hit.
struct CCollision {
    explicit CCollision(CWinCtrlBase& cCtrl, const std::shared_ptr<CRichTextOne>& cRichText = nullptr);

    /// False once the window, the control or the run has been destroyed.
    bool isAlive() const;

    Ref<CWindowBase> window;
    Ref<CWinCtrlBase> ctrl;
    std::optional<std::weak_ptr<CRichTextOne>> richtext;  ///< the link or picture that was hit, if any
    bool isTouchListbox = false;                          ///< a scrolling control has taken the touch
    CInput::e_State state = CInput::e_State::Off;
};

}  // namespace brisel
