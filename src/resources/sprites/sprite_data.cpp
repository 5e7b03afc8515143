/*
 * Describes the file form of sprite sheets field by field and turns the records read from it into
 * parts, keeping those with enough rectangles for their way of stretching.
 */
#include "resources/sprites/sprite_data.h"

#include "resources/packages/serializable_script.h"

namespace brisel {
namespace {

constexpr size_t MOST_RECTANGLES = 9;
constexpr size_t MOST_SHEET_PARTS = 65536;

size_t rectanglesNeeded(e_Patch patch) {
    if (patch == e_Patch::HV9) return MOST_RECTANGLES;
    return patch == e_Patch::H3 || patch == e_Patch::V3 ? 3 : 1;
}

}  // namespace

void t_SpriteDataOne::fields(CFieldIo& io) {
    io.value("m_id", m_id);
    io.value("m_color", m_color);
    io.value("m_ePatch", m_ePatch);
    io.list("m_aUV", m_aUV, COUNT_8.atMost(MOST_RECTANGLES));
}

void t_SpriteData::fields(CFieldIo& io) {
    io.value("m_id", m_id);
    io.string("m_sShader", m_sShader, 255);
    io.list("m_aData", m_aData, COUNT_32.atMost(MOST_SHEET_PARTS));
}

CSpriteDataOne::CSpriteDataOne(uint32_t id) : m_id(id), m_color(WinColor::white), m_uv(0, 0, 1, 1), m_aUV{m_uv} {}

CSpriteDataOne::CSpriteDataOne(const t_SpriteDataOne& record)
    : m_id(record.m_id), m_color(record.m_color), m_ePatch(record.m_ePatch), m_aUV(record.m_aUV) {
    // The row (0, 0, 0.2, 1), (0.2, 0, 0.8, 1), (0.8, 0, 1, 1) gives (0, 0, 1, 1). Without
    // rectangles m_uv keeps its default.
    if (!m_aUV.empty()) m_uv = {m_aUV.front().x, m_aUV.front().y, m_aUV.back().z, m_aUV.back().w};
}

CSpriteData::CSpriteData(const CSerializableScript& cSS) {
    t_SpriteData record;
    record.read(cSS.m_buffer);
    m_mId = record.m_id;
    m_sShader = record.m_sShader;
    for (const t_SpriteDataOne& part : record.m_aData) {
        // Surplus rectangles pass: an H3 part needs 3, so 4 are accepted and 2 are not.
        if (part.m_aUV.size() >= rectanglesNeeded(part.m_ePatch)) {
            m_aData.emplace_back(part);
        } else {
            log::error("sprite part lacks rectangles:{} in {}", part.m_id, m_mId);
        }
    }
}

}  // namespace brisel
