#pragma once

#include <optional>
#include <vector>

#include "engine/maths/shapes.h"
#include "layouts/win_tutorial_message_base.h"
#include "story/tutorial/windows/tutorial_pulse.h"

namespace brisel {

class CTutorialBase;

enum class e_TutorialMessagePos { None, Top, Center, Bottom, FocusTop, FocusBottom };

/// A tutorial's message in a frame that fits it, with the guide's picture and perhaps the next button.
class CWinTutorialMessage : public CWinTutorialMessageBase {
public:
    static constexpr float framesize = 60.0f;  ///< between the text and the frame's edge
    static constexpr float avatarW = 150.0f;
    static constexpr float frameheight = 200.0f;  ///< the frame's height in the layout, before it fits a text

    static CWinTutorialMessage* create(std::string_view text, CTutorialBase* tutorial, bool next, CWindowBase* parent);

    /// Hides the next button, and the veil that takes every other touch.
    void hideButton(bool hide);
    const std::string& Desc() const { return m_ctrlDesc->caption(); }
    void setDesc(std::string_view text) { m_ctrlDesc->setCaption(text); }
    e_TutorialMessagePos messagePos() const { return m_eTMP; }
    void setMessagePos(e_TutorialMessagePos placement) { m_eTMP = placement; }
    /// `focus` is what `FocusTop` and `FocusBottom` refer to.
    void setPosition(e_TutorialMessagePos placement, CWinCtrlBase* focus);
    Vec2 Position() const { return m_ctrlFrame->position(); }
    void setFramePosition(Vec2 position) {
        m_ctrlFrame->setPosition(position);
        m_top = position.y;
    }
    Vec2 Offset() const { return m_offset; }
    void setOffset(Vec2 offset) { m_offset = offset; }
    /// What the frame, the guide and the button must leave in sight, in the window's layout; the frame moves up or
    /// down as little as it can to clear them.
    void setKeepClear(std::vector<Rect> rects) { m_aKeepClear = std::move(rects); }

    void onCreate() override;
    void onUpdate() override;
    using CWinTutorialMessageBase::onClick;
    void onClick(CWinCtrlBase& cCtrl) override;

private:
    /// None where the frame stays as it is.
    std::optional<float> placedTop(float frameHeight) const;
    std::vector<Rect> coveredAt(Vec2 corner, Vec2 frameSize) const;
    float clearTop(float x, float top, Vec2 frameSize) const;

    Ref<CWinCtrlBase> m_ctrlDesc;
    Ref<CWinCtrlBase> m_ctrlFrame;
    Ref<CWinCtrlBase> m_ctrlAvatar;
    Ref<CWinCtrlBase> m_ctrlNext;
    Ref<CWinCtrlBase> m_ctrlBack;
    Ref<CTutorialBase> m_cTutorial;
    CTutorialPulse m_angFlush;
    Vec2 m_offset;
    Ref<CWinCtrlBase> m_ctrlFocus;
    e_TutorialMessagePos m_eTMP = e_TutorialMessagePos::None;
    std::vector<Rect> m_aKeepClear;
    /// Where the frame's top would be without anything to keep clear of; the layout's until it is placed.
    std::optional<float> m_top;
};

}  // namespace brisel
