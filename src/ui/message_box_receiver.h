#pragma once

#include <functional>

namespace brisel {

/// The answer of a message box; also known as `CMessageBox::e_Kind`.
enum class e_MessageBoxKind { Ok, Yes, No, Cancel };

/// Receives the answer of a message box. Whoever implements it also derives from `engine::Tracked`.
class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    virtual void iMessageBox(e_MessageBoxKind eKind, int iMsgBoxId) = 0;
};

/// Receives the answer likewise. When the box is closed without a button, false keeps it open.
using DlMessageBox = std::function<bool(e_MessageBoxKind eKind, int iMsgBoxId)>;

}  // namespace brisel
