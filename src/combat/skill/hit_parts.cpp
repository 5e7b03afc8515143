/*
 * Packs a list of body part numbers, with negative entries closing ranges, into 32 bits.
 */
#include "combat/skill/hit_parts.h"

#include <algorithm>

#include "core/maths/saturate.h"
#include "core/prelude.h"

namespace brisel {

uint32_t hitPartsMask(std::span<const float> params) {
    constexpr int64_t BITS = 32;
    uint32_t mask = 0;
    int64_t previous = -1;
    for (const float param : params) {
        const int64_t value = saturate(param);
        const int64_t last = std::abs(value);
        // A range may not end at or before the previous number: 5, -3 is logged and skipped,
        // leaving only bit 5.
        if (value < 0 && previous >= last) {
            log::error("hit parts flag range is illegal[{}-{}]", previous, last);
            continue;
        }
        const int64_t first = value < 0 ? previous + 1 : value;
        // Part numbers wrap, so 33 sets bit 1.
        for (int64_t part = first; part <= std::min(last, first + BITS); ++part) mask |= 1u << part % BITS;
        previous = last;
    }
    return mask;
}

}  // namespace brisel
