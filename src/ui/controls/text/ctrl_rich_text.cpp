#include "ui/controls/text/ctrl_rich_text.h"

#include "ui/text/rich_text.h"

namespace brisel {
namespace {

bool layOutRichText(CRichText& text, const CWinCtrlBase& ctrl) {
    return text.setText(ctrl.caption(), ctrl.captionColor(), ctrl.lineFeedWidth(), ctrl.lineSpace());
}

}  // namespace

CWinCtrlRichText::CWinCtrlRichText(CWindowBase& cWindow)
    : CWinCtrlBase(cWindow, e_WinCtrlKind::RICHTEXT), m_cRichText(std::make_unique<CRichText>(this)) {
    // Never drawn; having one is what gets a control its text mesh and its caption updates.
    m_cTextOne = std::make_unique<CWinTextOne>();
}

CWinCtrlRichText::CWinCtrlRichText(const CWinCtrlRichText& src, CWinContents* parent)
    : CWinCtrlBase(src, parent), m_cRichText(std::make_unique<CRichText>(this)) {}

CWinCtrlRichText::~CWinCtrlRichText() = default;

void CWinCtrlRichText::release() {
    m_cRichText->release();
    CWinCtrlBase::release();
}

void CWinCtrlRichText::onResetCaption() {
    if (layOutRichText(*m_cRichText, *this)) captionDone();
}

void CWinCtrlRichText::setCaptionColor(WinColor color) {
    if (color == m_captionColor) return;
    m_captionColor = color;
    resetCaption();
}

Vec2 CWinCtrlRichText::getTextureSize(int slot) const {
    return slot == 0 ? m_cRichText->size() : CWinCtrlBase::getTextureSize(slot);
}

void CWinCtrlRichText::render(const Vec3& pos, CWindowMesh*, CWinTextMesh*, WinColor color, const ClipRect* clip) {
    m_cRichText->request(pos + Vec3(captionOffset(), 0.0f), color * getColor(0), clip);
}

std::optional<CCollision> CWinCtrlRichText::checkHit(Vec2 touchPos, const ClipRect* clip, CStick* stick) {
    if (!CWinCtrlBase::checkHit(touchPos, clip, stick)) return std::nullopt;
    return CCollision(*this, m_cRichText->checkHit(touchPos, absPosition() + captionOffset()));
}

CWinCtrlRichTextbox::CWinCtrlRichTextbox(CWindowBase& cWindow)
    : CWinCtrlTextArea(cWindow, e_WinCtrlKind::RICHTEXTBOX), m_cRichText(std::make_unique<CRichText>(this)) {}

CWinCtrlRichTextbox::CWinCtrlRichTextbox(const CWinCtrlRichTextbox& src, CWinContents* parent)
    : CWinCtrlTextArea(src, parent), m_cRichText(std::make_unique<CRichText>(this)) {}

CWinCtrlRichTextbox::~CWinCtrlRichTextbox() = default;

void CWinCtrlRichTextbox::release() {
    m_cRichText->release();
    CWinCtrlTextArea::release();
}

Vec2 CWinCtrlRichTextbox::screensize() const {
    return m_cRichText->size();
}

void CWinCtrlRichTextbox::onResetCaption() {
    if (contentsSize().x != 0.0f && layOutRichText(*m_cRichText, *this)) captionDone();
}

void CWinCtrlRichTextbox::renderText(const Vec3& origin, CWinTextMesh*, WinColor color) {
    m_cRichText->request(origin, color, &m_crText);
}

std::optional<CCollision> CWinCtrlRichTextbox::checkHitContents(Vec2 touchPos, CStick*) {
    return CCollision(*this, m_cRichText->checkHit(touchPos, Vec2(textOrigin(m_absPosition))));
}

}  // namespace brisel
