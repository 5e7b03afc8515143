/*
 * Turns the texts, lists and maps of a model source into coloured bricks. draw picks the reader
 * for an item and calls itself for nested ones; single boxes go through drawBox and voxel pictures
 * through drawVoxels, which calls drawBox for each filled cell. Both gather their bricks in a list
 * of their own, run the options over it in the written order, and only then append it to the
 * shared list, so an option never touches bricks drawn earlier. Colour words are resolved through
 * the scopes that Colors carries.
 */
#include "pack/models/drawing.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace pack::models {
namespace {

using engine::Color32;
using engine::Vec3;

/// `name:first:second`.
std::vector<std::string> splitAt(const std::string& text, char separator) {
    // Starting with one piece means the result is never empty, so callers may take front and back
    // unchecked.
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    return pieces;
}

// Alpha stays as it is, because in a vertex colour it names the tint slot or the glow and is no
// brightness.
Color32 shaded(Color32 color, float factor) {
    for (uint8_t* channel : {&color.r, &color.g, &color.b}) {
        *channel = static_cast<uint8_t>(std::clamp(*channel * factor + 0.5f, 0.0f, 255.0f));
    }
    return color;
}

void addMirrorImages(std::vector<Brick>& bricks, int axis) {
    // The count is taken before the loop, since the list grows while it runs. Using mirror and
    // then mirrorz turns one brick into four.
    for (size_t i = 0, count = bricks.size(); i < count; ++i) bricks.push_back(bricks[i].mirrored(axis));
}

/// Whether a point belongs to a form that fills the box from -1 to 1.
using Form = bool (*)(Vec3 p);

// carve relies on each form being the same on both sides of x = 0. The discs leave one axis
// untested and so run the full length of the box along it; the cone and the roofs narrow from a
// half-width of 1 at y = -1 to 0 at y = 1.
const std::map<std::string, Form> FORMS = {
    {"ball", [](Vec3 p) { return dot(p, p) <= 1.0f; }},
    {"disc", [](Vec3 p) { return std::hypot(p.x, p.z) <= 1.0f; }},
    {"discx", [](Vec3 p) { return std::hypot(p.y, p.z) <= 1.0f; }},
    {"discz", [](Vec3 p) { return std::hypot(p.x, p.y) <= 1.0f; }},
    {"cone", [](Vec3 p) { return std::hypot(p.x, p.z) <= (1.0f - p.y) * 0.5f; }},
    {"roof", [](Vec3 p) { return std::abs(p.x) <= (1.0f - p.y) * 0.5f; }},
    {"roofx", [](Vec3 p) { return std::abs(p.z) <= (1.0f - p.y) * 0.5f; }},
};

/// The voxels of a box that lie in a form, as one brick for each row. Every form is convex.
std::vector<Brick> carve(const Brick& box, const std::string& formName, float voxel) {
    const Form contains = FORMS.at(formName);
    const bool tapers = formName == "cone" || formName.starts_with("roof");
    const glm::ivec3 count = glm::max(glm::ivec3(glm::round((box.max - box.min) / voxel)), 1);
    // Cells stretch to fill the box exactly: a side of 5 with a voxel of 1.5 gives 3 cells of
    // about 1.67.
    const Vec3 size = (box.max - box.min) / Vec3(count);

    std::vector<Brick> rows;
    for (int y = 0; y < count.y; ++y) {
        for (int z = 0; z < count.z; ++z) {
            // A tapering form is measured at the foot of each layer, so that the lowest is whole and the highest there.
            const auto isInside = [&](int x) {
                // The 0.01 lets a centre right on the edge count. In the top of 4 layers of a roof
                // 4 cells wide, the half-width comes to 0.2525 and the inner centres lie at 0.25.
                return contains((Vec3(x, y, z) + Vec3(0.5f, tapers ? -0.01f : 0.5f, 0.5f)) / Vec3(count) * 2.0f - 1.0f);
            };
            // Only the low end is searched, as the other end mirrors it. In a disc of 4 by 4 cells
            // the first row has centres at z = -0.75, where x = -0.75 is outside and x = -0.25
            // inside, so the inset is 1 and the brick spans cells 1 and 2.
            int inset = 0;
            while (inset * 2 < count.x && !isInside(inset)) ++inset;
            // Here the search met in the middle without a hit, so the row has no voxel in the
            // form.
            if (inset * 2 >= count.x) continue;
            Brick row = box;
            row.min = box.min + Vec3(inset, y, z) * size;
            row.max = box.min + Vec3(count.x - inset, y + 1, z + 1) * size;
            rows.push_back(row);
        }
    }
    return rows;
}

/// Three slabs, each of which reaches two of the box's sides.
std::vector<Brick> bevel(const Brick& box, float width) {
    // The limit of 0.49 leaves a slab at least 2% of each side, so a width too large for a thin
    // box can't turn it inside out.
    const Vec3 inset = glm::min(Vec3(width), (box.max - box.min) * 0.49f);
    std::vector<Brick> slabs(3, box);
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 margin = inset;
        margin[axis] = 0.0f;
        slabs[axis].min += margin;
        slabs[axis].max -= margin;
    }
    return slabs;
}

