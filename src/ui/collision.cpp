/*
 * Records what a touch has hit; without a run `richtext` stays empty, so `isAlive` does not take
 * it for expired.
 */
#include "ui/collision.h"

#include "ui/window_base.h"

namespace brisel {

CCollision::CCollision(CWinCtrlBase& cCtrl, const std::shared_ptr<CRichTextOne>& cRichText)
    : window(cCtrl.window()), ctrl(&cCtrl) {
    if (cRichText) richtext = cRichText;
}

bool CCollision::isAlive() const {
    return window && ctrl && !(richtext && richtext->expired());
}

}  // namespace brisel
