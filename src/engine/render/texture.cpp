/*
 * Turns PNG and JPG files into images and back, and manages what a texture keeps in memory. A
 * decoded texture holds its file and size, and image() fills in the pixels on demand. Images have
 * their bottom row first, so rows are flipped on the way in and out.
 */
#include "engine/render/texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

#include "engine/render/graphics.h"

namespace engine {
namespace {

constexpr int LARGEST_IMAGE_SIDE = 4096;

bool isPngOrJpg(std::span<const uint8_t> bytes) {
    return bytes.size() > 8 && ((bytes[0] == 0x89 && bytes[1] == 'P') || (bytes[0] == 0xFF && bytes[1] == 0xD8));
}

uint32_t bigEndian32(const uint8_t* bytes) {
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

/// Whether every chunk of a PNG file lies within the file. The decoder believes a chunk's length, and a damaged one
/// would have it allocate gigabytes.
bool hasWholeChunks(std::span<const uint8_t> bytes) {
    // A chunk is a 4-byte length, a 4-byte type, the data and a checksum. A first chunk with 13
    // bytes of data puts the next at 8 + 8 + 13 + 4 = 33.
    constexpr size_t SIGNATURE_SIZE = 8;
    constexpr size_t LENGTH_AND_TYPE_SIZE = 8;
    constexpr size_t CHECKSUM_SIZE = 4;
    size_t offset = SIGNATURE_SIZE;
    while (offset + LENGTH_AND_TYPE_SIZE <= bytes.size()) {
        const uint32_t length = bigEndian32(&bytes[offset]);
        const bool isEnd = std::memcmp(&bytes[offset + 4], "IEND", 4) == 0;
        // The subtraction cannot wrap, thanks to the loop's condition, whereas adding a huge
        // length to the offset could where size_t has 32 bits.
        if (length > bytes.size() - offset - LENGTH_AND_TYPE_SIZE) return false;
        offset += LENGTH_AND_TYPE_SIZE + length + CHECKSUM_SIZE;
        if (isEnd) return true;
    }
    return false;
}

/// Files hold their top row first.
void copyUpsideDown(const void* from, void* to, int width, int height) {
    const size_t row = width * sizeof(Color32);
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<char*>(to) + y * row, static_cast<const char*>(from) + (height - 1 - y) * row, row);
}

}  // namespace

Image decodeImage(std::span<const uint8_t> bytes) {
    const int size = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!isPngOrJpg(bytes) || (bytes[0] == 0x89 && !hasWholeChunks(bytes))) return {};
    if (!stbi_info_from_memory(bytes.data(), size, &width, &height, &channels)) return {};
    // Checked from the header, before the decoder allocates: the largest image takes 4096 * 4096 *
    // 4 bytes, or 64 MiB.
    if (width > LARGEST_IMAGE_SIDE || height > LARGEST_IMAGE_SIDE) return {};
    // The 4 asks for RGBA whatever the file holds, to match Color32.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(bytes.data(), size, &width, &height, &channels, 4), stbi_image_free);
    if (!pixels) return {};
    Image image(width, height);
    copyUpsideDown(pixels.get(), image.pixels.data(), width, height);
    return image;
}

std::vector<uint8_t> encodePng(const Image& image) {
    std::vector<Color32> rows(image.pixels.size());
    copyUpsideDown(image.pixels.data(), rows.data(), image.width, image.height);
    std::vector<uint8_t> png;
    const auto append = [](void* into, void* data, int size) {
        auto& bytes = *static_cast<std::vector<uint8_t>*>(into);
        bytes.insert(bytes.end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    stbi_write_png_to_func(append, &png, image.width, image.height, 4, rows.data(), 0);
    return png;
}

Texture::Texture(Image image, PixelFormat format) : m_image(std::move(image)), m_format(format) {}

std::shared_ptr<Texture> Texture::createRenderTarget(int width, int height, PixelFormat format, bool withDepth) {
    auto target = std::make_shared<Texture>(Image(), format);
    // Only the size is set, with no pixels. It may differ from the request: 0 becomes 1 and 5000
    // becomes 4096.
    target->m_image.width = std::clamp(width, 1, LARGEST_IMAGE_SIDE);
    target->m_image.height = std::clamp(height, 1, LARGEST_IMAGE_SIDE);
    target->m_renderTarget = true;
    target->m_withDepth = withDepth;
    return target;
}

// The full decoding proves the file readable and gives the size; the pixels are then dropped.
std::shared_ptr<Texture> Texture::decode(std::span<const uint8_t> bytes) {
    Image image = decodeImage(bytes);
    if (image.empty()) return nullptr;
    auto texture = std::make_shared<Texture>();
    texture->m_image.width = image.width;
    texture->m_image.height = image.height;
    texture->m_file.assign(bytes.begin(), bytes.end());
    return texture;
}

const Image& Texture::image() const {
    // This fills a cache inside a const method, so two threads must not call it at once on one
    // texture.
    if (m_image.empty() && !m_file.empty()) m_image = decodeImage(m_file);
    return m_image;
}

void Texture::setImage(Image image) {
    m_image = std::move(image);
    // With the old file still here, the upload would drop the new pixels and image() would bring
    // back the old picture.
    m_file.clear();
    m_changed = true;
}

Image Texture::readBack() {
    return m_renderTarget ? Graphics::get().device().readPixels(*this) : image();
}

}  // namespace engine
