#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/maths/color.h"
#include "engine/render/gpu_object.h"

namespace engine {

/// Pixels, row by row from the *bottom*: the first row is v = 0.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Image() = default;
    Image(int w, int h, Color32 fill = {}) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}

    bool empty() const { return pixels.empty(); }
    Color32& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Color32& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

/// Reads a PNG or JPG file. The image is empty when the bytes are malformed or claim more than 4096 pixels each way.
Image decodeImage(std::span<const uint8_t> bytes);
std::vector<uint8_t> encodePng(const Image& image);

enum class PixelFormat { Rgba8, Rgb565, Rgba4 };
enum class Filter { Linear, Point };
enum class Wrap { Clamp, Repeat };

/// A picture to draw with, or one to draw into. Textures are held by `shared_ptr` and belong to no scene.
class Texture {
public:
    explicit Texture(Image image = {}, PixelFormat format = PixelFormat::Rgba8);
    /// A target for a camera. Its contents are never lost, and every format is supported.
    static std::shared_ptr<Texture> createRenderTarget(int width, int height, PixelFormat format = PixelFormat::Rgba8,
                                                       bool withDepth = true);
    /// Null when the bytes are no picture. The texture keeps the file, which is far smaller than its pixels.
    static std::shared_ptr<Texture> decode(std::span<const uint8_t> bytes);

    int width() const { return m_image.width; }
    int height() const { return m_image.height; }
    PixelFormat format() const { return m_format; }
    bool isRenderTarget() const { return m_renderTarget; }
    bool hasDepth() const { return m_withDepth; }

    /// A render target has no pixels here: use `readBack`.
    const Image& image() const;
    /// Replaces the pixels, and with them the size.
    void setImage(Image image);
    /// What a render target holds now; for any other texture its image.
    Image readBack();

    std::string name;
    Filter filter = Filter::Linear;
    Wrap wrap = Wrap::Clamp;

private:
    friend class Device;

    mutable Image m_image;
    /// Stands for the pixels while they are not needed here.
    std::vector<uint8_t> m_file;
    PixelFormat m_format;
    bool m_renderTarget = false;
    bool m_withDepth = false;
    bool m_changed = true;
    std::unique_ptr<GpuObject> m_gpu;
};

}  // namespace engine
