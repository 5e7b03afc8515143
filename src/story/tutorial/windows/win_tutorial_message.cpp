/*
 * Sizes a message's frame to its text and places it anew on each update, moving it up or down off
 * whatever must stay in sight. `setPosition` and `setKeepClear` only store wishes. `onUpdate`
 * turns them into a top through `placedTop`, corrects that with `clearTop`, and then sets the
 * frame, the text, the guide and the button from the one corner. A click on the next button goes
 * to the tutorial.
 */
#include "story/tutorial/windows/win_tutorial_message.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/config/brisel_config.h"
#include "engine/platform/screen.h"
#include "story/tutorial/tutorial_base.h"

namespace brisel {
namespace {

constexpr float BUTTON_OVERHANG = 32.0f;
/// Between the frame and what it keeps clear of.
constexpr float CLEARANCE = 12.0f;

// Rectangles that merely touch do not overlap: one that ends at x 10 is clear of one that starts
// there.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

}  // namespace

CWinTutorialMessage* CWinTutorialMessage::create(std::string_view text, CTutorialBase* tutorial, bool next,
                                                 CWindowBase* parent) {
    CWinTutorialMessage* window = CWinTutorialMessageBase::create(parent);
    if (!window) return nullptr;
    // The setters below use the controls that `onCreate` finds, so it must have run by the time
    // the base's `create` returns.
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

// Moves nothing by itself; the next `onUpdate` reads both values.
void CWinTutorialMessage::setPosition(e_TutorialMessagePos placement, CWinCtrlBase* focus) {
    m_eTMP = placement;
    m_ctrlFocus = focus;
}

// On a screen 1080 high, a frame of 200 gets 440 for `Center` and 880 for `Bottom`. The focus
// placements put it edge to edge with the focus, and give no top while there is no focus.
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

std::vector<Rect> CWinTutorialMessage::coveredAt(Vec2 corner, Vec2 frameSize) const {
    // The guide and the button hang from the frame's right edge, as onUpdate puts them.
    const float right = corner.x + frameSize.x;
    const Vec2 guide = m_ctrlAvatar->size();
    std::vector<Rect> rects{{corner.x, corner.y, frameSize.x, frameSize.y},
                            {right + avatarW - guide.x, corner.y, guide.x, guide.y}};
    // A hidden button covers nothing, so it must not push the message away.
    if (!m_ctrlNext->hide()) {
        const Vec2 button = m_ctrlNext->size();
        rects.push_back({right - button.x, corner.y + frameSize.y + BUTTON_OVERHANG - button.y, button.x, button.y});
    }
    return rects;
}

// The nearest top, above or below what is to stay in sight, at which nothing of the message covers it.
float CWinTutorialMessage::clearTop(float x, float top, Vec2 frameSize) const {
    const auto covers = [&](float candidate) {
        return std::ranges::any_of(coveredAt({x, candidate}, frameSize), [&](const Rect& part) {
            return std::ranges::any_of(m_aKeepClear, [&](const Rect& kept) { return overlap(part, kept); });
        });
    };
    if (!covers(top)) return top;

    float height = 0.0f;
    // Measured from a top of 0, the lowest edge is the height of the whole message, with the guide
    // and the overhanging button.
    for (const Rect& part : coveredAt({x, 0.0f}, frameSize)) height = std::max(height, part.yMax());
    const float highest = BriselConfigBase::safeArea().y;
    const float lowest = static_cast<float>(engine::screen::height()) - height;
    std::vector<float> candidates{highest, lowest};
    // With a message 232 high, a wanted top of 450 and a kept area from 500 to 600, the candidates
    // are 256 and 612. The second is nearer, 162 away against 194.
    for (const Rect& kept : m_aKeepClear) {
        candidates.push_back(kept.y - height - CLEARANCE);
        candidates.push_back(kept.yMax() + CLEARANCE);
    }
    std::optional<float> best;
    for (const float candidate : candidates) {
        // Each candidate is tested against all the kept areas, since a top that clears one may
        // cover another.
        if (candidate < highest || candidate > lowest || covers(candidate)) continue;
        if (!best || std::abs(candidate - top) < std::abs(*best - top)) best = candidate;
    }
    // When no candidate fits, the wanted top stands, and the message covers something.
    return best.value_or(top);
}

void CWinTutorialMessage::onUpdate() {
    const Vec2 frameSize = m_ctrlDesc->size() + 2.0f * framesize;
    Vec2 corner = m_ctrlFrame->position();
    // The wanted top is kept apart from the frame's position, which may already be shifted.
    // Starting from the shifted one would keep the message from returning once the way is clear.
    if (!m_top) m_top = corner.y;
    if (const auto top = placedTop(frameSize.y)) m_top = *top + m_offset.y;
    // A placement alone may put the message over the very control that the step points at, or over the foe that it
    // speaks of.
    corner.y = clearTop(corner.x, *m_top, frameSize);

    m_ctrlFrame->setPosition(corner);
    m_ctrlFrame->setSize(frameSize);
    m_ctrlDesc->setPosition(corner + framesize);
    // These two are anchored to the screen's right edge.
    const float right = corner.x + frameSize.x - screenWidth();
    // `coveredAt` repeats the sums for the guide and the button, so a change here must be made
    // there too.
    m_ctrlAvatar->setPosition(Vec2(right + avatarW, corner.y));
    m_ctrlNext->setPosition(Vec2(right, corner.y + frameSize.y + BUTTON_OVERHANG));

    m_angFlush.advance();
    m_ctrlNext->setColor(m_angFlush.color());
}

void CWinTutorialMessage::onClick(CWinCtrlBase& cCtrl) {
    if (cCtrl.id() == BUTTON_Next && m_cTutorial) m_cTutorial->onNext();
}

}  // namespace brisel
