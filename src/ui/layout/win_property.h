#pragma once

#include <cstdint>

namespace brisel {

/// What a chunk of a layout sets. A chunk carries no length, so one that its reader does not know cannot be skipped.
// clang-format off
enum class e_WinProperty : int32_t {
    NONE = -1,
    ID, CAPTION, CAPTION_STR, CAPTION_OFFSET, POSITION, POSITION2, CLOSE_POSITION, CLOSE_SCALE, STYLE, SIZE, SAFEAREA,
    SE_ID, CAPTION_COLOR,
    COLOR0, COLOR1, COLOR2, COLOR3, COLOR4, COLOR5, COLOR6, COLOR7,
    TEX_ID0, TEX_ID1, TEX_ID2, TEX_ID3, TEX_ID4, TEX_ID5, TEX_ID6, TEX_ID7,
    TEXTURE_OFFSET0, TEXTURE_OFFSET1, TEXTURE_OFFSET2, TEXTURE_OFFSET3,
    TEXTURE_OFFSET4, TEXTURE_OFFSET5, TEXTURE_OFFSET6, TEXTURE_OFFSET7,
    TEXTURE_SIZE1, TEXTURE_SIZE2, TEXTURE_SIZE3, TEXTURE_SIZE4, TEXTURE_SIZE5, TEXTURE_SIZE6, TEXTURE_SIZE7,
    EDIT, RELATION_ID, HELP_ID, TOOLTIP, FONT_KIND, GROUP, CONTENTS, SLIDEMAX, PRIORITY, CONTENTS_SIZE, LINE_SPACE,
    TEXTURE_ZOFFSET, SCREEN, LINE_FEED_OFFSET,
    // Keys of a layout's source, which never reach a file.
    RESOURCE = 0x10000, PATH, BASECLASS, Max,
};
// clang-format on

/// The five-character codes under which the properties are stored.
struct WinPropertyChunk {
    /// 0 for a property that has no chunk.
    static uint32_t codeOf(e_WinProperty property);
    /// NONE for an unknown code.
    static e_WinProperty propertyOf(uint32_t code);
};

/// The part identifier that stands for "no part" in a control's texture chunk, where 0 keeps the default.
constexpr uint32_t CHUNK_NO_PART = 0xFFFFFFFF;

/// The `n`th of a run of numbered properties, such as COLOR0 to COLOR7.
constexpr e_WinProperty nthProperty(e_WinProperty first, int n) {
    return static_cast<e_WinProperty>(static_cast<int32_t>(first) + n);
}

/// The inverse of `nthProperty`; -1 for a property outside the run of `count`.
constexpr int indexInRun(e_WinProperty property, e_WinProperty first, int count) {
    const int index = static_cast<int32_t>(property) - static_cast<int32_t>(first);
    return index >= 0 && index < count ? index : -1;
}

}  // namespace brisel
