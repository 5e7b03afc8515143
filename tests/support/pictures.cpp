/*
 * Saves screenshots for a person to look at, and gives tests the means to read single pixels and
 * to compare two pictures.
 */
#include "support/pictures.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/platform/files.h"
#include "support/build_paths.h"

namespace brisel::test {

void keepScreenshot(const engine::Image& image, const std::string& name) {
    const std::filesystem::path file = inBuild("screenshots/" + name + ".png");
    std::filesystem::create_directories(file.parent_path());
    // Tests in other processes may keep a picture of the same name at the same moment: each writes a name of its own
    // and the last rename wins.
    const std::string own = fmt::format("{}.{}", file.string(), ::getpid());
    if (const auto problem = engine::writeFile(own, engine::encodePng(image))) throw std::runtime_error(*problem);
    // Both names are in one folder, so the rename replaces an older picture in one go; a failed
    // write has thrown before this and leaves that picture alone.
    std::filesystem::rename(own, file);
}

engine::Color32 pixelAt(const engine::Image& image, const engine::Vec2& point) {
    // Points outside take the nearest edge pixel: in a picture 100 wide, x = 100 reads column 99.
    // The picture must not be empty.
    return image.at(std::clamp(static_cast<int>(point.x), 0, image.width - 1),
                    std::clamp(static_cast<int>(point.y), 0, image.height - 1));
}

int brightness(engine::Color32 color) {
    return (color.r + color.g + color.b) / 3;
}

std::vector<bool> visiblyDiffering(const engine::Image& a, const engine::Image& b) {
    constexpr int VISIBLE_DIFFERENCE = 8;
    std::vector<bool> differing(a.pixels.size());
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        const engine::Color32 p = a.pixels[i];
        const engine::Color32 q = b.pixels.at(i);
        // The three differences are added up: 3 + 3 + 2 counts as visible, 3 + 2 + 2 does not.
        differing[i] = std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) >= VISIBLE_DIFFERENCE;
    }
    return differing;
}

int differingPixels(const engine::Image& a, const engine::Image& b) {
    return static_cast<int>(std::ranges::count(visiblyDiffering(a, b), true));
}

}  // namespace brisel::test
