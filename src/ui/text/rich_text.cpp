/*
 * Keeps a control's caption as laid out lines and stacks them for drawing and hit tests. `setText`
 * gathers the starting look, the width, the breaking rule and a font lookup, has the parser build
 * the lines and then measures them. Drawing and hit testing step down the lines in the same way
 * and align each within the widest one, so a touch is tested where the run was placed.
 */
#include "ui/text/rich_text.h"

#include "ui/messages/message_data_sheet_mgr.h"
#include "ui/text/rich_text_parser.h"
#include "ui/text/win_text_mesh.h"
#include "ui/window_base.h"

namespace brisel {
namespace {

t_RichFont richFontOf(CWinTextMesh* mesh) {
    return {mesh ? mesh->spriteFont() : nullptr, mesh};
}

// The control's style wins over the language; without a message manager lines break at spaces.
e_LineBreaking lineBreakingOf(const CWinCtrlBase& ctrl) {
    if (ctrl.hasStyle(e_WinCtrlStyle::TEXT_NOHYPHENATION)) return e_LineBreaking::Anywhere;
    const CMessageDataSheetMgr* messages = CMessageDataSheetMgr::Instance();
    const bool isJapanese = messages && messages->language() == e_Language::Japanese;
    return isJapanese ? e_LineBreaking::Japanese : e_LineBreaking::AtSpaces;
}

}  // namespace

// Measuring must finish before any run is ended. Until then a glyph run's position is 0 and its
// size already reaches to its end in the line; `end` moves the position to the first glyph, which
// would be counted twice.
CRichTextLine::CRichTextLine(std::vector<std::shared_ptr<CRichTextOne>> runs) : m_aRTO(std::move(runs)) {
    if (!m_aRTO.empty()) m_eAnchor = m_aRTO.front()->anchor();
    for (const auto& run : m_aRTO) m_size = glm::max(m_size, run->position() + run->size());
    for (const auto& run : m_aRTO) run->end(m_size.y);
}

Vec3 CRichTextLine::calcAnchorPos(const Vec3& position, float parentWidth) const {
    const float x = position.x + (parentWidth - m_size.x) * anchorFactor(m_eAnchor).x;
    return {std::floor(x), std::floor(position.y), position.z};
}

void CRichTextLine::request(const Vec3& basePos, float parentWidth, WinColor color, const ClipRect* clip) const {
    const Vec3 start = calcAnchorPos(basePos, parentWidth);
    for (const auto& run : m_aRTO) run->request(start, color, clip);
}

std::shared_ptr<CRichTextOne> CRichTextLine::checkHit(Vec2 touch, Vec2 basePos, float parentWidth) const {
    const Vec2 start(calcAnchorPos(Vec3(basePos, 0.0f), parentWidth));
    for (const auto& run : m_aRTO)
        if (run->checkHit(touch, start)) return run;
    return nullptr;
}

void CRichTextLine::release() {
    for (const auto& run : m_aRTO) run->release();
}

bool CRichText::setText(std::string_view text, WinColor color, float width, float lineSpace) {
    const t_RichTextSetup setup{
        .ctrl = m_cCtrl,
        .look = {richFontOf(m_cCtrl->textMesh()), color, m_eStyle, m_cCtrl->textAnchor()},
        .maxWidth = width == 0.0f ? CWinTextOne::UNLIMITED_WIDTH : width,
        .breaking = lineBreakingOf(*m_cCtrl),
        .findFont = [this](uint32_t kind) { return richFontOf(m_cCtrl->window()->getTextMesh(kind)); },
    };
    if (!setup.look.font.font) return false;
    auto lines = layOutRichText(text, setup);
    if (!lines) return false;

    m_aRTL = std::move(*lines);
    m_lineSpace = lineSpace;
    calcSize();
    return true;
}

void CRichText::calcSize() {
    m_size = Vec2(0.0f);
    for (const CRichTextLine& line : m_aRTL) m_size = {std::max(m_size.x, line.width()), m_size.y + line.height() + m_lineSpace};
    // No spacing follows the last line: heights 20 and 30 with a spacing of 4 make 54.
    if (!m_aRTL.empty()) m_size.y -= m_lineSpace;
}

void CRichText::request(const Vec3& position, WinColor color, const ClipRect* clip) const {
    Vec3 lineTop = position;
    for (const CRichTextLine& line : m_aRTL) {
        line.request(lineTop, m_size.x, color, clip);
        lineTop.y += line.height() + m_lineSpace;
    }
}

std::shared_ptr<CRichTextOne> CRichText::checkHit(Vec2 touch, Vec2 basePos) const {
    for (const CRichTextLine& line : m_aRTL) {
        if (auto run = line.checkHit(touch, basePos, m_size.x)) return run;
        basePos.y += line.height() + m_lineSpace;
    }
    return nullptr;
}

// Runs are shared, so clearing the list need not end them; releasing each one first gives up its
// image now.
void CRichText::release() {
    for (CRichTextLine& line : m_aRTL) line.release();
    m_aRTL.clear();
}

}  // namespace brisel
