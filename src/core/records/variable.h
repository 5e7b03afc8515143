#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"

namespace brisel {

class CCryptBase;

/// Thrown when data ends early or is malformed. A record's `read` turns it into a logged `false`.
class RecordError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

/// What the reader and the writer of the game's little-endian files share: the text encoding and the cipher.
class CVariable {
public:
    /// Installs the shared cipher; on failure none is installed.
    static bool crypt(uint64_t uIV, uint64_t uKey);
    static void removeCrypt();

    /// The byte length of `n` UTF-8 characters at `begin`: 0 when the data ends first, negative when it is malformed.
    static int count(std::span<const uint8_t> aBuffer, int begin, int n);

    static void error(std::string_view sError);

protected:
    static CCryptBase* cipher();
};

/// Reads values in place from bytes that must outlive it. Every getter throws `RecordError` past the end.
class CReadVariable : public CVariable {
public:
    explicit CReadVariable(std::span<const uint8_t> aBuffer, int index = 0) : m_aBuffer(aBuffer), m_iIndex(index) {}
    /// Takes the bytes over.
    explicit CReadVariable(std::vector<uint8_t>&& aBuffer, int index = 0)
        : m_aOwned(std::move(aBuffer)), m_aBuffer(m_aOwned), m_iIndex(index) {}
    CReadVariable(CReadVariable&&) = default;
    CReadVariable& operator=(CReadVariable&&) = default;

    std::span<const uint8_t> buffer() const { return m_aBuffer; }
    void setBuffer(std::span<const uint8_t> buffer, int idx);
    void clear() { m_iIndex = 0; }
    /// The length of the whole input.
    int size() const { return static_cast<int>(m_aBuffer.size()); }
    int remaining() const { return size() - m_iIndex; }
    int index() const { return m_iIndex; }
    void setIndex(int index) { m_iIndex = index; }

    bool getBool() { return getU8() != 0; }
    int8_t getS8() { return static_cast<int8_t>(getInteger(1)); }
    uint8_t getU8() { return static_cast<uint8_t>(getInteger(1)); }
    int16_t getS16() { return static_cast<int16_t>(getInteger(2)); }
    uint16_t getU16() { return static_cast<uint16_t>(getInteger(2)); }
    int32_t getS32() { return static_cast<int32_t>(getInteger(4)); }
    uint32_t getU32() { return static_cast<uint32_t>(getInteger(4)); }
    int64_t getS64() { return static_cast<int64_t>(getInteger(8)); }
    uint64_t getU64() { return getInteger(8); }
    float getFloat();
    Vec2 getVector2();
    Vec3 getVector3();
    Vec4 getVector4();
    Quat getQuaternion();
    /// Returns the length in characters.
    int getString(std::string& rsValue, int iMaxLength);
    std::vector<uint8_t> getBinary(int iByte);

    /// An unsigned integer of 1 to 8 bytes.
    uint64_t getInteger(int bytes);
    /// Fills `values`, or throws without moving when they are not all there.
    void getFloats(std::span<float> values);

    /// Replaces the input by its deciphered form; false without a cipher or for damaged data.
    bool decrypt();

private:
    std::span<const uint8_t> take(int bytes);

    std::vector<uint8_t> m_aOwned;
    std::span<const uint8_t> m_aBuffer;
    int m_iIndex;
};

/// Appends values to a buffer that grows by doubling.
class CWriteVariable : public CVariable {
public:
    explicit CWriteVariable(uint32_t uSize = 0);

    /// The whole buffer, which is longer than what was written.
    const std::vector<uint8_t>& buffer() const { return m_aBuffer; }
    /// Exactly the bytes written.
    std::vector<uint8_t> copybuffer() const;
    int size() const { return m_uIndex; }
    void clear() { m_uIndex = 0; }

    /// Any integer, bool or enumeration, in its own width.
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    void put(T value) { putInteger(static_cast<uint64_t>(value), sizeof(T)); }
    /// `MulId` and `FiveCC` travel as their packed value.
    template <class T>
    requires std::is_same_v<decltype(T::m_value), uint32_t>
    void put(T id) { put(id.m_value); }
    void put(float value);
    void put(double) = delete;
    void put(const Vec2& value);
    void put(const Vec3& value);
    void put(const Vec4& value);
    void put(const Quat& value);
    /// A text of more than `iMaxLength` characters is cut, also in the caller's variable.
    void put(std::string& sVal, int iMaxLength);
    void put(std::string_view sVal, int iMaxLength);
    void putBinary(std::span<const uint8_t> bytes);
    /// The low `bytes` bytes of the value.
    void putInteger(uint64_t value, int bytes);

    /// The enciphered form of what was written; empty without a cipher or on failure.
    std::vector<uint8_t> encrypt() const;

private:
    void reserve(size_t bytes);

    std::vector<uint8_t> m_aBuffer;
    int m_uIndex = 0;
};

}  // namespace brisel
