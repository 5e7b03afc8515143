/*
 * Draws a set of characters with FreeType and packs them into one atlas, with a record that tells
 * where each glyph lies and how it is placed. All glyphs are drawn before they are shelved,
 * because shelving sorts them by height, and the atlas is created only when its height is known.
 * Glyph positions count from the top of the atlas, image rows and texture coordinates from the
 * bottom, so painting and recording both flip them.
 */
#include "pack/text/font_baker.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <bit>

#include "engine/platform/text.h"

namespace pack {
namespace {

constexpr int ATLAS_WIDTH = 1024;
/// Clear pixels around each glyph, which belong to it, so that filtering fades into nothing.
constexpr int GLYPH_MARGIN = 1;
/// What the game puts between two glyphs; it is taken off their advance.
constexpr int GLYPH_SPACING = 1;

struct GlyphPicture {
    char16_t code;
    int left, top, advance;  ///< from the pen on the baseline, y upward
    int width, height;
    std::vector<uint8_t> coverage;  ///< rows from the top
    int x = 0, y = 0;               ///< its margin's top left corner in the atlas
};

class FontFace {
public:
    explicit FontFace(const FontRecipe& recipe) : m_where(recipe.where) {
        FT_Library library = nullptr;
        FT_Face face = nullptr;
        const bool opened = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, recipe.file.c_str(), 0, &face) == 0;
        // The library is handed over before the check, so it is released even when the constructor
        // throws. If it never opened, the pointer is null and nothing is released.
        m_library.reset(library);
        if (!opened || FT_Set_Pixel_Sizes(face, 0, recipe.pixelSize) != 0)
            throw ContentError(m_where, "cannot read the font " + recipe.file.string());
        m_face = face;
    }

    std::string name() const { return m_face->family_name ? m_face->family_name : ""; }

