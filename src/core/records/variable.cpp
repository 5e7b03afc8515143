/*
 * Reads and writes little-endian values, UTF-8 texts and vectors, and passes whole buffers through
 * one shared cipher. Reading funnels through `take`, which checks the bounds and advances the
 * index; writing goes through `putInteger` and `putBinary`, which grow the buffer first. The
 * cipher belongs to the process, not to a variable, so `crypt` must have succeeded before
 * `encrypt` or `decrypt` can give a result.
 */
#include "core/records/variable.h"

#include <algorithm>
#include <bit>

#include "core/records/crypt.h"

namespace brisel {
namespace {

// `reserve` grows by doubling, which would never end if the buffer started with a size of 0.
constexpr uint32_t SMALLEST_WRITE_BUFFER = 8;

// Null while no cipher is installed; `encrypt` and `decrypt` test for that.
std::unique_ptr<CCryptDES> s_cryptDES;

bool isContinuationByte(uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

/// How many continuation bytes follow this first byte of a character; -1 when no character can start with it.
int continuationCount(uint8_t first) {
    if (first < 0x80) return 0;
    if (first < 0xC0) return -1;
    if (first < 0xE0) return 1;
    if (first < 0xF0) return 2;
    return first < 0xF8 ? 3 : -1;
}

// Reader and writer both derive the width of the count from the field's limit: 255 gives one byte,
// 256 gives two. Changing a limit across such a border changes the file format.
int stringCountBytes(int maxLength) {
    if (maxLength < 0x100) return 1;
    return maxLength < 0x10000 ? 2 : 4;
}

}  // namespace

bool CVariable::crypt(uint64_t uIV, uint64_t uKey) {
    s_cryptDES = std::make_unique<CCryptDES>();
    if (!s_cryptDES->initialize(uIV, uKey)) removeCrypt();
    return s_cryptDES != nullptr;
}

void CVariable::removeCrypt() {
    s_cryptDES.reset();
}

CCryptBase* CVariable::cipher() {
    return s_cryptDES.get();
}

// Walks character by character: for n = 1 and the bytes C3 A9, the first byte announces one more,
// and the result is 2.
int CVariable::count(std::span<const uint8_t> aBuffer, int begin, int n) {
    constexpr int BAD_FIRST_BYTE = -4;
    auto at = static_cast<size_t>(begin);
    for (int character = 0; character < n; ++character) {
        if (at >= aBuffer.size()) return 0;
        const uint8_t first = aBuffer[at++];
        const int following = continuationCount(first);
        if (following < 0) {
            log::error("char code error:{}", first);
            return BAD_FIRST_BYTE;
        }
        for (int i = 0; i < following; ++i, ++at) {
            // A character broken off by the end of the data counts as malformed too; 0 is kept for
            // data that ends between characters.
            if (at >= aBuffer.size() || !isContinuationByte(aBuffer[at])) return -following;
        }
    }
    return static_cast<int>(at) - begin;
}

void CVariable::error(std::string_view sError) {
    log::error("{}", sError);
}

void CReadVariable::setBuffer(std::span<const uint8_t> buffer, int idx) {
    m_aBuffer = buffer;
    m_iIndex = idx;
}

std::span<const uint8_t> CReadVariable::take(int bytes) {
    // The check comes before the index moves, so a failed read leaves the position unchanged. The
    // index itself is tested because `setIndex` accepts any number.
    if (m_iIndex < 0 || bytes < 0 || bytes > remaining()) {
        throw RecordError(fmt::format("data ends early: {} bytes wanted at {} of {}", bytes, m_iIndex, size()));
    }
    m_iIndex += bytes;
    return m_aBuffer.subspan(m_iIndex - bytes, bytes);
}

uint64_t CReadVariable::getInteger(int bytes) {
    uint64_t value = 0;
    int shift = 0;
    for (const uint8_t byte : take(bytes)) {
        // The lowest byte comes first: 34 12 gives 0x34 | 0x12 << 8 = 0x1234.
        value |= uint64_t{byte} << shift;
        shift += 8;
    }
    return value;
}

float CReadVariable::getFloat() {
    return std::bit_cast<float>(getU32());
}

void CReadVariable::getFloats(std::span<float> values) {
    // Taking the whole block at once means a shortage throws before the first value is filled.
    CReadVariable all(take(static_cast<int>(values.size_bytes())));
    for (float& value : values) value = all.getFloat();
}

Vec2 CReadVariable::getVector2() {
    float v[2];
    getFloats(v);
    return {v[0], v[1]};
}

Vec3 CReadVariable::getVector3() {
    float v[3];
    getFloats(v);
    return {v[0], v[1], v[2]};
}

Vec4 CReadVariable::getVector4() {
    float v[4];
    getFloats(v);
    return {v[0], v[1], v[2], v[3]};
}

Quat CReadVariable::getQuaternion() {
    const Vec4 v = getVector4();
    // The data holds x, y, z, w, but the constructor is given w first.
    return {v.w, v.x, v.y, v.z};
}

int CReadVariable::getString(std::string& rsValue, int iMaxLength) {
    const auto length = static_cast<int32_t>(getInteger(stringCountBytes(iMaxLength)));
    // The stored length counts characters, not bytes. A four-byte count with its top bit set turns
    // negative in the cast and is refused here.
    if (length < 0 || length > iMaxLength) {
        log::error("{}index error", length);
        throw RecordError("string is longer than its field");
    }
    const int bytes = count(m_aBuffer, m_iIndex, length);
    if (bytes < 0) throw RecordError("string is not UTF-8");
    const auto text = take(bytes);
    rsValue.assign(text.begin(), text.end());
    // `count` gives 0 for an empty text and also when the data ends between characters; either way
    // the text becomes empty and the index stays just behind the count.
    return bytes == 0 ? 0 : length;
}

std::vector<uint8_t> CReadVariable::getBinary(int iByte) {
    const auto bytes = take(iByte);
    return {bytes.begin(), bytes.end()};
}

bool CReadVariable::decrypt() {
    auto plain = cipher() ? cipher()->decrypt({}, m_aBuffer, size()) : std::nullopt;
    if (!plain) return false;
    // The result is complete before the old bytes are replaced, since `m_aBuffer` may be a view of
    // `m_aOwned`. The index is not reset.
    m_aOwned = std::move(*plain);
    m_aBuffer = m_aOwned;
    return true;
}

CWriteVariable::CWriteVariable(uint32_t uSize) : m_aBuffer(std::max(uSize, SMALLEST_WRITE_BUFFER)) {}

std::vector<uint8_t> CWriteVariable::copybuffer() const {
    return {m_aBuffer.begin(), m_aBuffer.begin() + m_uIndex};
}

void CWriteVariable::reserve(size_t bytes) {
    while (m_uIndex + bytes > m_aBuffer.size()) m_aBuffer.resize(m_aBuffer.size() * 2);
}

void CWriteVariable::putInteger(uint64_t value, int bytes) {
    reserve(bytes);
    for (int i = 0; i < bytes; ++i, value >>= 8) m_aBuffer[m_uIndex++] = static_cast<uint8_t>(value);
}

void CWriteVariable::putBinary(std::span<const uint8_t> bytes) {
    reserve(bytes.size());
    std::ranges::copy(bytes, m_aBuffer.begin() + m_uIndex);
    m_uIndex += static_cast<int>(bytes.size());
}

void CWriteVariable::put(float value) {
    put(std::bit_cast<uint32_t>(value));
}

void CWriteVariable::put(const Vec2& value) {
    for (const float part : {value.x, value.y}) put(part);
}

void CWriteVariable::put(const Vec3& value) {
    for (const float part : {value.x, value.y, value.z}) put(part);
}

void CWriteVariable::put(const Vec4& value) {
    for (const float part : {value.x, value.y, value.z, value.w}) put(part);
}

void CWriteVariable::put(const Quat& value) {
    put(Vec4(value.x, value.y, value.z, value.w));
}

void CWriteVariable::put(std::string& sVal, int iMaxLength) {
    int length = 0;
    for (size_t at = 0; at < sVal.size(); ++at) {
        if (isContinuationByte(static_cast<uint8_t>(sVal[at]))) continue;
        // The cut falls on the first byte of the character beyond the limit, so no character is
        // split: with a limit of 2, the bytes 61 C3 A9 62 are cut to the first three.
        if (length == iMaxLength) {
            log::info("string length is too long");
            sVal.resize(at);
            break;
        }
        ++length;
    }
    const int countBytes = stringCountBytes(iMaxLength);
    const size_t needed = m_uIndex + countBytes + sVal.size();
    // Makes room for count and text in one step, so the two calls below need not grow the buffer
    // again.
    if (needed > m_aBuffer.size()) m_aBuffer.resize(needed + 2 * m_aBuffer.size());
    putInteger(length, countBytes);
    putBinary({reinterpret_cast<const uint8_t*>(sVal.data()), sVal.size()});
}

void CWriteVariable::put(std::string_view sVal, int iMaxLength) {
    std::string copy(sVal);
    put(copy, iMaxLength);
}

std::vector<uint8_t> CWriteVariable::encrypt() const {
    if (!cipher()) return {};
    // The part of the buffer behind `m_uIndex` is spare room and must not be enciphered with the
    // rest.
    return cipher()->encrypt({}, std::span(m_aBuffer).first(m_uIndex), m_uIndex).value_or(std::vector<uint8_t>{});
}

}  // namespace brisel
