/*
 * Packs sprites into one texture and describes where each of them lies. `buildAtlas` doubles the
 * width until the height that `shelve` needs is no greater, and only then makes the image, pastes
 * each sprite into its slot and has `describe` work out the texture coordinates. Slots and parts
 * keep the order of the sprites, whatever order the shelves are filled in.
 */
#include "pack/pictures/atlas.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace pack {
namespace {

// Pixels on each side of a sprite, which `paste` fills with its edge colours so that filtering
// does not pick up a neighbour.
constexpr int GUTTER = 2;
constexpr int SMALLEST_ATLAS = 16;
constexpr int LARGEST_ATLAS = 4096;

/// The lower left pixel of a sprite.
struct Slot {
    int x = 0;
    int y = 0;
};

/// Fills shelves, the tallest sprites first, and answers the height used; more than `LARGEST_ATLAS` when one is too
/// wide.
int shelve(const std::vector<Sprite>& sprites, int width, std::vector<Slot>& slots) {
    std::vector<size_t> order(sprites.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](size_t i) { return sprites[i].image.height; });

    Slot next;
    int height = 0;
    for (const size_t i : order) {
        const int needed = sprites[i].image.width + 2 * GUTTER;
        // The answer exceeds every allowed width, so `buildAtlas` goes on to the next one. Slots
        // set so far are overwritten then.
        if (needed > width) return LARGEST_ATLAS + 1;
        // The new shelf starts above everything placed so far. As heights only fall, its first
        // sprite is its tallest.
        if (next.x + needed > width) next = {0, height};
        slots[i] = {next.x + GUTTER, next.y + GUTTER};
        next.x += needed;
        height = std::max(height, next.y + sprites[i].image.height + 2 * GUTTER);
    }
    return height;
}

void paste(engine::Image& atlas, const engine::Image& image, Slot slot) {
    for (int y = -GUTTER; y < image.height + GUTTER; ++y) {
        // Rows in the gutter repeat the nearest row of the image, which has to have at least one
        // pixel each way.
        const engine::Color32* from = &image.at(0, std::clamp(y, 0, image.height - 1));
        engine::Color32* to = &atlas.at(slot.x, slot.y + y);
        std::fill_n(to - GUTTER, GUTTER, from[0]);
        std::copy_n(from, image.width, to);
        std::fill_n(to + image.width, GUTTER, from[image.width - 1]);
    }
}

/// The borders of the pieces along one axis: one piece, or three when there are caps.
std::vector<float> borders(int from, int to, int firstCap, int lastCap, int atlasSize) {
    const int direction = to > from ? 1 : -1;
    std::vector<int> pixels{from, to};
    // From 10 to 50 with caps of 8 and 4, the borders are 10, 18, 46 and 50. If just one cap is
    // zero, its piece stays in the list with no extent.
    if (firstCap + lastCap > 0) pixels = {from, from + direction * firstCap, to - direction * lastCap, to};
    std::vector<float> fractions;
    for (const int pixel : pixels) fractions.push_back(static_cast<float>(pixel) / static_cast<float>(atlasSize));
    return fractions;
}

brisel::t_SpriteDataOne describe(const Sprite& sprite, Slot slot, const engine::Image& atlas) {
    using brisel::e_Patch;
    const auto [left, top, right, bottom] = sprite.caps;
    const auto columns = borders(slot.x, slot.x + sprite.image.width, left, right, atlas.width);
    // Rows run from the top edge down, so `from` is the larger value and the pieces come out top
    // row first.
    const auto rows = borders(slot.y + sprite.image.height, slot.y, top, bottom, atlas.height);

    brisel::t_SpriteDataOne part;
    part.m_id = sprite.name;
    part.m_color = sprite.color;
    if (columns.size() > 2) part.m_ePatch = e_Patch::H3;
    if (rows.size() > 2) part.m_ePatch = columns.size() > 2 ? e_Patch::HV9 : e_Patch::V3;
    for (size_t row = 0; row + 1 < rows.size(); ++row) {
        for (size_t column = 0; column + 1 < columns.size(); ++column) {
            part.m_aUV.emplace_back(columns[column], rows[row + 1], columns[column + 1], rows[row]);
        }
    }
    return part;
}

}  // namespace

Atlas buildAtlas(const std::vector<Sprite>& sprites, const Location& where) {
    std::vector<Slot> slots(sprites.size());
    int width = SMALLEST_ATLAS;
    int height = 0;
    // The width is a power of two, so rounding the height up cannot exceed it: a height of 60 at
    // width 64 gives 64 by 64.
    while ((height = shelve(sprites, width, slots)) > width) {
        width *= 2;
        if (width > LARGEST_ATLAS) throw ContentError(where, "its parts do not fit into one texture");
    }
    // With sides that are powers of two, every texture coordinate is exact.
    Atlas atlas{engine::Image(width, static_cast<int>(std::bit_ceil(static_cast<unsigned>(height))))};
    for (size_t i = 0; i < sprites.size(); ++i) {
        // The bleeding changes pixels, so it works on a copy.
        engine::Image image = sprites[i].image;
        bleedIntoClearPixels(image);
        paste(atlas.image, image, slots[i]);
        atlas.parts.push_back(describe(sprites[i], slots[i], atlas.image));
    }
    return atlas;
}

}  // namespace pack
