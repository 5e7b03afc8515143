/*
 * Shows the name of one character, chosen anew in each update, and a hit point meter if it is a
 * monster. A character passed in is kept for 1.5 seconds, after which the player's lock-on target
 * takes its place. With neither, or during an event scene, the window is hidden.
 */
#include "screens/hud/win_target.h"

#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "story/scene/event_scene.h"
#include "ui/controls/ctrl_meter.h"

namespace brisel {
namespace {

constexpr float TARGET_SHOWN_SECONDS = 1.5f;
constexpr float METER_SECONDS = 0.2f;
constexpr int METER_FILL = 0;
constexpr int METER_BORDER = 1;

}  // namespace

void CWinTarget::onCreate() {
    m_name = find(TEXT_Target);
    m_meter = find<CWinCtrlMeter>(METER_Target);
    setHide(true);
    if (m_name) m_name->setCaption("");
    if (!m_meter) return;
    m_meter->setMeter(METER_FILL, 1.0f, 0.0f);
    m_meter->setMeter(METER_BORDER, 1.0f, 0.0f);
    m_meter->setHide(true);
}

void CWinTarget::setTarget(CChar* target) {
    if (target && target->type() == e_ObjectType::Player) return;
    m_target = target;
    m_wait = TARGET_SHOWN_SECONDS;
}

CChar* CWinTarget::shownCharacter() {
    // The character is let go when the time runs out; another call to setTarget starts the time
    // afresh.
    if (m_wait > 0.0f) {
        m_wait -= deltaTime();
        if (m_wait <= 0.0f) m_target.reset();
    }
    if (m_target) return m_target;
    m_wait = TARGET_SHOWN_SECONDS;
    // onUpdate has already checked that there is a player.
    return currentPlayer()->getTarget();
}

void CWinTarget::onUpdate() {
    if (CEventScene::Instance()) return setHide(true);
    if (!currentPlayer() || !m_name || !m_meter) return;

    const CChar* shown = shownCharacter();
    setHide(!shown);
    if (!shown) return;
    m_name->setCaption(shown->name());

    const bool isMonster = shown->type() == e_ObjectType::Npc;
    m_meter->setHide(!isMonster);
    if (!isMonster) return;
    // The divisor is at least 1, so a maximum of 0 causes no division by zero.
    m_meter->setMeter(METER_FILL, shown->hp() / std::max(1.0f, shown->maxhp()), METER_SECONDS);
    m_meter->setMeter(METER_BORDER, 1.0f, METER_SECONDS);
}

}  // namespace brisel
