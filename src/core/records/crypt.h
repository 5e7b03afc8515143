#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace brisel {

/// A cipher. Failures are logged as warnings and give nothing.
class CCryptBase {
public:
    using Bytes = std::vector<uint8_t>;
    using ByteView = std::span<const uint8_t>;
    using Transform = std::function<std::optional<Bytes>(ByteView)>;

    virtual ~CCryptBase() = default;

    virtual Transform decryptor() const = 0;
    virtual Transform encryptor() const = 0;
    virtual bool setIV(ByteView aIV) = 0;
    /// The first `length` bytes, or all for 0. An initialisation vector that is not empty is set first.
    virtual std::optional<Bytes> decrypt(ByteView aIV, ByteView aBuffer, int length);
    virtual std::optional<Bytes> encrypt(ByteView aIV, ByteView aBuffer, int length);

    static std::optional<Bytes> transform(ByteView aBuffer, int length, const Transform& cipher);
    /// Writes the bytes to the log, eight to a line.
    static void dump(ByteView aBuffer);
};

/// DES in CBC mode with PKCS#7 padding.
class CCryptDES : public CCryptBase {
public:
    /// Both are taken as their eight bytes in little-endian order. A weak key is refused.
    bool initialize(uint64_t uKeyIV, uint64_t uKeyData);

    Transform decryptor() const override;
    Transform encryptor() const override;
    bool setIV(ByteView aIV) override;

private:
    std::array<uint8_t, 8> m_key{};
    std::array<uint8_t, 8> m_iv{};
};

}  // namespace brisel
