/*
 * Packs each folder under `sheets` into one atlas with its sprite record, and each SVG under
 * `pictures` into a texture of its own. The folder or file name supplies the identifier, which
 * picks the package that receives the result. Sheets and pictures both declare their identifiers
 * as "texture", so they draw on one set of them. Some results go to the built-in store, under
 * names instead of a package.
 */
#include <map>

#include "pack/pictures/atlas.h"

namespace pack {
namespace {

constexpr const char* SHEET_SETTINGS = "/sheet.yaml";

/// Compressing a large picture is slow.
Bytes cachedPng(const Packer& packer, const engine::Image& image) {
    // The width is part of the key because the pixels alone don't tell the shape: 2 by 8 and 4 by
    // 4 clear pixels are the same bytes. The height follows from the two.
    const std::string pixels(reinterpret_cast<const char*>(image.pixels.data()), image.pixels.size() * 4);
    return packer.cached({"png", std::to_string(image.width), pixels}, [&] { return engine::encodePng(image); });
}

std::vector<Sprite> spritesOfFolder(Packer& packer, const std::string& folder) {
    std::vector<Sprite> sprites;
    // Shared by all files of the folder, so a name used in a drawing and again in a grid is
    // caught, with both places in the error.
    std::map<uint32_t, Location> taken;
    const auto add = [&](std::vector<Sprite> more) {
        for (Sprite& sprite : more) {
            const auto [first, isNew] = taken.try_emplace(sprite.name, sprite.where);
            if (!isNew) throw ContentError(sprite.where, "this part is also at " + first->second.text());
            sprites.push_back(std::move(sprite));
        }
    };
    for (const std::string& path : packer.files(folder, ".svg"))
        packer.attempt([&] { add(spritesOfSvg(packer, path)); });
    for (const std::string& path : packer.files(folder, ".yaml")) {
        if (path != folder + SHEET_SETTINGS) packer.attempt([&] { add(spritesOfGrids(packer.load(path))); });
    }
    return sprites;
}

/// The identifier that a file or folder is named after: "100.0.1" or "100.0.1-skin".
brisel::MulId idOfName(const std::string& name, const std::string& path) {
    // Without a hyphen `find` gives `npos` and the whole name is parsed. What follows the first
    // hyphen does not count towards the identifier.
    const auto id = parseId(name.substr(0, name.find('-')));
    if (!id) throw ContentError({path}, "should be named after an identifier such as 100.0.1");
    return *id;
}

void packSheet(Packer& packer, const std::string& name) {
    const std::string folder = "sheets/" + name;
    // The settings file is optional; an empty source makes the reads below fall back to their
    // defaults.
    const Source settings = packer.exists(folder + SHEET_SETTINGS) ? packer.load(folder + SHEET_SETTINGS) : Source();
    settings.allowKeys({"shader", "remain", "builtIn"});

    Atlas atlas = buildAtlas(spritesOfFolder(packer, folder), {folder});
    brisel::t_SpriteData sheet;
    sheet.m_id = idOfName(name, folder);
    sheet.m_sShader = settings.get<std::string>("shader", "");
    sheet.m_aData = std::move(atlas.parts);
    const Bytes png = cachedPng(packer, atlas.image);

    packer.declare("texture", sheet.m_id, {folder});
    PackageBuilder& package = packer.package(sheet.m_id);
    package.remain = settings.get("remain", false);
    package.addRecord("sprite", sheet);
    package.addTexture("texture", png);
    // A built-in sheet is stored twice: in its package as above, and here under its identifier
    // with an ending for each half.
    if (settings.get("builtIn", false)) {
        packer.builtIn().addRecord(sheet.m_id.ToString() + ".spr", sheet);
        packer.builtIn().addTexture(sheet.m_id.ToString() + ".tex", png);
    }
}

void packPicture(Packer& packer, const std::string& path) {
    constexpr std::string_view BUILT_IN_FOLDER = "pictures/builtin/";
    engine::Image image = renderSvg(packer, path);
    bleedIntoClearPixels(image);
    if (path.starts_with(BUILT_IN_FOLDER)) {
        // "pictures/builtin/logo.svg" gives the name "logo". Such a picture needs no identifier
        // and declares none.
        const std::string name = path.substr(BUILT_IN_FOLDER.size(), path.rfind('.') - BUILT_IN_FOLDER.size());
        return packer.builtIn().addTexture(name, cachedPng(packer, image));
    }
    const brisel::MulId id = idOfName(std::filesystem::path(path).stem().string(), path);
    packer.declare("texture", id, {path});
    packer.package(id).addTexture("texture", cachedPng(packer, image));
}

const Kind SHEETS("sheets", [](Packer& packer) {
    for (const std::string& name : packer.folders("sheets")) packer.attempt([&] { packSheet(packer, name); });
});

const Kind PICTURES("pictures", [](Packer& packer) {
    for (const std::string& path : packer.files("pictures", ".svg")) packer.attempt([&] { packPicture(packer, path); });
});

}  // namespace
}  // namespace pack
