/*
 * Supplies the walker's conversions of quaternions and colours into plain numbers, and the default
 * refusal of nested records that need a binary stream.
 */
#include "core/records/field_io.h"

namespace brisel {

CReadVariable& CFieldIo::reader(const char* name) {
    throw RecordError(fmt::format("{} can only be read from binary data", name ? name : "the element"));
}

CWriteVariable& CFieldIo::writer(const char* name) {
    throw RecordError(fmt::format("{} can only be written as binary data", name ? name : "the element"));
}

void CFieldIo::quaternion(const char* name, Quat& field) {
    float parts[] = {field.x, field.y, field.z, field.w};
    floats(name, parts);
    // The constructor takes w first, while the stored order is x, y, z, w. When writing, the field
    // is left untouched.
    if (isReading()) field = Quat(parts[3], parts[0], parts[1], parts[2]);
}

void CFieldIo::color(const char* name, WinColor& field) {
    uint32_t packed = field.packed();
    integer<uint32_t>(name, packed, Number::Kind::WinColor);
    if (isReading()) field = WinColor(packed);
}

void CFieldIo::nestedFailure() {
    // The nested record has logged its own reason.
    throw RecordError("");
}

}  // namespace brisel
