/*
 * Draws the tutorials' overlay and works out where its message may not lie. focusCtrl replaces the
 * message and records what to point at; from then on onUpdate moves the frame and arrow, tells the
 * message which rectangles to avoid, and plays the hint. The focus is either a control, whose
 * place is read anew in each update, or a fixed rectangle. The arrow's reach is left behind by
 * placeCursor for keepClear, so the focus has to be updated first. Figures are projected from the
 * world through the main camera.
 */
#include "story/tutorial/windows/win_tutorial.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "characters/actor/char.h"
#include "engine/render/camera.h"
#include "story/tutorial/tutorial_base.h"

namespace brisel {
namespace {

/// Starts a hint's pictures over from the first.
template <class Frame, size_t N>
void restart(const std::array<Frame, N>& frames, int& index, float& time, CWinCtrlBase& picture) {
    index = 0;
    time = frames[0].m_sec;
    picture.setPartId(frames[0].m_partId);
}

/// Shows the next picture once the one shown has had its time, after the last the first again.
template <class Frame, size_t N>
void advance(const std::array<Frame, N>& frames, int& index, float& time, CWinCtrlBase& picture, float seconds) {
    // One call moves on by one picture at most, and time overrun is dropped: a remainder of -0.05
    // s does not shorten the next picture. After index 7 of 8, (7 + 1) % 8 starts again at 0.
    time -= seconds;
    if (time >= 0.0f) return;
    index = (index + 1) % static_cast<int>(N);
    time = frames[index].m_sec;
    picture.setPartId(frames[index].m_partId);
}

// The side is opposite to the way the arrow points: the one for `Left` lies to the right of the
// focus, at {1, 0}, and points back at it.
struct FocusArrow {
    FiveCC part;
    /// From the focus towards the arrow, y downward.
    Vec2 side;
};

/// For `Left`, `Up`, `Right` and `Down`.
constexpr FocusArrow FOCUS_ARROWS[] = {
    {FiveCC("TFOC0"), {1, 0}}, {FiveCC("TFOC1"), {0, 1}}, {FiveCC("TFOC2"), {-1, 0}}, {FiveCC("TFOC3"), {0, -1}}};

constexpr float ARROW_GAP = 12.0f;
constexpr float ARROW_BOB = 10.0f;
constexpr float GLIDE_PIXELS_PER_SECOND = 500.0f;
/// Points of a glide that the message keeps clear of.
constexpr int GLIDE_SAMPLES = 12;
/// A figure's height above its feet, and half its breadth, in metres.
constexpr float FIGURE_HEIGHT = 2.0f;
constexpr float FIGURE_HALF_WIDTH = 0.5f;

Rect rectAt(Vec2 corner, Vec2 size) {
    return {corner.x, corner.y, size.x, size.y};
}

Rect bounding(const Rect& a, const Rect& b) {
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return {x, y, std::max(a.xMax(), b.xMax()) - x, std::max(a.yMax(), b.yMax()) - y};
}

}  // namespace

void CWinTutorial::onCreate() {
    m_ctrlFocus = find(FRAME_Focus);
    m_ctrlCursor = find(TEXTURE_Focus);
    m_ctrlStick = find(TEXTURE_Stick);
    m_ctrlExplain = find(RICHTEXT_Explain);
    // Needs m_ctrlStick to be found already, as it sets the first picture even while hiding the
    // hint.
    setStick(false);
    m_ctrlExplain->setHide(true);
}

void CWinTutorial::onUpdate() {
    // Has to run first: keepClear reads the visibility and the arrow's reach that this sets. The
    // areas are handed over anew each time because controls and foes may move.
    updateFocus();
    if (m_cWinMessage) m_cWinMessage->setKeepClear(keepClear());
    if (!m_ctrlExplain->hide()) placeExplain();
    if (!m_ctrlStick->hide()) updateHint();
}

bool CWinTutorial::onClose(int /*iCloseInfo*/) {
    setDesc(std::nullopt, false);
    return true;
}

void CWinTutorial::setDesc(const std::optional<std::string>& text, bool next) {
    if (m_cWinMessage && !m_cWinMessage->isClose()) m_cWinMessage->close();
    m_cWinMessage = text ? CWinTutorialMessage::create(*text, m_cTutorial, next, this) : nullptr;
}

e_TutorialMessagePos CWinTutorial::messagePos() const {
    return m_cWinMessage ? m_cWinMessage->messagePos() : e_TutorialMessagePos::None;
}

void CWinTutorial::setMessagePos(e_TutorialMessagePos placement) {
    if (m_cWinMessage) m_cWinMessage->setMessagePos(placement);
}

void CWinTutorial::focusCtrl(CWinCtrlBase* target, CWinCtrlBase* drag, uint32_t message, bool next,
                             e_TutorialFocusType kind, e_TutorialMessagePos placement) {
    focusCtrl(target, drag, CTutorialBase::caption(message), next, kind, placement);
}

void CWinTutorial::focusCtrl(CWinCtrlBase* target, CWinCtrlBase* drag, const std::optional<std::string>& text,
                             bool next, e_TutorialFocusType kind, e_TutorialMessagePos placement) {
    setDesc(text, next);
    if (m_cWinMessage) m_cWinMessage->setPosition(placement, target);
    m_tFocus.m_eType = kind;
    // Comes after the kind is set, because a null target turns the kind back to None and so hides
    // the frame.
    setFocusTarget(target);
    // The size is kept as well, so a frame that later loses its target, or is moved by
    // setFocusPosition, still has one.
    if (target) m_tFocus.m_size = target->size();
    m_tFocus.m_ctrlFocusDrag = drag;
    m_tFocus.m_tmMove = 0.0f;
    setStick(false);
}

void CWinTutorial::setFocusTarget(CWinCtrlBase* target) {
    m_tFocus.m_ctrlFocusTarget = target;
    if (!target) m_tFocus.m_eType = e_TutorialFocusType::None;
}

void CWinTutorial::setFocusPosition(Vec2 position) {
    m_tFocus.m_position = position;
    // Dropped directly and not through setFocusTarget, which would end the focus for a null
    // target. The kind and size stay as they were.
    m_tFocus.m_ctrlFocusTarget.reset();
}

void CWinTutorial::placeExplain() {
    // Repeated in every update while it is shown, so the text stays centred when its width
    // changes: at x = 0 a width of 200 starts at -100.
    m_ctrlExplain->setPosition(m_posExplain - Vec2(m_ctrlExplain->width() / 2.0f, 0.0f));
}

void CWinTutorial::setExplain(uint32_t message, float x, float y) {
    m_ctrlExplain->setHide(message == 0);
    if (message == 0) return;
    m_ctrlExplain->setCaption(CTutorialBase::caption(message).value_or(""));
    m_posExplain = {x, y};
}

Vec2 CWinTutorial::getPos(Vec2 screenPos) const {
    constexpr float SMALLEST_SIDE = 34.0f;
    // An axis on which this window measures less than 34 shifts the result by half of what is
    // lacking: a side of 20 gives 7. From 34 up there is no shift.
    return getTouchPos(screenPos) - glm::max(SMALLEST_SIDE - size(), 0.0f) / 2.0f;
}

void CWinTutorial::updateFocus() {
    const bool isShown = m_tFocus.m_eType != e_TutorialFocusType::None;
    m_ctrlFocus->setHide(!isShown);
    m_ctrlCursor->setHide(!isShown || m_tFocus.m_eType == e_TutorialFocusType::Mask);
    if (!isShown) return;
    m_tFocus.m_angle.advance();

    const CWinCtrlBase* target = m_tFocus.m_ctrlFocusTarget;
    Vec2 corner = getPos(target ? target->screenPosition() : m_tFocus.m_position);
    Vec2 frameSize = target ? target->size() : m_tFocus.m_size;
    if (const CWinCtrlBase* source = m_tFocus.m_ctrlFocusDrag) {
        const Vec2 start = getPos(source->screenPosition());
        m_tFocus.m_tmMove += deltaTime();
        // A distance of 0 would divide by zero, so the frame then just rests on the target.
        // Otherwise 250 pixels at 500 a second take half a second, after which the timer returns
        // to 0 and the glide starts over.
        if (const float distance = glm::distance(start, corner); distance > 0.0f) {
            const float progress = m_tFocus.m_tmMove * GLIDE_PIXELS_PER_SECOND / distance;
            corner = engine::lerp(start, corner, progress);
            frameSize = engine::lerp(source->size(), frameSize, progress);
            if (progress >= 1.0f) m_tFocus.m_tmMove = 0.0f;
        }
    }
    m_ctrlFocus->setPosition(corner);
    m_ctrlFocus->setSize(frameSize);
    m_ctrlFocus->setColor(m_tFocus.m_angle.color());
    if (!m_ctrlCursor->hide()) placeCursor(corner, frameSize);
}

std::vector<Rect> CWinTutorial::keepClear() const {
    std::vector<Rect> rects;
    // A frame about most of the screen shows where to touch, and the message lies inside it.
    const bool isWide = m_tFocus.m_size.x * m_tFocus.m_size.y > width() * height() / 4.0f;
    // A free rectangle counts only up to a quarter of the overlay's area: in a layout of 400 by
    // 800 that is 80000. A control is kept clear whatever its size.
    if (!m_ctrlFocus->hide() && (m_tFocus.m_ctrlFocusTarget || !isWide)) {
        const CWinCtrlBase* target = m_tFocus.m_ctrlFocusTarget;
        const Rect end = rectAt(getPos(target ? target->screenPosition() : m_tFocus.m_position),
                                target ? target->size() : m_tFocus.m_size);
        rects.push_back(end);
        if (const CWinCtrlBase* source = m_tFocus.m_ctrlFocusDrag) {
            const Vec2 start = getPos(source->screenPosition());
            // The samples run from 0 to 11/12 of the way; the end itself has been added above.
            for (int i = 0; i < GLIDE_SAMPLES; ++i) {
                const float t = static_cast<float>(i) / GLIDE_SAMPLES;
                const Vec2 corner = engine::lerp(start, Vec2(end.x, end.y), t);
                const Vec2 size = engine::lerp(source->size(), Vec2(end.width, end.height), t);
                rects.push_back(rectAt(corner, size));
            }
        }
    }
    // The reach outlives the arrow it was measured for, so it counts only while the arrow is
    // visible.
    if (!m_ctrlCursor->hide() && m_arrowReach) rects.push_back(*m_arrowReach);
    keepCharactersClear(rects);
    return rects;
}

void CWinTutorial::keepCharactersClear(std::vector<Rect>& rects) const {
    const engine::Camera* camera = engine::Camera::main();
    if (!m_cTutorial || !camera) return;
    for (const CChar* chr : m_cTutorial->charactersShown()) {
        if (const std::optional<Rect> box = figureOnScreen(*camera, chr->position())) rects.push_back(*box);
    }
}

// The corners of the box that the figure stands in: seen from above, its head reaches further up the screen than its
// height alone. What lies behind the camera is cut off, since it would come out mirrored: a figure just behind the
// camera, as the hero is when a lesson looks at its opponent, covers nothing.
std::optional<Rect> CWinTutorial::figureOnScreen(const engine::Camera& camera, const Vec3& feet) const {
    std::array<Vec3, 8> corners;
    // The bits of the index choose the corner: 1 for x, 2 for height, 4 for z. Corner 5 is thus at
    // the feet, on the positive side of both x and z.
    for (size_t i = 0; i < corners.size(); ++i) {
        corners[i] = feet + Vec3(i & 1 ? FIGURE_HALF_WIDTH : -FIGURE_HALF_WIDTH, i & 2 ? FIGURE_HEIGHT : 0.0f,
                                 i & 4 ? FIGURE_HALF_WIDTH : -FIGURE_HALF_WIDTH);
    }
    // Zero lies on the near plane, and negative values lie on the camera's side of it.
    const auto depth = [&](const Vec3& point) { return camera.worldToScreen(point).z - camera.nearPlane; };
    std::optional<Rect> box;
    const auto add = [&](const Vec3& point) {
        const Vec2 corner = getPositionFromWorld(camera, point);
        const Rect dot{corner.x, corner.y, 0.0f, 0.0f};
        box = box ? bounding(*box, dot) : dot;
    };
    for (size_t i = 0; i < corners.size(); ++i) {
        const float near = depth(corners[i]);
        if (near >= 0.0f) add(corners[i]);
        // Setting one bit leads to the corner at the other end of an edge. If the bit is already
        // set, other equals i and is skipped, so each of the twelve edges is cut once.
        for (const size_t axis : {1u, 2u, 4u}) {
            const size_t other = i | axis;
            const float far = depth(corners[other]);
            if (other == i || (near < 0.0f) == (far < 0.0f)) continue;
            // The depths have different signs here, so the divisor is never 0. With depths 3 and
            // -1 the cut lies at 3 / 4 of the edge, exactly on the near plane.
            add(engine::lerp(corners[i], corners[other], near / (near - far)));
        }
    }
    // Stays empty when the whole figure is in front of the near plane on the camera's side, and
    // the caller then adds nothing.
    return box;
}

void CWinTutorial::placeCursor(Vec2 corner, Vec2 frameSize) {
    const Vec2 arrowSize = m_ctrlCursor->size();
    // Centres the arrow on the frame, then pushes it out by half of both sizes plus the gap. For
    // `Left`, a frame 100 wide and an arrow 40 wide give 30 + 70 + 12 = 112, which is 12 beyond
    // the frame's edge.
    const auto place = [&](const FocusArrow& arrow, float bob) {
        return corner + (frameSize - arrowSize) / 2.0f +
               arrow.side * ((frameSize + arrowSize) / 2.0f + ARROW_GAP + bob);
    };
    // `Left` becomes 0 and `Down` 3. None and Mask would wrap to a huge index, which is why
    // updateFocus calls this only while the arrow is shown.
    size_t index = static_cast<size_t>(m_tFocus.m_eType) - static_cast<size_t>(e_TutorialFocusType::Left);
    // Mend: an arrow that its kind would put off the screen points from the opposite side instead, so that it stays
    // in sight.
    const auto isOnScreen = [&](size_t side) {
        return Rect{0.0f, 0.0f, width(), height()}.contains(place(FOCUS_ARROWS[side], ARROW_BOB) + arrowSize / 2.0f);
    };
    // Two places on in the table is the opposite side: `Left` becomes `Right`, `Down` becomes
    // `Up`. The test uses the arrow's centre at the middle of its bob, so the choice does not
    // flicker with the movement.
    if (!isOnScreen(index)) index = (index + 2) % std::size(FOCUS_ARROWS);

    m_ctrlCursor->setPartId(FOCUS_ARROWS[index].part);
    // The sine from -1 to 1 becomes a bob from 0 to 20, and the rectangle below spans those same
    // two ends. Both must change together.
    m_ctrlCursor->setPosition(place(FOCUS_ARROWS[index], (m_tFocus.m_angle.sine() + 1.0f) * ARROW_BOB));
    m_arrowReach = bounding(rectAt(place(FOCUS_ARROWS[index], 0.0f), arrowSize),
                            rectAt(place(FOCUS_ARROWS[index], 2.0f * ARROW_BOB), arrowSize));
}

// Both hints share one control, so hiding either hides whichever is playing. The pictures restart
// even then.
void CWinTutorial::setStick(bool show) {
    m_bStep = false;
    restart(m_aStickAnimation, m_indexStickAnimation, m_stickTime, *m_ctrlStick);
    m_ctrlStick->setHide(!show);
}

void CWinTutorial::setStep(bool show) {
    m_bStep = true;
    restart(m_aStepAnimation, m_indexStepAnimation, m_stepTime, *m_ctrlStick);
    m_ctrlStick->setHide(!show);
}

void CWinTutorial::updateHint() {
    // Centred on a quarter of the width: in a layout 400 wide, a hint of 100 starts at 50.
    m_ctrlStick->setPosition(Vec2(width() / 4.0f - m_ctrlStick->width() / 2.0f, height() / 2.0f));
    if (m_bStep) {
        advance(m_aStepAnimation, m_indexStepAnimation, m_stepTime, *m_ctrlStick, deltaTime());
    } else {
        advance(m_aStickAnimation, m_indexStickAnimation, m_stickTime, *m_ctrlStick, deltaTime());
    }
}

}  // namespace brisel
