/*
 * Presents a finished quest's reward in a banner and marks the quest complete. Setup looks up the
 * reward, then its text, and only then starts the animation and stops the field; closing the
 * window lets the field go again.
 */
#include "screens/quest/win_quest_clear.h"

#include "items/catalogue/item_src_mgr.h"
#include "items/catalogue/reward.h"
#include "screens/quest/quest_banner.h"
#include "story/quest.h"

namespace brisel {
namespace {

/// 70 % of the ribbon's height, and as wide as that makes it.
constexpr Vec2 CLEARED_TITLE_SIZE(0.0f, 0.7f);

}  // namespace

CWinQuestClear* CWinQuestClear::create(CQuest& quest) {
    CWinQuestClear* window = CWinQuestClearBase::create();
    if (window) window->initialize(quest);
    return window;
}

bool CWinQuestClear::initialize(CQuest& quest) {
    if (!hasQuestField() || !CItemSrcMgr::Instance()) return false;
    const CReward* reward = CItemSrcMgr::Instance()->findReward(quest.rewardId());
    if (!reward) {
        log::error("can't find reawrd:{}", MulId(quest.rewardId()));
        return false;
    }
    std::shared_ptr<CItemDataOne> item;
    // Passes item as an out parameter; what this window shows is the returned text, and an empty
    // optional ends the setup.
    const std::optional<std::string> text = reward->present(item, quest.setflag());
    if (!text) {
        log::error("can't find reawrd message:{}", MulId(reward->message()));
        return false;
    }
    setCtrlCaption(RICHTEXT_Rewards, *text);
    // One canvas serves as both ribbon and title here, so the title's size factors are relative to
    // the ribbon.
    m_animation = questBannerAnimation(CANVAS_Start, CANVAS_Title, CANVAS_Title, CLEARED_TITLE_SIZE);
    setCtrlCaption(CANVAS_Title, quest.title());
    m_fieldHold.take(*this);
    // Completing comes last, so each early return above leaves the quest uncompleted.
    quest.complete();
    return true;
}

bool CWinQuestClear::onRender(CWinCtrlCanvas& canvas, const Vec3& pos, CWindowMesh* mesh, CWinTextMesh* textMesh,
                              WinColor rtcolor, const ClipRect*) {
    if (m_animation) m_animation->update(canvas, pos, mesh, textMesh, rtcolor);
    return true;
}

void CWinQuestClear::onClick(CWinCtrlBase& cCtrl) {
    if (cCtrl.id() == BUTTON_OK) close(0);
}

bool CWinQuestClear::onClose(int) {
    m_fieldHold.giveBack(*this);
    return true;
}

}  // namespace brisel
