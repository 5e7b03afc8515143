#pragma once

#include <array>
#include <optional>

#include "engine/assets/bytes.h"

namespace engine {

using DesBlock = std::array<uint8_t, 8>;

/// DES in CBC mode with PKCS#7 padding.
Bytes desEncrypt(ByteView plain, const DesBlock& key, const DesBlock& iv);
/// None when the length or the padding is wrong.
std::optional<Bytes> desDecrypt(ByteView cipher, const DesBlock& key, const DesBlock& iv);

std::array<uint8_t, 16> md5(ByteView bytes);

}  // namespace engine
