/*
 * Fills a control from its layout chunks. `intialize` reads a code, and `readProperty` consumes
 * the value behind it, passing codes it does not know to `readSlotProperty` for the numbered
 * texture slots. The next code is read where the last value ended, so a case must consume exactly
 * its own value. Most values are stored as they come, while texture ids, captions and the style
 * word need decoding.
 */
#include "ui/ctrl_base.h"
#include "ui/layout/window_data.h"
#include "ui/window_base.h"

namespace brisel {

void CWinCtrlBase::intialize(uint32_t propertyNum, CReadVariable& reader) {
    for (uint32_t i = 0; i < propertyNum; ++i) {
        const uint32_t code = reader.getU32();
        if (!readProperty(WinPropertyChunk::propertyOf(code), reader)) log::warning("window chunk error:{}", FiveCC(code));
    }
}

bool CWinCtrlBase::readProperty(e_WinProperty property, CReadVariable& reader) {
    using enum e_WinProperty;
    switch (property) {
    case ID: m_id = reader.getU32(); break;
    case CAPTION: readCaption(reader.getU32()); break;
    // Changes the shown caption only; `m_defaultCaption` keeps what it had.
    case CAPTION_STR: setCaption(readChunkValue<t_WinPropertyString>(reader).m_string); break;
    case CAPTION_OFFSET: m_captionOffset = readRatioPair(reader); break;
    case CAPTION_COLOR: m_captionColor = WinColor(reader.getU32()); break;
    case POSITION: m_position = readRatioPair(reader); break;
    case POSITION2: m_position2 = readRatioPair(reader); break;
    case SIZE: m_aTexture[0].size = readRatioPair(reader); break;
    case STYLE: decodeStyle(static_cast<e_WinCtrlStyle>(reader.getU32())); break;
    case SE_ID: m_SEId = reader.getU32(); break;
    case EDIT:
        m_maxChar = reader.getS32();
        m_maxLine = reader.getS32();
        break;
    case FONT_KIND: m_fontKind = reader.getU32(); break;
    case GROUP: m_aGroupId = readChunkValue<t_WinPropertyArray>(reader).m_aValue; break;
    case CONTENTS: m_aContentsId = readChunkValue<t_WinPropertyArray>(reader).m_aValue; break;
    case PRIORITY: m_priority = reader.getS32(); break;
    case CONTENTS_SIZE: m_contentsSize = readRatioPair(reader); break;
    case LINE_SPACE: m_lineSpace = static_cast<float>(reader.getS32()); break;
    case LINE_FEED_OFFSET: m_lineFeedOffset = static_cast<float>(reader.getS32()); break;
    case RELATION_ID:
    case HELP_ID:
    case TOOLTIP:
    // These values are not kept, but must be read to bring the reader to the next code.
    case SLIDEMAX: readChunkValue<t_WinProperty>(reader); break;
    default: return readSlotProperty(property, reader);
    }
    return true;
}

bool CWinCtrlBase::readSlotProperty(e_WinProperty property, CReadVariable& reader) {
    // The distance from the first code of a run is the slot: three past `COLOR0` is slot 3. A
    // negative index means the code belongs to another run.
    if (const int slot = indexInRun(property, e_WinProperty::COLOR0, nTexture); slot >= 0) {
        m_aTexture[slot].color = WinColor(reader.getU32());
    } else if (const int slot = indexInRun(property, e_WinProperty::TEX_ID0, nTexture); slot >= 0) {
        readTexture(slot, reader);
    } else if (const int slot = indexInRun(property, e_WinProperty::TEXTURE_OFFSET0, nTexture); slot >= 0) {
        m_aTexture[slot].offset = readRatioPair(reader);
    } else if (const int index = indexInRun(property, e_WinProperty::TEXTURE_SIZE1, nTexture - 1); index >= 0) {
        // This run starts at slot 1, because slot 0 gets its size from `SIZE`; index 0 therefore
        // means slot 1.
        m_aTexture[index + 1].size = readRatioPair(reader);
    } else {
        return false;
    }
    return true;
}

void CWinCtrlBase::readTexture(int slot, CReadVariable& reader) {
    const auto value = readChunkValue<t_WinPropertyTexId>(reader);
    t_Texture& texture = m_aTexture[slot];
    if (value.m_texId != 0) texture.texId = value.m_texId;
    // A part id of 0 leaves slot 0 with the part it already has, but empties any other slot.
    // `CHUNK_NO_PART` empties slot 0 as well.
    const bool keepsDefaultPart = slot == 0 && value.m_partId == 0;
    if (!keepsDefaultPart) texture.partId = value.m_partId == CHUNK_NO_PART ? 0 : value.m_partId;
}

void CWinCtrlBase::readCaption(uint32_t captionId) {
    if (captionId == 0) return;
    m_captionId = captionId;
    m_defaultCaption = m_cWindowBase->getCaption(captionId);
    setCaption(m_defaultCaption);
}

/// Bits only ever set a flag; one that is missing leaves the class's default.
void CWinCtrlBase::decodeStyle(e_WinCtrlStyle style) {
    using enum e_WinCtrlStyle;
    constexpr e_Anchor TEXT_ANCHORS[] = {e_Anchor::LeftCenter, e_Anchor::Center, e_Anchor::RightCenter};
    const auto field = [style](e_WinCtrlStyle mask, int shift) { return static_cast<uint32_t>(style & mask) >> shift; };

    // Stored before the rest, because the `hasStyle` tests below read `m_eStyle`.
    m_eStyle = style;
    m_eAnchor = static_cast<e_Anchor>(field(ANCHOR_MASK, 0));
    m_eBaseAnchor = static_cast<e_Anchor>(field(BASE_MASK, BASE_ANCHOR_SHIFT));
    // 0 keeps the present alignment, so the table starts at 1: a field of 1 picks `LeftCenter` and
    // 3 picks `RightCenter`.
    if (const uint32_t align = field(TEXT_ALIGN_MASK, TEXT_ALIGN_SHIFT)) m_eTextAnchor = TEXT_ANCHORS[align - 1];
    if (const uint32_t look = field(TEXT_STYLE_MASK, TEXT_STYLE_SHIFT)) {
        m_eTextStyle = static_cast<CWinTextOne::e_Style>(look);
    }
    if (hasStyle(HIDE)) m_bHide = true;
    if (hasStyle(DISABLE)) m_bDisable = true;
    if (hasStyle(NOHIT)) m_bNohit = true;
    // Tested after `NOHIT`, so `HIT` wins when both bits are set; it also lifts a no-hit default
    // of the class.
    if (hasStyle(HIT)) m_bNohit = false;
}

}  // namespace brisel
