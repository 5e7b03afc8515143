#pragma once

#include "engine/assets/bytes.h"

namespace pack {

/// The seconds from the start of a MIDI file to the end of the bar in which its last note ends. The tempo and the
/// metre must not change. Throws `brisel::RecordError` for a malformed file.
double secondsInWholeBars(engine::ByteView midi);

}  // namespace pack
