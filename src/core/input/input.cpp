/*
 * Follows up to four fingers by giving each a stick from a fixed array, with the finger's
 * identifier marking the stick as taken. Each tick first frees the sticks lifted in the previous
 * one, then passes every touch to `track`, which finds or takes a stick, chooses its state and
 * only then calls `update` for positions and axes.
 */
#include "core/input/input.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "ui/window_mgr.h"

namespace brisel {
namespace {

constexpr float MM_PER_INCH = 25.4f;
constexpr float REANCHOR_DEGREES = 20.0f;

}  // namespace

void CStick::clear() {
    m_dotPerMM = engine::screen::dpi() / MM_PER_INCH;
    // Pixels divided by pixels per millimetre. Normalised positions span 2 across the screen, so
    // multiplying by this size gives half millimetres: on a screen 100 mm wide, a move of 0.08 is
    // 8, or 4 mm, which is just the drag margin.
    m_magDPI = engine::screen::displaySize() / m_dotPerMM;
    initialize(Unuse, Vec2(), m_screenStartPos);
    // Has to follow `initialize`, which stamps the current game time.
    m_startTime = 0.0f;
}

void CStick::initialize(int iId, Vec2 startPos, Vec2 screenPos) {
    m_iId = iId;
    m_axisRelative = m_axisAbsolute = Vec2();
    m_startPos = m_pos = startPos;
    m_screenStartPos = screenPos;
    m_inputTime = 0.0f;
    m_startTime = engine::gameTime();
    m_eState = e_StickState::Off;
    m_isUseWindow = m_isUseUser = m_isUseListbox = m_isMoved = false;
}

void CStick::update(Vec2 touchPos, Vec2 screenPos, e_InputType eType) {
    m_inputTime += deltaTime();
    const Vec2 offset = offsetFromStart(touchPos);
    // Stays set until the stick is initialised again, even if the finger returns to its start.
    if (engine::lengthSquared(offset) >= marginSq) m_isMoved = true;
    m_screenPos = screenPos;
    m_oldPos = m_pos;
    // Needs the previous position, so it comes before `m_pos` is overwritten.
    m_axisRelative = (touchPos - m_pos) * m_magDPI;
    m_pos = touchPos;

    // `m_axisAbsolute` is still last frame's here. A turn counts from 6 half millimetres (3 mm) in
    // one frame and more than 20 degrees off the old direction.
    const bool isFastTurn = engine::lengthSquared(m_axisRelative) >= sensitiveSq &&
                            engine::angleBetween(m_axisAbsolute, m_axisRelative) > REANCHOR_DEGREES;
    if (eType == e_InputType::RelativeCurrent && isFastTurn) {
        // The stick keeps its length and points along the new motion.
        m_axisAbsolute = engine::normalized(m_axisRelative) * glm::length(offset);
        // Solves `offsetFromStart` for the start, so that later frames measure from a point that
        // agrees with the new axis.
        m_startPos = touchPos - m_axisAbsolute / m_magDPI;
    } else {
        m_axisAbsolute = offset;
    }
}

void CInput::created() {
    if (Instance()) return log::error("already exist input behaviour");
    becomeInstance();
    for (CStick& stick : m_aStick) stick.clear();
}

CStick* CInput::find(int iFingerId) {
    const auto found = std::ranges::find(m_aStick, iFingerId, &CStick::id);
    return found == m_aStick.end() ? nullptr : &*found;
}

CStick* CInput::create(int iFingerId, Vec2 touchPos, Vec2 screenTouchPos) {
    CStick* stick = find(CStick::Unuse);
    if (stick) stick->initialize(iFingerId, touchPos, screenTouchPos);
    return stick;
}

void CInput::tick() {
    const engine::Camera* camera = CWindowMgr::Camera();
    const auto screenHeight = static_cast<float>(engine::screen::height());
    // Interface units per pixel: the orthographic size is half the view's height, so size 5 on
    // 1000 pixels gives 0.01. Without a camera, one unit is one pixel.
    const float interfaceScale = camera ? 2.0f * camera->orthographicSize / screenHeight : 1.0f;
    for (CStick& stick : m_aStick) {
        // Done before the touches are read, so that readers have had a frame to see the release
        // and the freed stick can serve a new finger at once.
        if (stick.state() == e_State::Release || stick.state() == e_State::ReleaseMove) stick.clear();
    }
    for (const engine::Touch& touch : engine::touches()) track(touch, interfaceScale);
}

void CInput::track(const engine::Touch& touch, float interfaceScale) {
    const Vec2 screen(engine::screen::width(), engine::screen::height());
    // Maps pixels to -1 to 1: x = 750 on a width of 1000 gives 0.5.
    const Vec2 touchPos = 2.0f * touch.position / screen - 1.0f;
    const Vec2 screenPos = interfaceScale * (touch.position - screen / 2.0f);
    CStick* stick = find(touch.fingerId);
    // Any phase can take a stick. A fifth finger is ignored while four are down, and once one is
    // free it starts from where it is then.
    if (!stick) stick = create(touch.fingerId, touchPos, screenPos);
    if (!stick) return;

    e_State& state = stick->m_eState;
    switch (touch.phase) {
    case engine::TouchPhase::Began: state = e_State::Press; break;
    case engine::TouchPhase::Moved:
        // `isMoved` dates from the last `update`, so the drag state follows one frame after the
        // margin is crossed.
        if (stick->isMoved()) state = e_State::OnMove;
        break;
    case engine::TouchPhase::Stationary:
        if (state == e_State::Press) state = e_State::On;
        break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled: {
        // Measured afresh because this frame's position has not reached `update` yet; a quick
        // flick is thereby still a drag.
        const bool isFar = engine::lengthSquared(stick->offsetFromStart(touchPos)) > CStick::marginSq;
        state = state == e_State::OnMove || isFar ? e_State::ReleaseMove : e_State::Release;
    }
    }
    // Also runs for a lifted finger, so its last position can be read during the release frame.
    stick->update(touchPos, screenPos, m_eType);
}

}  // namespace brisel
