/*
 * Bakes each entry of the "fonts" content into an atlas and a record, and puts both in the fonts
 * package. The set of characters is gathered once, from Latin-1 and the message sheets, and each
 * font then adds its own extras to a copy of it. Fonts marked as builtin also go to the built-in
 * output. The records of the fonts that succeed are collected and stored together as one "fonts"
 * record at the end.
 */
#include "core/config/brisel_config.h"
#include "engine/platform/text.h"
#include "pack/frame/packer.h"
#include "pack/text/font_baker.h"

namespace pack {
namespace {

constexpr char SYSTEM_FONT_FOLDER[] = "/usr/share/fonts";

/// A file of the content, or else one of the system's fonts.
std::filesystem::path findFontFile(const Packer& packer, const Source& name) {
    // A file of the content comes before a system font of the same name.
    if (packer.exists(name.text())) return packer.contentFolder() / name.text();
    std::error_code unreadable;
    // With an error code, a missing folder gives an empty walk, so the search ends in the failure
    // below instead of a filesystem exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SYSTEM_FONT_FOLDER, unreadable))
        if (entry.path().filename() == name.text()) return entry.path();
    name.fail("no font file of this name is installed");
}

void addCharacters(std::set<char16_t>& characters, const std::string& text) {
    // Control characters, such as the line breaks within a message, get no glyph.
    for (const char16_t c : engine::toUtf16(text))
        if (c >= u' ') characters.insert(c);
}

/// What can be typed in Latin-1, and whatever the messages of any language use.
std::set<char16_t> charactersInUse(Packer& packer) {
    constexpr char16_t SOFT_HYPHEN = 0xAD;
    std::set<char16_t> characters;
    // Leaves out 0x7F to 0x9F, which are control characters, while 0x7E and 0xA0 are both still
    // in.
    for (char16_t c = u' '; c <= 0xFF; ++c)
        if ((c < 0x7F || c >= 0xA0) && c != SOFT_HYPHEN) characters.insert(c);

    for (const std::string& locale : packer.folders("messages")) {
        for (const Source::Entry& sheet : packer.loadEntries("messages/" + locale, "")) {
            if (!sheet.value.isMap()) continue;
            for (const Source::Entry& message : sheet.value.entries())
                if (message.value.isText()) addCharacters(characters, message.value.text());
        }
    }
    return characters;
}

// The set is taken by value, so the extra characters of one font do not end up in the next.
brisel::t_SpriteFont packFont(Packer& packer, const Source::Entry& entry, std::set<char16_t> characters) {
    const Source& font = entry.value;
    font.allowKeys({"file", "size", "line", "extra", "builtin"});
    addCharacters(characters, font.get<std::string>("extra", ""));
    const FontRecipe recipe{entry.key.where(), entry.key.fiveCC(), findFontFile(packer, font.require("file")),
                            static_cast<int>(font.require("size").integerIn(6, 100)),
                            static_cast<int>(font.require("line").integerIn(6, 127))};
    packer.declare("font", recipe.kind, recipe.where);

    const BakedFont baked = bakeFont(recipe, characters);
    const std::string_view pixels(reinterpret_cast<const char*>(baked.atlas.pixels.data()),
                                  baked.atlas.pixels.size() * sizeof(engine::Color32));
    // The raw pixels are part of the key, so a changed atlas cannot be given the picture of an
    // earlier one.
    const Bytes png = packer.cached({"font atlas", std::string(pixels)}, [&] { return engine::encodePng(baked.atlas); });
    packer.package(brisel::BriselConfigBase::FontsAssetbundleId()).addTexture(baked.record.m_textureName, png);
    if (font.get("builtin", false)) {
        packer.builtIn().addRecord(recipe.kind.ToString() + ".font", baked.record);
        packer.builtIn().addTexture(baked.record.m_textureName, png);
    }
    return baked.record;
}

const Kind FONTS("fonts", [](Packer& packer) {
    const std::set<char16_t> characters = charactersInUse(packer);
    brisel::t_SpriteFonts fonts;
    // A record is appended only once packFont has returned, so a font that fails leaves no
    // half-filled entry.
    for (const Source::Entry& entry : packer.loadEntries("fonts", ""))
        packer.attempt([&] { fonts.m_aFont.push_back(packFont(packer, entry, characters)); });
    packer.package(brisel::BriselConfigBase::FontsAssetbundleId()).addRecord("fonts", fonts);
});

}  // namespace
}  // namespace pack
