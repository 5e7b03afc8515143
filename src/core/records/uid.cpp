/*
 * Packs creation second, wrapping 16-bit counter, server and world number into one identifier,
 * from low bits to high; before `initialize` both numbers are 255.
 */
#include "core/records/uid.h"

#include "engine/platform/services.h"

namespace brisel {

uint64_t UID::create() {
    const uint64_t date = static_cast<uint32_t>(engine::unixTime());
    const uint64_t counter = static_cast<uint16_t>(++m_ulUIDCounter);
    return date | counter << 32 | uint64_t{m_uSvNumber} << 48 | uint64_t{m_uWorldNumber} << 56;
}

void UID::initialize(uint8_t uWorldNumber, uint8_t uSvNumber) {
    m_uWorldNumber = uWorldNumber;
    m_uSvNumber = uSvNumber;
}

}  // namespace brisel
