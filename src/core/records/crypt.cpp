/*
 * Enciphers and deciphers byte buffers. The base class sets the vector and checks the length, then
 * runs a transform that the derived cipher supplies. A DES transform carries its own copies of the
 * key and vector, so the vector must be set before the transform is made. A vector set in one call
 * stays in force for later calls that pass an empty one.
 */
#include "core/records/crypt.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/prelude.h"
#include "engine/platform/crypto.h"

namespace brisel {
namespace {

engine::DesBlock littleEndianBlock(uint64_t value) {
    engine::DesBlock block;
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<uint8_t>(value >> 8 * i);
    return block;
}

/// The four keys under which enciphering twice gives the plain text back.
bool isWeakDesKey(uint64_t key) {
    // DES ignores the lowest bit of each key byte, so it is masked off: 0x0101'0101'0101'0101
    // becomes 0 and is refused. The mixed keys follow the byte order of `littleEndianBlock`.
    constexpr uint64_t WITHOUT_PARITY = 0xFEFE'FEFE'FEFE'FEFE;
    constexpr uint64_t WEAK_KEYS[] = {0, WITHOUT_PARITY, 0xF0F0'F0F0'E0E0'E0E0, 0x0E0E'0E0E'1E1E'1E1E};
    return std::ranges::count(WEAK_KEYS, key & WITHOUT_PARITY) != 0;
}

}  // namespace

std::optional<CCryptBase::Bytes> CCryptBase::decrypt(ByteView aIV, ByteView aBuffer, int length) {
    if (!aIV.empty() && !setIV(aIV)) return std::nullopt;
    return transform(aBuffer, length, decryptor());
}

std::optional<CCryptBase::Bytes> CCryptBase::encrypt(ByteView aIV, ByteView aBuffer, int length) {
    if (!aIV.empty() && !setIV(aIV)) return std::nullopt;
    return transform(aBuffer, length, encryptor());
}

std::optional<CCryptBase::Bytes> CCryptBase::transform(ByteView aBuffer, int length, const Transform& cipher) {
    // Calling an empty `std::function` would throw, so it is turned into a plain failure here.
    if (!cipher) return std::nullopt;
    // `first` below is undefined for a count beyond the buffer.
    if (length < 0 || length > std::ssize(aBuffer)) {
        log::warning("can't decrypt!:the length lies outside the buffer");
        return std::nullopt;
    }
    auto result = cipher(length == 0 ? aBuffer : aBuffer.first(length));
    if (!result) log::warning("can't decrypt!:the length or the padding is wrong");
    return result;
}

void CCryptBase::dump(ByteView aBuffer) {
    constexpr size_t BYTES_PER_LINE = 8;
    for (size_t at = 0; at < aBuffer.size(); at += BYTES_PER_LINE) {
        const ByteView line = aBuffer.subspan(at, std::min(BYTES_PER_LINE, aBuffer.size() - at));
        // The format applies to each joined byte, as in "0a,ff".
        log::info("{},", fmt::format("{:02x}", fmt::join(line, ",")));
    }
}

bool CCryptDES::initialize(uint64_t uKeyIV, uint64_t uKeyData) {
    // Checked before either member changes, so a refused key leaves the earlier key and vector in
    // place.
    if (isWeakDesKey(uKeyData)) {
        log::warning("crypt initialize error:the key is weak");
        return false;
    }
    m_key = littleEndianBlock(uKeyData);
    m_iv = littleEndianBlock(uKeyIV);
    return true;
}

CCryptBase::Transform CCryptDES::decryptor() const {
    return [key = m_key, iv = m_iv](ByteView bytes) { return engine::desDecrypt(bytes, key, iv); };
}

CCryptBase::Transform CCryptDES::encryptor() const {
    return [key = m_key, iv = m_iv](ByteView bytes) { return std::optional(engine::desEncrypt(bytes, key, iv)); };
}

bool CCryptDES::setIV(ByteView aIV) {
    if (aIV.size() != m_iv.size()) {
        log::warning("can't set initialize vector:it has {} bytes", aIV.size());
        return false;
    }
    std::ranges::copy(aIV, m_iv.begin());
    return true;
}

}  // namespace brisel