/// Cuts the bricks along a grid and gives each piece the shade of its cell.
std::vector<Brick> speckle(const std::vector<Brick>& bricks, float patch) {
    // Two of the four shades are plain, so about half of the cells keep their colour.
    constexpr float SHADES[] = {1.0f, 1.0f, 0.93f, 1.06f};
    std::vector<Brick> pieces;
    for (const Brick& brick : bricks) {
        const glm::ivec3 low(glm::floor(brick.min / patch));
        const glm::ivec3 count = glm::ivec3(glm::ceil(brick.max / patch)) - low;
        for (int i = 0; i < count.x * count.y * count.z; ++i) {
            // Unrolls the index with x fastest: with 3 by 2 cells in x and y, index 4 is x 1, y 1,
            // z 0.
            const glm::ivec3 cell = low + glm::ivec3(i % count.x, i / count.x % count.y, i / count.x / count.y);
            // The hash takes the cell's place in the whole grid, not in the brick, so the same
            // cell gets the same shade in every brick and every run. Negative cells wrap around to
            // large unsigned numbers, which is well defined.
            const glm::uvec3 mixed = glm::uvec3(cell) * glm::uvec3(73856093u, 19349663u, 83492791u);
            Brick piece = brick;
            // Pieces are clipped to the brick: one from 0 to 3 with a patch of 2 becomes 0 to 2
            // and 2 to 3.
            piece.min = glm::max(brick.min, Vec3(cell) * patch);
            piece.max = glm::min(brick.max, Vec3(cell + 1) * patch);
            if (piece.color)
                piece.color = shaded(*piece.color, SHADES[(mixed.x ^ mixed.y ^ mixed.z) * 2654435761u >> 30]);
            pieces.push_back(piece);
        }
    }
    return pieces;
}

void repeatBricks(std::vector<Brick>& bricks, const Source& option, const std::vector<std::string>& pieces) {
    const std::vector<std::string> parts = splitAt(pieces.back(), ',');
    if (pieces.size() != 3 || parts.size() != 3) option.fail("should read like repeat:4:3,0,0");
    // The number includes the original, so 1 adds nothing.
    const int64_t copies = option.withText(pieces[1]).integerIn(1, 256);
    Vec3 stride;
    for (int axis = 0; axis < 3; ++axis) stride[axis] = option.withText(parts[axis]).real();
    // Beyond the first round, i reads bricks that this loop has added, so the strides add up:
    // repeat:4:3,0,0 on a brick at 0 puts copies at 3, 6 and 9.
    for (size_t i = 0, count = bricks.size(); i < count * (copies - 1); ++i) {
        Brick copy = bricks[i];
        copy.min += stride;
        copy.max += stride;
        bricks.push_back(copy);
    }
}

