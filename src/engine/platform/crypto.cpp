/*
 * Wraps mbed TLS for DES-CBC and MD5 on whole buffers in memory. Encryption pads first and
 * decryption checks and strips the padding afterwards, while both share one routine that expects
 * whole blocks.
 */
#include "engine/platform/crypto.h"

#include <mbedtls/des.h>
#include <mbedtls/md5.h>

#include <algorithm>

namespace engine {
namespace {

constexpr size_t DES_BLOCK_SIZE = std::tuple_size_v<DesBlock>;

// The chain is taken by value because mbed TLS overwrites it with the last cipher block; the
// caller's vector stays as it was.
Bytes runDes(int direction, ByteView input, const DesBlock& key, DesBlock chain) {
    mbedtls_des_context context;
    mbedtls_des_init(&context);
    (direction == MBEDTLS_DES_ENCRYPT ? mbedtls_des_setkey_enc : mbedtls_des_setkey_dec)(&context, key.data());
    Bytes output(input.size());
    mbedtls_des_crypt_cbc(&context, direction, input.size(), chain.data(), input.data(), output.data());
    mbedtls_des_free(&context);
    return output;
}

}  // namespace

Bytes desEncrypt(ByteView plain, const DesBlock& key, const DesBlock& iv) {
    // Between 1 and 8 bytes: 5 bytes gain three of value 3, and 8 bytes gain a whole block of
    // value 8, so there is always padding to remove.
    const size_t padding = DES_BLOCK_SIZE - plain.size() % DES_BLOCK_SIZE;
    Bytes padded(plain.size() + padding, static_cast<uint8_t>(padding));
    std::ranges::copy(plain, padded.begin());
    return runDes(MBEDTLS_DES_ENCRYPT, padded, key, iv);
}

std::optional<Bytes> desDecrypt(ByteView cipher, const DesBlock& key, const DesBlock& iv) {
    if (cipher.empty() || cipher.size() % DES_BLOCK_SIZE != 0) return {};
    Bytes plain = runDes(MBEDTLS_DES_DECRYPT, cipher, key, iv);
    // The last byte tells the length, and it must lie within 1 to 8 before the count below may
    // step back that far.
    const uint8_t padding = plain.back();
    if (padding == 0 || padding > DES_BLOCK_SIZE) return {};
    if (std::count(plain.end() - padding, plain.end(), padding) != padding) return {};
    plain.resize(plain.size() - padding);
    return plain;
}

std::array<uint8_t, 16> md5(ByteView bytes) {
    std::array<uint8_t, 16> digest{};
    mbedtls_md5_ret(bytes.data(), bytes.size(), digest.data());
    return digest;
}

}  // namespace engine