    GlyphPicture draw(char16_t code) const {
        const FT_UInt index = FT_Get_Char_Index(m_face, code);
        // FreeType answers index 0 for a character that the face lacks.
        if (index == 0 || FT_Load_Glyph(m_face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
            throw ContentError(m_where, fmt::format("has no glyph for \"{}\" (U+{:04X})", engine::toUtf8({&code, 1}), +code));

        const FT_GlyphSlot slot = m_face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        // The advance comes in 64ths of a pixel and is rounded to the nearest: 620 is 9.69 pixels,
        // and (620 + 32) / 64 gives 10.
        const auto advance = static_cast<int>((slot->advance.x + 32) / 64);
        GlyphPicture picture{code, slot->bitmap_left, slot->bitmap_top, advance, int(bitmap.width), int(bitmap.rows), {}};
        // The slot is reused by the next glyph, so the pixels are copied out. Rows are `pitch`
        // bytes apart, which can be more than the width.
        for (int row = 0; row < picture.height; ++row)
            std::copy_n(bitmap.buffer + row * bitmap.pitch, picture.width, std::back_inserter(picture.coverage));
        return picture;
    }

private:
    Location m_where;
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> m_library{nullptr, FT_Done_FreeType};
    FT_Face m_face = nullptr;  ///< goes with the library
};

/// Puts the glyphs on shelves, the tallest first, and answers the height that they take.
int shelveGlyphs(std::vector<GlyphPicture>& glyphs) {
    // The first glyph on a shelf is its tallest, so `bottom` is where the next shelf can begin.
    // With margins, boxes 500 wide and 30, 28 and 20 high put two on the first shelf; the third
    // would end at 1500, past 1024, and starts at y 30. The stable sort keeps equal heights in
    // their given order.
    std::ranges::stable_sort(glyphs, std::greater(), &GlyphPicture::height);
    int x = 0, y = 0, bottom = 1;
    for (GlyphPicture& glyph : glyphs) {
        const int width = glyph.width + 2 * GLYPH_MARGIN;
        if (x + width > ATLAS_WIDTH) {
            x = 0;
            y = bottom;
        }
        glyph.x = std::exchange(x, x + width);
        glyph.y = y;
        bottom = std::max(bottom, y + glyph.height + 2 * GLYPH_MARGIN);
    }
    return bottom;
}

void paintGlyph(engine::Image& atlas, const GlyphPicture& glyph) {
    for (int row = 0; row < glyph.height; ++row) {
        for (int column = 0; column < glyph.width; ++column) {
            const uint8_t value = glyph.coverage[row * glyph.width + column];
            atlas.at(glyph.x + GLYPH_MARGIN + column, atlas.height - 1 - (glyph.y + GLYPH_MARGIN + row)) = {value, value, value, value};
        }
    }
}

// Metrics are stored in a signed byte; a value outside -128 to 127 throws instead of wrapping
// round.
int8_t glyphMetric(int pixels, const Location& where) {
    if (!std::in_range<int8_t>(pixels)) throw ContentError(where, "is too large for the font format");
    return static_cast<int8_t>(pixels);
}

// The rectangle includes the margin, so the offsets move out by it as well. A glyph of 10 by 14 at
// the top left of a 1024 by 64 atlas covers x 0 to 12 and, from the bottom, y 48 to 64, hence v
// from 0.75 to 1. With a line height of 30 and an H that is 20 high, the baseline is 25 and the H
// gets a `yOffset` of 20 + 1 - 25 = -4.
brisel::t_SpriteChar glyphRecord(const GlyphPicture& glyph, const engine::Image& atlas, int baseline,
                                 const Location& where) {
    const int right = glyph.x + glyph.width + 2 * GLYPH_MARGIN;
    const int bottom = glyph.y + glyph.height + 2 * GLYPH_MARGIN;
    brisel::t_SpriteChar record;
    record.id = glyph.code;
    record.uv = engine::Vec4(glyph.x, atlas.height - bottom, right, atlas.height - glyph.y) /
                engine::Vec4(atlas.width, atlas.height, atlas.width, atlas.height);
    record.xOffset = glyphMetric(glyph.left - GLYPH_MARGIN, where);
    record.yOffset = glyphMetric(glyph.top + GLYPH_MARGIN - baseline, where);
    record.xAdvance = glyphMetric(glyph.advance - GLYPH_SPACING, where);
    return record;
}

}  // namespace

BakedFont bakeFont(const FontRecipe& recipe, const std::set<char16_t>& characters) {
    const FontFace face(recipe);
    std::vector<GlyphPicture> glyphs;
    for (const char16_t code : characters) glyphs.push_back(face.draw(code));
    // Shelving also sets the glyph positions used below. The height is rounded up to a power of
    // two, so 300 becomes 512; without characters it is 1.
    const auto height = static_cast<int>(std::bit_ceil(static_cast<unsigned>(shelveGlyphs(glyphs))));

    BakedFont font{{}, engine::Image(ATLAS_WIDTH, height)};
    brisel::t_SpriteFont& record = font.record;
    record.m_id = recipe.kind;
    record.m_face = face.name();
    record.m_textureName = recipe.kind.ToString() + ".tex";
    record.m_pxSize = static_cast<uint16_t>(recipe.pixelSize);
    record.m_charSpacing = GLYPH_SPACING;
    record.m_lineHeight = record.m_baseHeight = glyphMetric(recipe.lineHeight, recipe.where);
    record.m_texWidth = ATLAS_WIDTH;
    record.m_texHeight = static_cast<int16_t>(height);
    record.m_pages = 1;

    // Capitals stand in the middle of the line, so that a caption is centred on its button.
    const int baseline = (recipe.lineHeight + face.draw(u'H').top) / 2;
    for (const GlyphPicture& glyph : glyphs) {
        paintGlyph(font.atlas, glyph);
        record.m_aChar.push_back(glyphRecord(glyph, font.atlas, baseline, recipe.where));
    }
    return font;
}

}  // namespace pack
