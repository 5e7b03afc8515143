/*
 * Shows one quest on a map of its place and turns its buttons into calls on that quest. Accepting
 * acts at once, while giving up and warping first raise a message box, whose id comes back through
 * onOK and tells the answers apart. Which buttons are visible is worked out again at each update
 * from the quest's state.
 */
#include "screens/quest/win_quest.h"

#include "characters/task/char_mgr.h"
#include "core/save/own_data.h"
#include "core/system/main_system.h"
#include "map/map.h"
#include "story/quest.h"
#include "ui/message_box.h"
#include "ui/messages/message.h"

namespace brisel {
namespace {

constexpr MulId MSG_CONFIRM_GIVE_UP(110, 0, 100);
constexpr MulId MSG_NEVER_VISITED(110, 0, 110);
constexpr MulId MSG_CONFIRM_WARP(110, 0, 120);
constexpr MulId MSG_ALREADY_THERE(110, 0, 130);

enum QuestBox { BOX_GIVE_UP, BOX_WARP_REFUSED, BOX_WARP };

/// Names no side, so the mark stands in the middle of the place.
constexpr uint8_t MARK_AT_CENTRE = 200;
constexpr uint32_t WORLD_MAP_UPPER = 250;

}  // namespace

CWinQuest* CWinQuest::create(CQuest& quest, CWindowBase* parent) {
    // The quest is attached only after the base has built the window, which is why m_quest starts
    // as null and onUpdate tests it.
    CWinQuest* window = currentPlayer() && CMap::Instance() ? CWinQuestBase::create(parent) : nullptr;
    if (!window) return nullptr;
    window->m_quest = &quest;
    window->setCtrlCaption(TEXT_Title, quest.title());
    window->setCtrlCaption(RICHTEXTBOX_Message, quest.message());
    window->initialize(quest.mapId(), 0);
    return window;
}

void CWinQuest::onUpdate() {
    CWinMapCore::onUpdate();
    const bool isDoing = m_quest && m_quest->state() == e_QuestState::Doing;
    setCtrlHide(BUTTON_Accept, isDoing);
    setCtrlHide(BUTTON_Cancel, !isDoing);
    setCtrlHide(BUTTON_Warp, !isDoing);
    maprender().registMark(MARK_AT_CENTRE, WinColor::green);
    maprender().registMarkPlayer();
}

void CWinQuest::onClick(CWinCtrlBase& cCtrl) {
    switch (cCtrl.id()) {
    case BUTTON_Accept:
        m_quest->accept();
        close(0);
        break;
    case BUTTON_Close: close(0); break;
    case BUTTON_Cancel:
        CMessageBox::create(CMessage::window->text(MSG_CONFIRM_GIVE_UP, m_quest->title()),
                            CMessageBox::e_Type::OkCancel, BOX_GIVE_UP, this);
        break;
    case BUTTON_Warp: askToWarp(); break;
    }
}

void CWinQuest::askToWarp() {
    // The order decides the message: a map whose flag is unset is refused before it is compared
    // with the current one. Both refusals share a box id that onOK ignores.
    if (!COwnData::Instance()->checkMapFlag(m_quest->mapId())) {
        CMessageBox::create(MSG_NEVER_VISITED, CMessageBox::e_Type::Ok, BOX_WARP_REFUSED, this);
    } else if (CMap::Instance()->id() == m_quest->mapId()) {
        CMessageBox::create(MSG_ALREADY_THERE, CMessageBox::e_Type::Ok, BOX_WARP_REFUSED, this);
    } else {
        CMessageBox::create(MSG_CONFIRM_WARP, CMessageBox::e_Type::OkCancel, BOX_WARP, this);
    }
}

void CWinQuest::onOK(int msgBoxWinID) {
    // Giving up leaves the window open; once the quest is no longer Doing, the next update swaps
    // Cancel and Warp for Accept.
    if (msgBoxWinID == BOX_GIVE_UP) m_quest->cancel();
    if (msgBoxWinID != BOX_WARP) return;
    warp();
    close(0);
}

void CWinQuest::warp() {
    CMap* map = CMap::Instance();
    if (!map) return;
    Vec3 pos;
    // The call fills pos as well as returning the map to go to.
    const MulId target = maprender().getWarpoutPosition(pos, maprender().mapId(), static_cast<uint8_t>(m_quest->dir()));
    map->setWarpPos(pos);
    // A target whose upper part is 250 gets area 0; for others the area is the target's id cut to
    // eight bits.
    map->setWarpArea(target.Upper() == WORLD_MAP_UPPER ? 0 : static_cast<uint8_t>(target));
    CMainSystem::Instance()->warp(target, true);
}

}  // namespace brisel
