/*
 * Runs the banner that announces a quest: it puts the area's characters to sleep, holds the area
 * and the player, and plays the shared animation on its canvases. Closing undoes both under the
 * same key, this window, and then looks for an enemy to target.
 */
#include "screens/quest/win_quest_start.h"

#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "map/map.h"
#include "screens/quest/quest_banner.h"
#include "story/quest.h"
#include "ui/controls/ctrl_canvas.h"

namespace brisel {
namespace {

constexpr MulId MSG_QUEST_START(110, 1, 0);

}  // namespace

CWinQuestStart* CWinQuestStart::create(CQuest& quest) {
    CWinQuestStart* window = CWinQuestStartBase::create();
    if (window) window->initialize(quest);
    return window;
}

void CWinQuestStart::initialize(CQuest& quest) {
    // Without a field nothing is put to sleep or held, and m_animation stays empty, which onRender
    // tests before drawing.
    if (!hasQuestField()) return;
    m_animation = questBannerAnimation(CANVAS_Start, CANVAS_TitleTex, CANVAS_Title, {1.0f, 1.0f});
    setCtrlCaption(CANVAS_Start, getCaption(MSG_QUEST_START));
    setCtrlCaption(CANVAS_Title, quest.title());
    CMap::Instance()->setNpcSleepState(CMap::Instance()->area(), true, engine::VEC3_ONE, *this, "the quest banner");
    m_fieldHold.take(*this);
}

/// The title is drawn to fill its canvas, so the canvas takes the title's shape.
void CWinQuestStart::onUpdateCaption(CWinCtrlBase& cCtrl) {
    const auto* canvas = dynamic_cast<CWinCtrlCanvas*>(&cCtrl);
    const CWinTextOne* title = canvas && cCtrl.id() == CANVAS_Title ? canvas->winTextOne() : nullptr;
    // A 300 by 50 title on a 400 by 40 canvas gives 300 * 40 / 50 = 240, so the canvas narrows to
    // 240. A 600 by 50 title would need 480, and min keeps the 400.
    if (title) cCtrl.setWidth(std::min(cCtrl.width(), title->width() * cCtrl.height() / title->height()));
}

bool CWinQuestStart::onRender(CWinCtrlCanvas& canvas, const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh,
                              WinColor rtcolor, const ClipRect*) {
    if (m_animation) m_animation->update(canvas, pos, mesh, textMesh, rtcolor);
    return true;
}

void CWinQuestStart::onClick(CWinCtrlBase& cCtrl) {
    if (cCtrl.id() == BUTTON_OK) close(0);
}

bool CWinQuestStart::onClose(int) {
    // The area's thaw wakes only what the area itself put to sleep: the banner wakes the monsters that it did.
    if (CCharMgr::Instance()) CCharMgr::Instance()->giveBackSleep(*this);
    m_fieldHold.giveBack(*this);
    // The field can be gone by the time the banner closes, so the sleep and the hold are given
    // back before this test, not after it.
    if (!hasQuestField()) return true;
    CPlayer& player = *currentPlayer();
    // A target the player already has is kept; the search runs only when the target's id is 0.
    const CChar* enemy = player.targetUID() == 0 ? player.ai().searchLockableEnemy(true) : nullptr;
    if (enemy) player.setTarget(enemy->uid(), nullptr);
    return true;
}

}  // namespace brisel