void applyOption(std::vector<Brick>& bricks, const Source& option) {
    const std::vector<std::string> pieces = splitAt(option.text(), ':');
    const std::string& name = pieces.front();
    // An option without a number counts as 1. The three pieces of repeat also leave it at 1, and
    // repeatBricks reads them itself.
    const float amount = pieces.size() == 2 ? option.withText(pieces[1]).real() : 1.0f;
    if (amount <= 0.0f) option.fail("needs a size above 0");

    if (name == "mirror" || name == "mirrorz") {
        addMirrorImages(bricks, name == "mirror" ? 0 : 2);
    } else if (name == "paint") {
        for (Brick& brick : bricks) brick.onlyPaints = true;
    } else if (name == "glow") {
        for (Brick& brick : bricks) {
            // This replaces the tint slot in alpha, so a glowing brick is no longer tinted.
            if (brick.color) brick.color->a = engine::VERTEX_GLOWING;
        }
    } else if (name == "speckle") {
        bricks = speckle(bricks, amount);
    } else if (name == "repeat") {
        repeatBricks(bricks, option, pieces);
    } else if (name == "bevel" || FORMS.contains(name)) {
        // The exchange empties the list and hands over its old bricks, so the loop can refill it
        // while reading them.
        for (const Brick& box : std::exchange(bricks, {})) {
            std::ranges::copy(name == "bevel" ? bevel(box, amount) : carve(box, name, amount),
                              std::back_inserter(bricks));
        }
    } else {
        option.fail("\"{}\" is no option of a box", name);
    }
}

/// `words` are a colour and options.
void drawBox(std::vector<Brick>& bricks, const engine::Bounds& box, std::span<const Source> words,
             const Colors& colors) {
    std::vector<Brick> own{{box.min, box.max, colors.paint(words.front())}};
    for (const Source& option : words.subspan(1)) applyOption(own, option);
    bricks.insert(bricks.end(), own.begin(), own.end());
}

/// The axes along which a picture's columns, rows and layers run.
glm::ivec3 axesOfPlane(const Source& plane) {
    if (!plane || plane.text() == "front") return {0, 1, 2};
    if (plane.text() == "top") return {0, 2, 1};
    if (plane.text() != "side") plane.fail("should be front, top or side");
    return {2, 1, 0};
}

void drawVoxels(std::vector<Brick>& bricks, const Source& block, const Colors& colors) {
    block.allowKeys({"at", "plane", "depth", "size", "key", "layers", "mirror", "mirrorz", "paint"});
    const glm::ivec3 axes = axesOfPlane(block["plane"]);
    const Source key = block.require("key");
    Vec3 size(block.get("size", 1.0f));
    // Without a depth, cells are cubes. This axis is the one along which the layers are stacked.
    size[axes.z] = block.get("depth", size.x);

    std::vector<Brick> own;
    Vec3 corner = block.get("at", Vec3(0.0f));
    for (const Source& layer : block.require("layers").items()) {
        const std::vector<Source> rows = layer.words();
        for (size_t row = 0; row < rows.size(); ++row) {
            // Pictures are written top row first, so the last row is the one at the corner and
            // rows climb from there.
            const std::string& line = rows[rows.size() - 1 - row].text();
            for (size_t column = 0; column < line.size(); ++column) {
                if (line[column] == '.') continue;
                // Each character is a key entry of its own, holding a colour and options just as a
                // box does. Those options act on this one cell.
                const std::vector<Source> words = key[line.substr(column, 1)].words();
                if (words.empty()) layer.fail("the key has no \"{}\"", line[column]);
                Vec3 low = corner;
                low[axes.x] += static_cast<float>(column) * size[axes.x];
                low[axes.y] += static_cast<float>(row) * size[axes.y];
                drawBox(own, {low, low + size}, words, colors);
            }
        }
        corner[axes.z] += size[axes.z];
    }
    for (const char* option : {"mirror", "mirrorz", "paint"}) {
        // The block's own options run after all layers are drawn, so they mirror or mark the
        // picture as a whole.
        if (block.get(option, false)) applyOption(own, block[option].withText(option));
    }
    bricks.insert(bricks.end(), own.begin(), own.end());
}

}  // namespace

