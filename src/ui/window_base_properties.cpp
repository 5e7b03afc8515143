#include "core/config/brisel_config.h"
#include "engine/platform/screen.h"
#include "ui/layout/window_data.h"
#include "ui/win_factory.h"
#include "ui/window_base.h"

namespace brisel {

void CWindowBase::readProperties(uint32_t propertyNum, CReadVariable& reader) {
    for (uint32_t i = 0; i < propertyNum; ++i) {
        const uint32_t code = reader.getU32();
        if (!readProperty(WinPropertyChunk::propertyOf(code), reader)) {
            log::warning("window chunk error:{}:{}", FiveCC(code), code);
        }
    }
}

bool CWindowBase::readProperty(e_WinProperty property, CReadVariable& reader) {
    using enum e_WinProperty;
    switch (property) {
    case ID: m_id = reader.getU32(); break;
    case CAPTION:
        if (const uint32_t captionId = reader.getU32()) setCaption(getCaption(captionId));
        break;
    case CAPTION_STR: setCaption(readChunkValue<t_WinPropertyString>(reader).m_string); break;
    case CAPTION_OFFSET: m_captionOffset = readRatioPair(reader); break;
    case CAPTION_COLOR: m_captionColor = WinColor(reader.getU32()); break;
    case POSITION: m_position = readRatioPair(reader); break;
    case SCREEN: readScreenArea(false, reader); break;
    case SAFEAREA: readScreenArea(true, reader); break;
    case CLOSE_POSITION:
        m_posClose = readRatioPair(reader);
        m_bCloseAnimation = true;
        break;
    case CLOSE_SCALE: readCloseScale(reader); break;
    case SIZE: m_size = readRatioPair(reader); break;
    case STYLE:
        m_eStyle = static_cast<e_WinStyle>(reader.getU32());
        setAnchor(static_cast<e_Anchor>(m_eStyle & e_WinStyle::ANCHOR_MASK));
        break;
    case FONT_KIND: m_fontKind = reader.getU32(); break;
    case PRIORITY: m_priority = reader.getS32(); break;
    case TEXTURE_ZOFFSET: {
        const auto depth = readChunkValue<t_WinPropertyTexId>(reader);
        m_dicTextureZOffset[depth.m_texId] = static_cast<float>(depth.m_partId);
        break;
    }
    case RELATION_ID:
    case HELP_ID:
    case TOOLTIP:
    case SLIDEMAX: readChunkValue<t_WinProperty>(reader); break;
    case GROUP:
    case CONTENTS: readChunkValue<t_WinPropertyArray>(reader); break;
    case CONTENTS_SIZE: reader.getVector2(); break;
    default: return readSlotProperty(property, reader);
    }
    return true;
}

bool CWindowBase::readSlotProperty(e_WinProperty property, CReadVariable& reader) {
    if (const int slot = indexInRun(property, e_WinProperty::COLOR0, SLOT_COUNT); slot >= 0) {
        m_aColor[slot] = WinColor(reader.getU32());
    } else if (const int slot = indexInRun(property, e_WinProperty::TEX_ID0, SLOT_COUNT); slot >= 0) {
        const auto value = readChunkValue<t_WinPropertyTexId>(reader);
        if (value.m_texId != 0) m_aTexture[slot].texId = value.m_texId;
        if (value.m_partId != 0) m_aTexture[slot].partId = value.m_partId;
    } else if (const int slot = indexInRun(property, e_WinProperty::TEXTURE_OFFSET0, SLOT_COUNT); slot >= 0) {
        m_aTexture[slot].offset = readRatioPair(reader);
    } else {
        return false;
    }
    return true;
}

void CWindowBase::readScreenArea(bool isSafeArea, CReadVariable& reader) {
    m_screenOrg = readRatioPair(reader);
    m_screenSize = readRatioPair(reader);
    m_isSafeArea = isSafeArea;
    const Rect safe = BriselConfigBase::safeArea();
    m_area = isSafeArea ? Vec4(safe.x, safe.y, safe.width, safe.height)
                        : Vec4(0, 0, engine::screen::width(), engine::screen::height());
}

void CWindowBase::readCloseScale(CReadVariable& reader) {
    constexpr float PERCENT = 100.0f;
    const Vec4 value = reader.getVector4();
    m_scaleClose = Vec2(value.x, value.y) / PERCENT;
    if (value.z != 0.0f) m_offsetClose.x = value.z;
    if (value.w != 0.0f) m_offsetClose.y = value.w;
    m_bCloseAnimation = true;
}

void CWindowBase::readControls(uint32_t ctrlNum, CReadVariable& reader) {
    std::vector<CWinCtrlBase*> controls;
    for (uint32_t i = 0; i < ctrlNum; ++i) {
        const auto header = readChunkValue<t_WinCtrlData>(reader);
        std::unique_ptr<CWinCtrlBase> ctrl = CWinFactory::create(*this, header.m_kind);
        if (!ctrl) continue;
        ctrl->intialize(header.m_propertyNum, reader);
        controls.push_back(&append(std::move(ctrl)));
    }
    for (CWinCtrlBase* ctrl : controls) ctrl->start();
}

}  // namespace brisel
