/*
 * Packs short texts into a four-byte or eight-byte integer and unpacks them again.
 */
#include "core/records/byte_cc.h"

#include "core/prelude.h"

namespace brisel {

template <class Value>
Value ByteCC<Value>::Id(std::string_view sCC) {
    constexpr std::string_view NAME = sizeof(Value) == 4 ? "FourCC" : "EightCC";
    constexpr unsigned char LAST_CODE = 128;
    if (sCC.size() > sizeof(Value)) {
        log::info("can't convert {}:{}", NAME, sCC);
        return 0;
    }
    Value value = 0;
    for (size_t i = 0; i < sCC.size(); ++i) {
        const auto code = static_cast<unsigned char>(sCC[i]);
        if (code > LAST_CODE) {
            log::info("can't use character code for  {}:{}", NAME, sCC);
            return 0;
        }
        // Widening to `Value` before the shift lets the eight-byte form reach its upper half; "AB"
        // gives 0x41 | 0x42 << 8, which is 0x4241.
        value |= Value{code} << 8 * i;
    }
    return value;
}

template <class Value>
std::string ByteCC<Value>::ToString() const {
    std::string text;
    // A zero byte ends the text, so shorter texts need no stored length.
    for (Value rest = m_value; (rest & 0xFF) != 0; rest >>= 8) text += static_cast<char>(rest & 0xFF);
    return text;
}

template struct ByteCC<uint32_t>;
template struct ByteCC<uint64_t>;

}  // namespace brisel