Colors Colors::inside(const Source& replacements) const {
    // Works on a copy, so the replacements end with the part of the model that they were given
    // for.
    Colors inner = *this;
    if (replacements) inner.m_scopes.push_back(replacements);
    return inner;
}

std::optional<Color32> Colors::resolve(const Source& name, size_t scopeCount, int depth) const {
    constexpr int DEEPEST_ALIAS = 16;
    if (depth > DEEPEST_ALIAS) name.fail("stands for itself");
    const std::string& text = name.text();
    // Splitting at the last star lets factors stack: red*0.9*1.1 shades red*0.9 by 1.1. The depth
    // need not grow, as the text gets shorter each time.
    if (const size_t star = text.rfind('*'); star != std::string::npos) {
        const auto base = resolve(name.withText(text.substr(0, star)), scopeCount, depth);
        return base ? std::optional(shaded(*base, name.withText(text.substr(star + 1)).real())) : std::nullopt;
    }
    // The innermost scope that has the name wins.
    for (size_t scope = scopeCount; scope-- > 0;) {
        if (!m_scopes[scope].has(text)) continue;
        // Names of a model's own may build on one another; palette names may be exchanged.
        const Source replacement = m_scopes[scope][text];
        // A palette name is looked up next in the outer scopes only, so a scope that maps red to
        // blue and blue to red swaps them instead of circling. Other names may be found in the
        // same scope again, and the depth limit stops those that lead back to themselves.
        const bool isOfPalette = name.names().color(replacement.text()).has_value();
        return resolve(replacement, isOfPalette ? scope : scope + 1, depth + 1);
    }
    if (text == "none") return std::nullopt;
    if (text.size() == 5 && text.starts_with("tint") && text[4] >= '0' && text[4] <= '3') {
        // White with the slot number 0 to 3 as alpha.
        return Color32{255, 255, 255, static_cast<uint8_t>(text[4] - '0')};
    }
    Color32 color = name.color();
    color.a = engine::VERTEX_FIXED;
    return color;
}

engine::Color Colors::plain(const Source& name) const {
    // paint uses alpha for its own marks, so the real alpha is fetched from the palette by the
    // name as written; a name that the palette lacks is opaque.
    const auto direct = name.names().color(name.text());
    Color32 color = paint(name).value_or(Color32{});
    color.a = direct ? direct->a : 255;
    return engine::toColor(color);
}

engine::Bounds readRanges(const Source& text) {
    const std::vector<Source> words = text.words();
    if (words.size() < 3) text.fail("should begin with three ranges, like -4..4 0..8 -2..2");
    engine::Bounds box;
    for (int axis = 0; axis < 3; ++axis) {
        const std::string& range = words[axis].text();
        const size_t dots = range.find("..");
        const float from = text.withText(range.substr(0, dots)).real();
        // A lone number is a range one unit long: 2 means 2..3. Ends may come in either order, as
        // they are sorted below.
        const float to = dots == std::string::npos ? from + 1.0f : text.withText(range.substr(dots + 2)).real();
        if (from == to) text.fail("the range {} is empty", range);
        box.min[axis] = std::min(from, to);
        box.max[axis] = std::max(from, to);
    }
    return box;
}

// An absent item draws nothing, which lets the last branch pass on boxes and voxels without
// checking for them.
void draw(std::vector<Brick>& bricks, const Source& item, const Colors& colors) {
    if (item.isText()) {
        const std::vector<Source> words = item.words();
        if (words.size() < 4) item.fail("\"{}\" should be three ranges and a colour", item.text());
        drawBox(bricks, readRanges(item), std::span(words).subspan(3), colors);
    } else if (item.isList()) {
        for (const Source& one : item.items()) draw(bricks, one, colors);
    } else if (item.has("layers")) {
        drawVoxels(bricks, item, colors);
    } else if (item) {
        item.allowKeys({"boxes", "voxels"});
        draw(bricks, item["boxes"], colors);
        draw(bricks, item["voxels"], colors);
    }
}

}  // namespace pack::models
