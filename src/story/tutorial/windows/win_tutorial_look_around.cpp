/*
 * Fits four strips between the turn area and the safe area, then makes them blink together.
 * `onCreate` finds and places them once. `onUpdate` moves one shared angle on and gives every
 * strip the same colour.
 */
#include "story/tutorial/windows/win_tutorial_look_around.h"

#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/maths/angle.h"
#include "engine/platform/screen.h"

namespace brisel {

void CWinTutorialLookAround::onCreate() {
    m_aCtrl = {find(TEXTURE_BlinkingTop), find(TEXTURE_BlinkingBottom), find(TEXTURE_BlinkingLeft),
               find(TEXTURE_BlinkingRight)};
    const CPlayer* player = CCharMgr::Instance() ? CCharMgr::Instance()->player() : nullptr;
    // Without a player the strips keep their places from the layout. They are found before this,
    // since `onUpdate` colours them either way.
    if (!player) return;

    // Both areas hold left, top, right and bottom, in x, y, z and w.
    const Vec4 turn = player->operation().turnArea();
    const Vec4 safe = player->operation().safeArea();
    const Vec2 screen(engine::screen::width(), engine::screen::height());
    const Vec2 sideSize(turn.x - safe.x, turn.w - turn.y);
    // The bottom and right strips are anchored to their own edges.
    const std::pair<Vec2, Vec2> placesAndSizes[] = {{{turn.x, safe.y}, {turn.z - turn.x, turn.y - safe.y}},
                                                    {{turn.x, safe.w - screen.y}, {turn.z - turn.x, safe.w - turn.w}},
                                                    {{safe.x, turn.y}, sideSize},
                                                    {{safe.z - screen.x, turn.y}, sideSize}};
    for (size_t i = 0; i < m_aCtrl.size(); ++i) {
        m_aCtrl[i]->setPosition(placesAndSizes[i].first);
        m_aCtrl[i]->setSize(placesAndSizes[i].second);
    }
}

void CWinTutorialLookAround::onUpdate() {
    constexpr float DEGREES_PER_SECOND = 180.0f;
    constexpr float MEAN_ALPHA = 100.0f;
    m_angBlink = Angle::Normalize(m_angBlink + Angle::Deg2Ang(DEGREES_PER_SECOND * deltaTime()));
    WinColor color = WinColor::blue;
    // The sine runs from -1 to 1, so alpha swings between 0 and 200, and one blink takes two
    // seconds.
    color.a = saturate<uint8_t>((Angle::Sin(m_angBlink) + 1.0f) * MEAN_ALPHA);
    for (CWinCtrlBase* strip : m_aCtrl) strip->setColor(color);
}

}  // namespace brisel
