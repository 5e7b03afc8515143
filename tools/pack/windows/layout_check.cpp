/*
 * Compares compiled layouts with what the packages hold. The constructor reads the English window
 * messages and the glyphs of each font back out of their packages into two maps. For each layout,
 * check then looks up captions in those maps and pictures in the package of their texture.
 * Messages and fonts packed after construction are not seen, so they have to be packed first.
 */
#include "pack/windows/layout_check.h"

#include <fmt/format.h>

#include "core/config/brisel_config.h"
#include "engine/platform/text.h"
#include "resources/sprites/sprite_data.h"
#include "ui/messages/message_data.h"
#include "ui/text/sprite_font_data.h"

namespace pack {
namespace {

using brisel::FiveCC;

constexpr brisel::MulId ENGLISH_MESSAGES(0, 2, static_cast<uint32_t>(brisel::e_Language::English));
constexpr FiveCC WINDOW_SHEET("WNDW");
/// The one part of a picture that has no sheet.
constexpr FiveCC WHOLE_PICTURE("image");

/// The data assets of a package, or those of one name, read as records.
template <class Record>
std::vector<Record> packedRecords(const PackageBuilder* package, std::string_view name = {}) {
    std::vector<Record> records;
    // A package that does not exist counts as one without records, so its lack shows later as a
    // missing message or font.
    if (!package) return records;
    for (const engine::AssetFile& asset : package->assets()) {
        if (asset.kind != engine::AssetKind::Data || (!name.empty() && asset.name != name)) continue;
        records.emplace_back().read(asset.bytes);
    }
    return records;
}

/// A name that ends in "_" stands for a pair of pictures.
std::vector<FiveCC> picturesNamed(FiveCC part) {
    constexpr int LAST = FiveCC::LENGTH - 1;
    // Only the last place of the code counts: "icon_" gives "icon0" and "icon1", while "icon"
    // stays a single name.
    if (part.at(LAST) != '_') return {part};
    std::vector<FiveCC> looks(2, part);
    looks[0].setAt(LAST, '0');
    looks[1].setAt(LAST, '1');
    return looks;
}

}  // namespace

LayoutCheck::LayoutCheck(Packer& packer) : m_packer(packer) {
    for (const auto& file : packedRecords<brisel::t_MessageData>(packer.findPackage(ENGLISH_MESSAGES))) {
        for (const brisel::t_MessageDataSheet& sheet : file.m_aSheet) {
            if (sheet.m_type != WINDOW_SHEET) continue;
            for (const brisel::t_MessageDataOne& message : sheet.m_aContents) m_messages[message.m_id] = message.m_value;
        }
    }
    const PackageBuilder* fonts = packer.findPackage(brisel::BriselConfigBase::FontsAssetbundleId());
    for (const auto& file : packedRecords<brisel::t_SpriteFonts>(fonts, "fonts")) {
        for (const brisel::t_SpriteFont& font : file.m_aFont) {
            for (const brisel::t_SpriteChar& glyph : font.m_aChar) m_glyphs[font.m_id].insert(glyph.id);
        }
    }
}

void LayoutCheck::check(const CompiledLayout& layout) const {
    // Each picture and caption is attempted by itself, so that one that is missing does not hide
    // the others.
    for (const auto& picture : layout.pictures) m_packer.attempt([&] { checkPicture(picture); });
    for (const auto& caption : layout.captions) m_packer.attempt([&] { checkCaption(caption); });
}

void LayoutCheck::checkPicture(const CompiledLayout::Picture& picture) const {
    const PackageBuilder* package = m_packer.findPackage(picture.texture);
    if (!package) picture.where.fail("there is no texture " + idText(picture.texture));
    // Part 0 asks only that the texture's package exists.
    if (picture.part == 0) return;

    std::set<uint32_t> parts;
    for (const auto& sheet : packedRecords<brisel::t_SpriteData>(package, "sprite")) {
        for (const brisel::t_SpriteDataOne& part : sheet.m_aData) parts.insert(part.m_id);
    }
    // A package without any sheet parts is one whole picture, so "image" passes there and another
    // part fails.
    if (parts.empty()) parts.insert(WHOLE_PICTURE);
    // Both pictures of a pair have to be there: "icon_" fails if the sheet has "icon0" but no
    // "icon1".
    for (const FiveCC name : picturesNamed(picture.part)) {
        if (!parts.contains(name)) picture.where.fail(fmt::format("{} has no part {}", idText(picture.texture), name));
    }
}

void LayoutCheck::checkCaption(const CompiledLayout::Caption& caption) const {
    const auto message = m_messages.find(caption.message);
    // Message 0 marks a literal, or a font named without text, and needs no entry in the map.
    if (caption.message != 0 && message == m_messages.end()) {
        caption.where.fail("there is no window message " + idText(caption.message));
    }
    const auto font = m_glyphs.find(caption.font);
    if (font == m_glyphs.end()) caption.where.fail(fmt::format("there is no font {}", FiveCC(caption.font)));
    // The message is dereferenced only when its identifier is not 0, and the test above has then
    // made sure that it was found. An empty literal runs through no characters, so only its font
    // is checked.
    for (const char16_t character : engine::toUtf16(caption.message != 0 ? message->second : caption.literal)) {
        // A line break is never drawn and so needs no glyph.
        if (character == u'\n' || font->second.contains(character)) continue;
        caption.where.fail(fmt::format("{} has no glyph for U+{:04X}", FiveCC(caption.font), static_cast<int>(character)));
    }
}

}  // namespace pack
