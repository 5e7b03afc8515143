#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/records/five_cc.h"
#include "layouts/win_tutorial_base.h"
#include "story/tutorial/windows/win_tutorial_message.h"

namespace brisel {

/// `Mask` is a frame alone; the directions add an arrow that points that way, at the frame.
enum class e_TutorialFocusType { None, Mask, Left, Up, Right, Down };

/// What the overlay draws the eye to: a control, or else a rectangle.
struct t_TutorialFocus {
    Vec2 m_position;  ///< the top left corner, from the screen's centre with y upward
    Vec2 m_size;
    Ref<CWinCtrlBase> m_ctrlFocusTarget;
    Ref<CWinCtrlBase> m_ctrlFocusDrag;  ///< the frame glides from here to the target, over and over
    CTutorialPulse m_angle;
    e_TutorialFocusType m_eType = e_TutorialFocusType::None;
    float m_tmMove = 0.0f;
};

/// One picture of the hint of a finger that drags, and how long it stays.
struct t_StickAnimation {
    FiveCC m_partId;
    float m_sec;
};

/// One picture of the hint of a finger that flicks.
struct t_StepAnimation {
    FiveCC m_partId;
    float m_sec;
};

/// The tutorials' overlay: a focus frame with an arrow, an animated hint, an explanation, and the message window.
class CWinTutorial : public CWinTutorialBase {
public:
    /// Whose `onNext` the messages call.
    void setTutorial(Ref<CTutorialBase> tutorial) { m_cTutorial = std::move(tutorial); }

    /// Replaces the message; without a text it only closes the old one.
    void setDesc(const std::optional<std::string>& text, bool next = false);
    void setDescWithButton(const std::optional<std::string>& text) { setDesc(text, true); }
    bool isDispMessage() const { return m_cWinMessage != nullptr; }
    CWinTutorialMessage* message() const { return m_cWinMessage; }
    e_TutorialMessagePos messagePos() const;
    void setMessagePos(e_TutorialMessagePos placement);

    /// Shows a message of the tutorial sheet, points at `target` and hides the hint.
    void focusCtrl(CWinCtrlBase* target, uint32_t message, bool next, e_TutorialFocusType kind,
                   e_TutorialMessagePos placement) {
        focusCtrl(target, nullptr, message, next, kind, placement);
    }
    void focusCtrl(CWinCtrlBase* target, CWinCtrlBase* drag, uint32_t message, bool next, e_TutorialFocusType kind,
                   e_TutorialMessagePos placement);
    void focusCtrl(CWinCtrlBase* target, CWinCtrlBase* drag, const std::optional<std::string>& text, bool next,
                   e_TutorialFocusType kind, e_TutorialMessagePos placement);

    e_TutorialFocusType FocusType() const { return m_tFocus.m_eType; }
    void setFocusType(e_TutorialFocusType kind) { m_tFocus.m_eType = kind; }
    CWinCtrlBase* FocusTarget() const { return m_tFocus.m_ctrlFocusTarget; }
    /// Null also ends the focus.
    void setFocusTarget(CWinCtrlBase* target);
    CWinCtrlBase* FocusDrag() const { return m_tFocus.m_ctrlFocusDrag; }
    Vec2 Position() const { return m_tFocus.m_position; }
    /// Takes the place of the target.
    void setFocusPosition(Vec2 position);
    Vec2 Size() const { return m_tFocus.m_size; }
    void setFocusSize(Vec2 size) { m_tFocus.m_size = size; }

    /// Centred on `x`; message 0 hides it.
    void setExplain(uint32_t message, float x, float y);
    /// The hint of a finger that drags, and of one that flicks.
    void setStick(bool show);
    void setStep(bool show);

    /// A screen position in the overlay's layout.
    Vec2 getPos(Vec2 screenPos) const;

    void onCreate() override;
    void onUpdate() override;
    /// Takes its message along, whose veil would go on taking every touch.
    bool onClose(int iCloseInfo) override;

    /// What the message must not cover: the frame on its whole way, the arrow as it bobs, and the foes that the
    /// tutorial speaks of, in the overlay's layout.
    std::vector<Rect> keepClear() const;

private:
    void updateFocus();
    void placeExplain();
    void keepCharactersClear(std::vector<Rect>& rects) const;
    std::optional<Rect> figureOnScreen(const engine::Camera& camera, const Vec3& feet) const;
    void placeCursor(Vec2 corner, Vec2 frameSize);
    void updateHint();

    Ref<CTutorialBase> m_cTutorial;
    Ref<CWinTutorialMessage> m_cWinMessage;
    Ref<CWinCtrlBase> m_ctrlFocus;
    Ref<CWinCtrlBase> m_ctrlCursor;
    Ref<CWinCtrlBase> m_ctrlStick;
    Ref<CWinCtrlBase> m_ctrlExplain;
    Vec2 m_posExplain;
    t_TutorialFocus m_tFocus;
    std::array<t_StickAnimation, 4> m_aStickAnimation{
        {{FiveCC("stck0"), 0.2f}, {FiveCC("stck1"), 0.7f}, {FiveCC("stck0"), 0.2f}, {FiveCC("stck2"), 0.7f}}};
    std::array<t_StepAnimation, 8> m_aStepAnimation{{{FiveCC("step0"), 0.15f},
                                                     {FiveCC("step1"), 0.08f},
                                                     {FiveCC("step2"), 0.08f},
                                                     {FiveCC("step3"), 0.08f},
                                                     {FiveCC("step4"), 0.08f},
                                                     {FiveCC("step5"), 0.08f},
                                                     {FiveCC("step6"), 0.15f},
                                                     {FiveCC("step7"), 0.15f}}};
    int m_indexStickAnimation = 0;
    float m_stickTime = 0.0f;
    /// The hint plays the flick's pictures, not the drag's.
    bool m_bStep = false;
    int m_indexStepAnimation = 0;
    float m_stepTime = 0.0f;
    /// Where the arrow lies at the two ends of its bob.
    std::optional<Rect> m_arrowReach;
};

}  // namespace brisel
