#pragma once

#include <array>
#include <cstdint>

#include "core/prelude.h"
#include "core/system/singleton.h"

namespace engine {
struct Touch;
}

namespace brisel {

/// How a stick's absolute axis is measured: from a start that follows fast turns of the finger, or from a fixed one.
enum class e_InputType : int8_t { RelativeCurrent, RelativeStart };

/// `Release` and `ReleaseMove` (lifted after a drag) last for exactly one frame.
enum class e_StickState { Press, On, OnMove, Release, ReleaseMove, Off };

/// One finger, from the frame it touches down to the frame it lifts.
///
/// Positions are normalised (-1 to 1 across the screen, y up) or, for `screen...`, in interface units from the centre
/// (y up). Axes are in half millimetres.
class CStick {
public:
    static constexpr int Unuse = -1;
    /// Squared axis lengths: where a drag begins, and how fast a turn must be to move the start point.
    static constexpr float marginSq = 64.0f;
    static constexpr float sensitiveSq = 36.0f;

    int id() const { return m_iId; }
    bool isUnused() const { return m_iId == Unuse; }
    e_StickState state() const { return m_eState; }
    float startTime() const { return m_startTime; }
    /// Seconds that the finger has been down.
    float inputTime() const { return m_inputTime; }
    /// The movement of the last frame.
    Vec2 axisRelative() const { return m_axisRelative; }
    /// The offset from the start point.
    Vec2 axisAbsolute() const { return m_axisAbsolute; }
    Vec2 touchPos() const { return m_pos; }
    Vec2 touchOldPos() const { return m_oldPos; }
    Vec2 screenPos() const { return m_screenPos; }
    Vec2 startPos() const { return m_startPos; }
    Vec2 screenStartPos() const { return m_screenStartPos; }
    /// The finger has once been beyond the margin.
    bool isMoved() const { return m_isMoved; }

    // Who has claimed the touch.
    bool isUseWindow() const { return m_isUseWindow; }
    void setUseWindow(bool use) { m_isUseWindow = use; }
    bool isUseListbox() const { return m_isUseListbox; }
    void setUseListbox(bool use) { m_isUseListbox = use; }
    bool isUseUser() const { return m_isUseUser; }
    void setUseUser(bool use) { m_isUseUser = use; }

    /// Frees the stick and measures the display again.
    void clear();
    /// Takes the stick for a finger.
    void initialize(int iId, Vec2 startPos, Vec2 screenPos);
    void update(Vec2 touchPos, Vec2 screenPos, e_InputType eType);

private:
    friend class CInput;

    Vec2 offsetFromStart(Vec2 touchPos) const { return (touchPos - m_startPos) * m_magDPI; }

    int m_iId = Unuse;
    Vec2 m_startPos;
    Vec2 m_screenStartPos;
    Vec2 m_oldPos;
    Vec2 m_screenPos;
    Vec2 m_pos;
    Vec2 m_axisRelative;
    Vec2 m_axisAbsolute;
    float m_inputTime = 0.0f;
    float m_startTime = 0.0f;
    e_StickState m_eState = e_StickState::Off;
    bool m_isUseWindow = false;
    bool m_isUseUser = false;
    bool m_isUseListbox = false;
    bool m_isMoved = false;
    float m_dotPerMM = 1.0f;
    Vec2 m_magDPI{1.0f, 1.0f};  ///< the screen's size in millimetres
};

/// Turns the touches of each frame into sticks. What a touch means is up to those who read them.
class CInput : public Component, public Singleton<CInput> {
public:
    using e_Type = e_InputType;
    using e_State = e_StickState;

    static constexpr int MultiTouchMax = 4;

    /// Always the same four objects.
    std::array<CStick, MultiTouchMax>& sticks() { return m_aStick; }
    e_Type type() const { return m_eType; }
    void setType(e_Type type) { m_eType = type; }

    /// The stick of that finger, or null. `CStick::Unuse` finds the first free stick.
    CStick* find(int iFingerId);
    /// Null when all sticks are in use.
    CStick* create(int iFingerId, Vec2 touchPos, Vec2 screenTouchPos);

    void created() override;
    void tick() override;
    void destroyed() override { resignInstance(); }
    /// Before everything that reads the sticks.
    int tickOrder() const override { return -1000; }

private:
    void track(const engine::Touch& touch, float interfaceScale);

    e_Type m_eType = e_Type::RelativeStart;
    std::array<CStick, MultiTouchMax> m_aStick;
};

}  // namespace brisel
