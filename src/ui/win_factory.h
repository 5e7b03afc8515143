#pragma once

#include <memory>

#include "ui/layout/ctrl_kind.h"
#include "ui/layout/win_property.h"

namespace brisel {

class CWinContents;
class CWinCtrlBase;
class CWindowBase;

/// Makes and copies controls by their kind. A kind without a class gives null.
class CWinFactory {
public:
    static std::unique_ptr<CWinCtrlBase> create(CWindowBase& cWindow, e_WinCtrlKind eKind);
    static std::unique_ptr<CWinCtrlBase> copyCtrl(const CWinCtrlBase& src, CWinContents* parent);
    static bool hasClass(e_WinCtrlKind eKind);
    static uint32_t getChunk(e_WinProperty eProperty) { return WinPropertyChunk::codeOf(eProperty); }
};

}  // namespace brisel
