#pragma once

#include "layouts/number_pad_base.h"

namespace brisel {

/// A pad of digit keys, with no behaviour of its own.
class CNumberPad : public CNumberPadBase {};

}  // namespace brisel
