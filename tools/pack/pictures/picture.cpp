/*
 * Reads named sprites, either from the nested elements of an SVG drawing or from YAML grids of
 * characters, and renders whole drawings as pictures. Both readers yield the same kind of sprite,
 * whose caps are checked against its finished pixels. Images hold their bottom row first, while
 * drawings and grids count from the top, so cutting and drawing both flip the rows. Input that
 * breaks a rule throws an error that carries its place in the source.
 */
#include "pack/pictures/picture.h"

#include <algorithm>
#include <map>

#include "pack/frame/tool.h"

namespace pack {
namespace {

/// Elsewhere "0" stands for no code at all; a part of that name is the digit.
brisel::FiveCC partName(const Source& name) {
    return name.text() == "0" ? brisel::FiveCC("0") : name.fiveCC();
}

/// The attributes of an XML tag, as a map that knows the tag's line.
Source attributesOf(std::string_view tag, const Location& where, const Names& names) {
    std::string yaml(where.line - 1, '\n');
    yaml += '{';
    for (size_t equals; (equals = tag.find("=\"")) != tag.npos;) {
        const size_t nameStart = tag.find_last_of(" \t\r\n", equals) + 1;
        const size_t close = tag.find('"', equals + 2);
        if (close == tag.npos) throw ContentError(where, "an attribute lacks its closing quote");
        // The value keeps its quotes: id="ab" x="3" becomes {'id': "ab", 'x': "3", }, where YAML
        // allows the last comma.
        yaml += fmt::format("'{}': {}, ", tag.substr(nameStart, equals - nameStart),
                            tag.substr(equals + 1, close - equals));
        tag.remove_prefix(close + 1);
    }
    return Source::parse(yaml + '}', where.file, std::make_shared<Names>(names));
}

// Without a patch all four caps are zero. An SVG attribute arrives as text and is split into
// words, a YAML list by its items. At least one row and one column must stay between the caps: at
// a width of 10, left 4 and right 5 pass, left 4 and right 6 fail.
std::array<int, 4> capsOf(const Source& patch, const engine::Image& image) {
    std::array<int, 4> caps{};
    if (!patch) return caps;
    const std::vector<Source> numbers = patch.isText() ? patch.words() : patch.items();
    if (numbers.size() != caps.size()) patch.fail("should be four numbers: left, top, right, bottom");
    std::ranges::transform(numbers, caps.begin(), &Source::as<uint16_t>);
    if (caps[0] + caps[2] >= image.width || caps[1] + caps[3] >= image.height) patch.fail("leaves nothing to stretch");
    return caps;
}

engine::Image cutOut(const engine::Image& drawing, const Source& tag) {
    const int left = tag.get<uint16_t>("x", 0);
    const int top = tag.get<uint16_t>("y", 0);
    engine::Image part(tag.require("width").as<uint16_t>(), tag.require("height").as<uint16_t>());
    if (part.empty() || left + part.width > drawing.width || top + part.height > drawing.height) {
        tag["id"].fail("'{}' reaches outside the drawing", tag["id"].text());
    }
    // `y` counts from the top, image rows from the bottom. In a drawing 100 high, a part with y 10
    // and height 20 starts at row 70 and takes rows 70 to 89.
    const int bottom = drawing.height - top - part.height;
    for (int y = 0; y < part.height; ++y) std::copy_n(&drawing.at(left, bottom + y), part.width, &part.at(0, y));
    return part;
}

}  // namespace

engine::Image renderSvg(const Packer& packer, const std::string& path) {
    const std::string svg = packer.readText(path);
    // The key holds the text of the drawing and not its path, so an edited drawing gets a new key.
    engine::Image image = engine::decodeImage(packer.cached({"svg", svg}, [&] {
        const Workshop workshop({path});
        workshop.write("drawing.svg", svg);
        workshop.run({"rsvg-convert", "--output=drawing.png", "drawing.svg"});
        return workshop.read("drawing.png");
    }));
    if (image.empty()) throw ContentError({path}, "is empty or too large");
    return image;
}

std::vector<Sprite> spritesOfSvg(const Packer& packer, const std::string& path) {
    constexpr std::string_view OPENING = "<svg";
    const std::string svg = packer.readText(path);
    const engine::Image drawing = renderSvg(packer, path);

    std::vector<Sprite> sprites;
    // The search starts one character after the first match, which skips the outer element. If
    // there is none, `npos` + 1 wraps to 0, the second search fails as well and the list stays
    // empty.
    for (size_t at = svg.find(OPENING); (at = svg.find(OPENING, at + 1)) != svg.npos;) {
        const Location where{path, 1 + static_cast<int>(std::count(svg.begin(), svg.begin() + at, '\n'))};
        const Source tag =
            attributesOf(std::string_view(svg).substr(at, svg.find('>', at) - at), where, packer.names());
        if (!tag["id"]) continue;
        Sprite sprite{partName(tag["id"]), tag["id"].where(), cutOut(drawing, tag)};
        sprite.caps = capsOf(tag["data-patch"], sprite.image);
        sprite.color = tag.get("data-color", sprite.color);
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

engine::Image drawGrid(const Source& rows, const Source& key, int scale) {
    // "." starts out clear, but an entry in the key can give it a colour. Keys are measured in
    // bytes, so a character outside ASCII is refused.
    std::map<char, engine::Color32> colors{{'.', {}}};
    for (const Source::Entry& entry : key.entries()) {
        if (entry.key.text().size() != 1) entry.key.fail("should be a single character");
        colors[entry.key.text()[0]] = entry.value.color();
    }
    const std::vector<Source> lines = rows.words();
    if (lines.empty()) rows.fail("has no pixels");
    const size_t width = lines.front().text().size();
    engine::Image image(static_cast<int>(width) * scale, static_cast<int>(lines.size()) * scale);
    for (int y = 0; y < image.height; ++y) {
        const std::string& line = lines[y / scale].text();
        if (line.size() != width) rows.fail("row {} has {} pixels, the first {}", y / scale + 1, line.size(), width);
        for (int x = 0; x < image.width; ++x) {
            const auto color = colors.find(line[x / scale]);
            if (color == colors.end()) rows.fail("'{}' is not in the key", line[x / scale]);
            image.at(x, image.height - 1 - y) = color->second;
        }
    }
    return image;
}

std::vector<Sprite> spritesOfGrids(const Source& file) {
    constexpr int LARGEST_SCALE = 64;
    file.allowKeys({"key", "scale", "parts"});
    std::vector<Sprite> sprites;
    for (const auto& [name, value] : file["parts"].entries()) {
        // A part that is only text is short for a map with nothing but `rows`; its key and scale
        // then come from the file.
        const Source part = (value.isText() ? file.without({"key", "scale", "parts"}).with("rows", value) : value);
        part.allowKeys({"rows", "key", "scale", "patch", "color"});
        const Source scale = part["scale"] ? part["scale"] : file["scale"];
        Sprite sprite{partName(name), name.where()};
        sprite.image = drawGrid(part.require("rows"), part["key"].over(file["key"]),
                                scale ? static_cast<int>(scale.integerIn(1, LARGEST_SCALE)) : 1);
        // The caps count enlarged pixels, not characters: at scale 4, a left cap of 8 covers two
        // characters.
        sprite.caps = capsOf(part["patch"], sprite.image);
        sprite.color = part.get("color", sprite.color);
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

// Alpha stays 0, so a pixel coloured here never passes its colour on, and the bleed is one pixel
// wide whatever the order of the walk. With several visible neighbours the last in the list wins:
// below in memory before above, then right, then left.
void bleedIntoClearPixels(engine::Image& image) {
    engine::Color32* const pixels = image.pixels.data();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            engine::Color32* const pixel = pixels + y * image.width + x;
            if (pixel->a != 0) continue;
            const engine::Color32* const neighbours[] = {
                x > 0 ? pixel - 1 : pixel, x + 1 < image.width ? pixel + 1 : pixel, y > 0 ? pixel - image.width : pixel,
                y + 1 < image.height ? pixel + image.width : pixel};
            for (const engine::Color32* neighbour : neighbours) {
                if (neighbour->a != 0) *pixel = {neighbour->r, neighbour->g, neighbour->b, 0};
            }
        }
    }
}

}  // namespace pack
