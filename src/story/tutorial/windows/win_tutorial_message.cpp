#include "story/tutorial/windows/win_tutorial_message.h"

#include "core/config/brisel_config.h"
#include "engine/platform/screen.h"
#include "story/tutorial/tutorial_base.h"

namespace brisel {

CWinTutorialMessage* CWinTutorialMessage::create(std::string_view text, CTutorialBase* tutorial, bool next,
                                                 CWindowBase* parent) {
    CWinTutorialMessage* window = CWinTutorialMessageBase::create(parent);
    if (!window) return nullptr;
    window->setDesc(text);
    window->m_cTutorial = tutorial;
    window->hideButton(!next);
    return window;
}

void CWinTutorialMessage::onCreate() {
    m_ctrlDesc = find(RICHTEXT_Desc);
    m_ctrlFrame = find(FRAME_Desc);
    m_ctrlAvatar = find(TEXTURE_Avatar);
    m_ctrlNext = find(BUTTON_Next);
    m_ctrlBack = find(TEXTURE_BG);
}

void CWinTutorialMessage::hideButton(bool hide) {
    m_ctrlNext->setHide(hide);
    m_ctrlBack->setHide(hide);
}

void CWinTutorialMessage::setPosition(e_TutorialMessagePos placement, CWinCtrlBase* focus) {
    m_eTMP = placement;
    m_ctrlFocus = focus;
}

std::optional<float> CWinTutorialMessage::placedTop(float frameHeight) const {
    const auto screenHeight = static_cast<float>(engine::screen::height());
    if (m_eTMP == e_TutorialMessagePos::Top) return BriselConfigBase::safeArea().y;
    if (m_eTMP == e_TutorialMessagePos::Center) return (screenHeight - frameHeight) / 2.0f;
    if (m_eTMP == e_TutorialMessagePos::Bottom) return screenHeight - frameHeight;
    if (!m_ctrlFocus) return std::nullopt;
    const float focusTop = getTouchPos(m_ctrlFocus->screenPosition()).y;
    if (m_eTMP == e_TutorialMessagePos::FocusTop) return focusTop - frameHeight;
    if (m_eTMP == e_TutorialMessagePos::FocusBottom) return focusTop + m_ctrlFocus->height();
    return std::nullopt;
}

void CWinTutorialMessage::onUpdate() {
    constexpr float BUTTON_OVERHANG = 32.0f;
    const Vec2 frameSize = m_ctrlDesc->size() + 2.0f * framesize;
    Vec2 corner = m_ctrlFrame->position();
    if (const auto top = placedTop(frameSize.y)) corner.y = *top + m_offset.y;

    m_ctrlFrame->setPosition(corner);
    m_ctrlFrame->setSize(frameSize);
    m_ctrlDesc->setPosition(corner + framesize);
    // These two are anchored to the screen's right edge.
    const float right = corner.x + frameSize.x - screenWidth();
    m_ctrlAvatar->setPosition(Vec2(right + avatarW, corner.y));
    m_ctrlNext->setPosition(Vec2(right, corner.y + frameSize.y + BUTTON_OVERHANG));

    m_angFlush.advance();
    m_ctrlNext->setColor(m_angFlush.color());
}

void CWinTutorialMessage::onClick(CWinCtrlBase& cCtrl) {
    if (cCtrl.id() == BUTTON_Next && m_cTutorial) m_cTutorial->onNext();
}

}  // namespace brisel
