#pragma once

#include "layouts/win_hand_base.h"

namespace brisel {

/// A pointing hand, which the first touch sends away.
class CWinHand : public CWinHandBase {};

}  // namespace brisel
