// A town person's conversation, from the tap to the reward.

#include "characters/monster/npc_status_src_mgr.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "characters/town/npc_town.h"
#include "combat/battle.h"
#include "core/config/layers.h"
#include "core/maths/angle.h"
#include "core/save/own_data.h"
#include "core/system/main.h"
#include "core/system/main_system.h"
#include "engine/physics/queries.h"
#include "items/catalogue/item_src_mgr.h"
#include "items/catalogue/reward.h"
#include "items/catalogue/shop.h"
#include "map/area/area.h"
#include "map/map.h"
#include "mapobjects/camera_animation.h"
#include "screens/quest/win_quest_list.h"
#include "screens/shop/win_shop.h"
#include "story/balloon/win_words_balloon.h"
#include "story/quest_mgr.h"
#include "story/scene/event_scene.h"
#include "story/story_mgr.h"
#include "ui/messages/message.h"

namespace brisel {
namespace {

constexpr Vec3 ABOVE_SPEAKER{0.0f, 2.0f, 0.0f};
constexpr float CAMERA_SWING_SECONDS = 0.5f;
/// A chat is seen from the side; a counter from the player's own place.
constexpr float CHAT_PITCH = 10.0f;
constexpr float CHAT_DISTANCE = 5.0f;
constexpr float COUNTER_PITCH = 20.0f;
constexpr float COUNTER_DISTANCE = 1.5f;

/// The side views that are tried, from the person's facing, best first.
constexpr int _tblCameraAng[] = {Angle::Deg2Ang(-45), Angle::Deg2Ang(-65), Angle::Deg2Ang(-70), Angle::Deg2Ang(-90),
                                 Angle::Deg2Ang(-30), Angle::Deg2Ang(-10), Angle::Deg2Ang(-5)};

constexpr Vec3 BALLOON_OFFSET{0.0f, 1.5f, 0.0f};
constexpr float BALLOON_WAIT_SECONDS = 0.2f;
/// Stands in for the reward of a talk that only sets a flag, so that a treasure behind the flag is shown.
constexpr MulId FLAG_ONLY_REWARD{255, 0, 0};

const CShop* shopOf(const t_NpcTalk& talk) {
    const CItemSrcMgr* catalogue = CItemSrcMgr::Instance();
    return catalogue ? catalogue->findShop(talk.m_mEventID) : nullptr;
}

template <class Window>
bool isStillOpen() {
    // A window that can't be found counts as closed, so a talk goes on to its farewell even if the
    // window never opened.
    const Window* window = findWindow<Window>();
    return window && !window->isClose();
}

/// Nothing stands between the two speakers and a camera that lies along `direction`.
bool isViewFree(Vec3 own, Vec3 other, Vec3 direction) {
    constexpr float REACH = 6.0f;
    constexpr float CLEAR_OF_SPEAKER = 1.5f;
    constexpr float VIEW_RADIUS = 1.0f;
    const Vec3 middle = (own + other) * 0.5f;
    const Vec3 eye = middle + direction * REACH;
    // Three tests must pass: a clear line from the midpoint to the eye, then a clear strip on the
    // map grid from beside each speaker to that eye. Without a map no view counts as free.
    if (engine::physics::lineCast(middle, eye, e_Layer::NpcSheer | e_Layer::NpcNoSheer | e_Layer::Object)) return false;
    const CMap* map = CMap::Instance();
    return map && map->checkGrid(own + direction * CLEAR_OF_SPEAKER, eye, VIEW_RADIUS) &&
           map->checkGrid(other + direction * CLEAR_OF_SPEAKER, eye, VIEW_RADIUS);
}

}  // namespace

void CNpcTown::talk(CPlayer& player) {
    CStoryMgr* story = CStoryMgr::Instance();
    // The story is asked first, even during a talk, and may claim the tap. Up to the entry check
    // below nobody has been stopped, so an early return leaves both characters as they were.
    if ((story && story->onTalk(m_mNpc)) || isTalking()) return;
    const t_NpcTalk* entry = CNpcStatusSrcMgr::getTalk(m_tTown);
    if (!entry) return;

    if (!m_isSitting) stop(true);
    player.stop(false);
    player.battle().cancel(true, true);

    switch (entry->m_kind) {
    case e_NpcTalkKind::Event:
        // The entry has to be kept: update() runs updateTalk() only while m_tTalk is set, and
        // waitForEventScene() is reached from there.
        m_tTalk = entry;
        m_state = e_TalkState::Elsewhere;
        CMainSystem::Instance()->startEventScene(entry->m_mEventID);
        break;
    case e_NpcTalkKind::Message:
    case e_NpcTalkKind::Guild:
    case e_NpcTalkKind::Shop: beginMessage(player, entry); break;
    default: break;
    }
}

void CNpcTown::beginMessage(CPlayer& player, const t_NpcTalk* tTalk) {
    m_tTalk = tTalk;
    if (!tTalk) return;
    // From here on the talk holds things that finishTalk() must give back: the area's block, the
    // player's control and the hidden windows. Each is taken in this person's name.
    m_areaBlock.take(CMap::Instance() ? CMap::Instance()->getArea() : nullptr, &CArea::setBlock, *this, talkName());
    // The conversation advances from update(), and a task manager skips sleeping tasks, so a
    // sleeping person would never get past the first state.
    setSleep(false);

    const Vec3 own = transform()->position() + ABOVE_SPEAKER;
    const Vec3 other = player.position() + ABOVE_SPEAKER;
    // The heading from the player to the person. The player takes it as it is and the person takes
    // the opposite, so the two face each other.
    const int towardSelf = Angle::Atan(engine::normalized(own - other));
    player.setAngle(towardSelf);
    // Saved before the turn, so that finishTalk() can put a seated person back as it sat.
    m_oldAngle = angle();
    setAngle(towardSelf + Angle::PI);

    if (tTalk->m_kind != e_NpcTalkKind::Shop) {
        m_caption = CMessage::npc->text(tTalk->m_mEventID);
    } else if (const CShop* shop = shopOf(*tTalk)) {
        m_caption = CMessage::npc->text(shop->message0());
    }
    const bool isChat = tTalk->m_kind == e_NpcTalkKind::Message;
    // findSideView() measures from the person's facing, so both characters must have been turned
    // by now. It returns the direction in which the camera lies, and adding 180 makes the camera
    // look back at the speakers: a free view at heading -45 gives a yaw of 135.
    const Vec2 rot = isChat ? Vec2(CHAT_PITCH, Angle::Ang2Deg(findSideView(own, other, towardSelf)) + 180.0f)
                            : Vec2(COUNTER_PITCH, Angle::Ang2Deg(player.angle()));
    const float distance = isChat ? CHAT_DISTANCE : COUNTER_DISTANCE;

    m_heroControl.take(&player, &CPlayer::setBlockControl, *this, talkName());
    m_state = e_TalkState::CameraIn;
    CMain::setWindowHideState(true, *this, talkName());
    m_camAnim = std::make_unique<CCameraAnimation>(player.camera(), CAMERA_SWING_SECONDS, (own + other) * 0.5f, rot,
                                                   distance, true, Vec3(0.0f, 0.0f, -distance * 0.5f));
}

// Tries each offset on both sides before the next one. For a person facing 0 the order is -45, 45,
// -65, 65 and so on, fourteen views in all. If none is free, the first offset is used from the
// player's heading, without a test.
int CNpcTown::findSideView(Vec3 own, Vec3 other, int towardSelf) const {
    for (const int offset : _tblCameraAng) {
        for (const int heading : {angle() + offset, angle() - offset}) {
            if (isViewFree(own, other, Angle::LookVector(heading))) return heading;
        }
    }
    return towardSelf + _tblCameraAng[0];
}

// Handles one state per call. A chat runs from CameraIn through the balloon to ReadWords and ends
// there; a shop or guild goes on to its window, an optional farewell and CameraOut, which swings
// the camera back before finishTalk().
void CNpcTown::updateTalk() {
    showInTargetWindow();
    switch (m_state) {
    case e_TalkState::CameraIn:
        if (m_camAnim->update()) m_state = e_TalkState::OpenBalloon;
        break;
    case e_TalkState::OpenBalloon: openBalloon(e_TalkState::ShowWords); break;
    case e_TalkState::ShowWords: showCaption(e_TalkState::ReadWords); break;
    case e_TalkState::ReadWords:
        if (closeReadBalloon()) afterWords();
        break;
    case e_TalkState::QuestList:
        if (!isStillOpen<CWinQuestList>()) sayFarewell(m_tTalk->m_mReward);
        break;
    case e_TalkState::Shop:
        // A shop that can't be found has no farewell, and the 0 sends the talk straight to
        // CameraOut.
        if (!isStillOpen<CWinShop>()) sayFarewell(shopOf(*m_tTalk) ? shopOf(*m_tTalk)->message1() : 0);
        break;
    case e_TalkState::ShowFarewell: showCaption(e_TalkState::ReadFarewell); break;
    case e_TalkState::ReadFarewell:
        if (closeReadBalloon()) m_state = e_TalkState::CameraOut;
        break;
    case e_TalkState::CameraOut:
        if (m_camAnim->rewind(CAMERA_SWING_SECONDS)) finishTalk();
        break;
    case e_TalkState::Elsewhere:
        if (m_tTalk->m_kind == e_NpcTalkKind::Event) waitForEventScene();
        break;
    case e_TalkState::None: break;
    }
}

void CNpcTown::openBalloon(e_TalkState next) {
    m_cWordsBalloon = CWindowMgr::Instance()->create<CWinWordsBalloon>(CWinWordsBalloon::windowId, nullptr);
    m_state = next;
}

void CNpcTown::showCaption(e_TalkState next) {
    // Waits while the balloon's state is None. If the balloon has gone, the state still advances,
    // and closeReadBalloon() then reports it as read, so a lost balloon can't hold up the talk.
    if (m_cWordsBalloon) {
        if (m_cWordsBalloon->state() == CWinWordsBalloon::e_State::None) return;
        m_cWordsBalloon->setCaption(m_caption, transform(), BALLOON_OFFSET, BALLOON_WAIT_SECONDS);
    }
    m_state = next;
}

bool CNpcTown::closeReadBalloon() {
    if (!m_cWordsBalloon) return true;
    if (m_cWordsBalloon->state() != CWinWordsBalloon::e_State::Hide) return false;
    m_cWordsBalloon->close(0);
    m_cWordsBalloon.reset();
    return true;
}

void CNpcTown::afterWords() {
    if (m_tTalk->m_kind == e_NpcTalkKind::Shop) {
        CWinShop::create(m_name, m_tTalk->m_mEventID);
        m_state = e_TalkState::Shop;
    } else if (m_tTalk->m_kind == e_NpcTalkKind::Guild) {
        // The quests are brought up to date before the list window is created.
        if (CQuestMgr* quests = CQuestMgr::Instance()) quests->update();
        CWinQuestList::create(m_mNpc);
        m_state = e_TalkState::QuestList;
    } else {
        finishTalk();
    }
}

void CNpcTown::sayFarewell(uint32_t mMessage) {
    if (mMessage == 0) {
        m_state = e_TalkState::CameraOut;
        return;
    }
    m_caption = CMessage::npc->text(mMessage);
    openBalloon(e_TalkState::ShowFarewell);
}

/// A scene that plays in place, or that could not start, leaves the person here: kept waiting, it would never talk
/// again. The talk took nothing from the player or the area, so there is nothing to give back.
void CNpcTown::waitForEventScene() {
    // Waits while a scene exists or is still loading. Testing for the scene alone would end the
    // wait during the load.
    if (CEventScene::Instance() || CMainSystem::Instance()->isEventLoad()) return;
    m_state = e_TalkState::None;
    m_tTalk = nullptr;
}

// Runs twice when a reward shows a box. The first pass stops at Elsewhere with the player and the
// area still held; the answer to the box calls it again through iMessageBox(), and that pass gives
// them back.
void CNpcTown::finishTalk() {
    if (m_camAnim) m_camAnim->finish();
    CMain::setWindowHideState(false, *this, talkName());
    if (!currentPlayer()) return;
    if (m_tTalk && giveReward()) {
        m_state = e_TalkState::Elsewhere;
        return;
    }
    m_heroControl.giveBack(*this);
    m_areaBlock.giveBack(*this);
    m_state = e_TalkState::None;
    m_tTalk = nullptr;
    if (m_isSitting) setAngle(m_oldAngle);
    // Called last, when the state is already None, so isTalking() is false for whatever the story
    // does in answer.
    if (CStoryMgr* story = CStoryMgr::Instance()) story->onTalk(0);
}

bool CNpcTown::giveReward() {
    const uint16_t flag = m_tTalk->m_idxSetFlag;
    // A guild's entry keeps its farewell where the others keep their reward.
    MulId mReward = m_tTalk->m_mReward == 0 && flag != 0 ? FLAG_ONLY_REWARD : m_tTalk->m_mReward;
    if (m_tTalk->m_kind == e_NpcTalkKind::Guild) mReward = MulId::zero;

    const CItemSrcMgr* catalogue = CItemSrcMgr::Instance();
    // An entry with neither reward nor flag looks nothing up and returns false. With no reward but
    // flag 12, FLAG_ONLY_REWARD is looked up instead. A guild's entry presents nothing, yet its
    // flag is still set below.
    const CReward* reward = catalogue && mReward != 0 ? catalogue->findReward(mReward) : nullptr;
    const bool showsBox = reward && reward->presentAndMB(nullptr, this, flag);
    if (flag != 0) {
        COwnData::Instance()->setFlag(flag);
        if (showsBox) COwnData::Instance()->calcTreasureLevel(true);
    }
    return showsBox;
}

void CNpcTown::iMessageBox(e_MessageBoxKind, int) {
    // Cleared first, so that finishTalk() skips giveReward(). Otherwise the reward would be
    // presented again after each answer.
    m_tTalk = nullptr;
    finishTalk();
}

}  // namespace brisel
