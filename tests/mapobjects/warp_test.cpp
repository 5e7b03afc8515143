/*
 * Puts warps, gates, doors and statues into a running map and lets a simulated hero walk into
 * them. Many tests share one path: make an object, touch it directly or walk the hero at it, step
 * the game, then read the state that the singletons, the hero and the log are left in. Flags carry
 * the story progress that decides whether an object talks, shows or explains itself, so a test
 * sets or clears them before the contact that depends on them. Several tests turn on who holds the
 * hero's input, since warps, scenes, messages and blocks compete for it.
 */
#include "characters/camera/follow_camera.h"
#include "characters/model/char_shape.h"
#include "characters/monster/npc_status_src_mgr.h"
#include "core/system/main_system.h"
#include "engine/render/light.h"
#include "mapobjects/blocks/movable_block.h"
#include "mapobjects/object_test.h"
#include "mapobjects/props/obj_flag_and_message.h"
#include "mapobjects/warps/warp_event_pos.h"
#include "mapobjects/warps/warp_flag_and_message.h"
#include "mapobjects/warps/warp_gate.h"
#include "screens/system/win_warp_gate_mb.h"
#include "story/scene/event_scene.h"
#include "story/scene/event_scene_data_mgr.h"
#include "support/item_tables.h"
#include "support/short_scene.h"
#include "ui/message_box.h"

namespace brisel::test {
namespace {

/// Gives a town record one talk, which applies until it has set `flag`.
void addTalk(MulId town, e_NpcTalkKind kind, MulId event, uint16_t flag) {
    // The record is encoded and then loaded from bytes, so the manager receives it in its file
    // form and not as a ready object.
    t_NpcSrcDataHeader file;
    t_NpcTown& record = file.m_aTown.emplace_back();
    record.m_mId = town;
    t_NpcTalk& talk = record.m_aTalk.emplace_back();
    talk.m_kind = kind;
    // The same flag is the negated condition here and the one to set below, so having the talk
    // once switches it off.
    talk.m_idxFlags = {static_cast<uint16_t>(flag | t_Flag::Not)};
    talk.m_idxSetFlag = flag;
    talk.m_mEventID = event;
    CWriteVariable writer;
    file.write(writer);
    CNpcStatusSrcMgr::Instance()->load(writer.copybuffer());
}

TEST_F(Objects, WarpsAimByTheirCellType) {
    struct Case {
        uint8_t type;
        Params param;
        uint32_t target;
        const char* complaint = nullptr;
    };
    // A target of 0 means no destination. The two stairs expect middle parts 2 and 0, one to
    // either side of 1. For a dungeon or a building the fourth parameter picks the place: 5
    // becomes the first part of the id, 7 the last part of 255.50.7. A building with just two
    // parameters has no such entry and ends at 0 without an expected complaint.
    const Case cases[] = {
        {t_Room::GRID_TYPE_DOWNSTAIRS, {}, MulId::Id(1, 2, 0xFFFE)},
        {t_Room::GRID_TYPE_UPSTAIRS, {}, MulId::Id(1, 0, 0xFFFF)},
        {t_Room::GRID_TYPE_DUNGEON, {0, 0, 0, 5}, MulId::Id(5, 0, 0xFFFE)},
        {t_Room::GRID_TYPE_BUILDING, {0, 0, 0, 7}, MulId::Id(255, 50, 7)},
        {t_Room::GRID_TYPE_EXIT_DUNGEON, {0}, MulId::Id(250, 6, 4)},
        {t_Room::GRID_TYPE_BUILDING, {0, 0}, 0},
        {t_Room::GRID_TYPE_WARP, {1}, 0, "warp param is illegal:1"},
        {t_Room::GRID_TYPE_FLOOR, {}, 0, "warp type error!!:1"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(make<CWarp>("wp1", test.param, test.target != 0, test.type).target(), test.target) << int{test.type};
        if (test.complaint) {
            EXPECT_EQ(log.take(test.complaint), 1u);
        }
    }
}

TEST_F(Objects, AWarpThatLeadsNowhereIsOnlyInTheWay) {
    // No floor has the number 77, so two separate lookups complain, the one for the floor and the
    // one for the position to come out at.
    auto& lost = make<CWarp>("wp1", {1, 77}, true, t_Room::GRID_TYPE_WARP);
    EXPECT_EQ(log.take("can't find floor data:"), 1u);
    EXPECT_EQ(log.take("can't find warp out position:"), 1u);
    make<CWarpEventPos>("wp2", {2, 77}, false);
    EXPECT_EQ(log.take("can't find positon:"), 1u);
    make<CWarpGate>("gate0", {0}, false);
    // Two seconds of running would carry the hero past the spot if nothing stood there. He must
    // end short of it and still have his input, so the object blocks him without starting a warp.
    runAlong(engine::VEC3_FORWARD, 2 * SECOND);
    EXPECT_FALSE(hero().blockInput());
    EXPECT_LT(hero().position().z, spot().z);
    EXPECT_EQ(touch(lost, e_ObjectType::Missile), Answer::Stop);
}

TEST_F(Objects, AWarpLetsAnEventSceneOnItsWayInGoFirst) {
    teleport(roomCell(0, 3, 2));
    make<CWarp>("wp1", {}, true, t_Room::GRID_TYPE_DOWNSTAIRS);
    t_Scene scene;
    scene.m_mId = MulId(99, 0, 0);
    CEventSceneDataMgr::Instance()->load(encoded(t_SceneHeader{{}, {scene}}));
    // The scene is requested before the hero reaches the stairs, so the warp meets a scene that is
    // still on its way in.
    ASSERT_EQ(CMainSystem::Instance()->startEventScene(scene.m_mId), 0);
    runAlong(engine::VEC3_FORWARD, SECOND / 4);
    EXPECT_TRUE(reaches([] { return CEventScene::Instance() && !CMainSystem::Instance()->isEventLoad(); }));
    EXPECT_FALSE(CMainSystem::Instance()->isWarp());
}

TEST_F(Objects, AWarpWhoseFadeEndsAsASceneBeginsLetsTheSceneGoFirst) {
    constexpr uint16_t SCENE_SEEN = 0x1F00;
    // A scene on a stage of its own returns to the floor that the warp was leaving; after one in place the warp goes on.
    for (const bool isInPlace : {false, true}) {
        SCOPED_TRACE(isInPlace ? "in place" : "on a stage");
        set(SCENE_SEEN, false);
        // Both passes start from floor 1.1 again, wherever the one before has left the hero.
        warp(MulId::Id(1, 1, CWarp::UPSTAIRS));
        teleport(roomCell(0, 3, 3));
        // An empty id gives the scene a stage of its own, while the id of the current map makes it
        // play in place.
        const MulId scene = loadShortScene(SCENE_SEEN, isInPlace ? CMap::Instance()->id() : MulId());
        make<CWarp>("wp1", {}, true, t_Room::GRID_TYPE_UPSTAIRS);
        walkToward(spot(), [] { return hero().blockInput(); });
        // This stops in the narrow gap where the fade is over but the warp has not yet begun,
        // which the next assertion confirms. The scene has to be started in exactly that gap.
        runUntil([] { return !CMainSystem::Instance()->fadeScreen()->isFade(); });
        ASSERT_FALSE(CMainSystem::Instance()->isWarp());
        ASSERT_EQ(CMainSystem::Instance()->startEventScene(scene), 0);
        runUntil(isInField);
        EXPECT_TRUE(holds(SCENE_SEEN));
        const auto isOnTheFloorAbove = [] { return isInField() && CMap::Instance()->id().Middle() == 0; };
        // The wait is expected to succeed in place and to run out after three seconds on a stage,
        // so the second case proves that the hero stays on the lower floor.
        EXPECT_EQ(reaches(isOnTheFloorAbove, 3 * SECOND), isInPlace);
    }
}

TEST_F(Objects, AMarkerWarpShowsWithItsFlagAndMovesTheHeroWithinTheMap) {
    const Vec3 marker = roomCell(0, 2, 4);
    CMap::Instance()->registPosition(t_Room::GRID_TYPE_EVENT_POS, 50, marker, Dir::East, 0);
    auto& pad = make<CWarpEventPos>("wp2", {2, 50, F1});
    // While F1 is unset, the hero can walk onto the pad's spot and off again without being taken.
    // Leaving it also makes the later approach a fresh contact.
    walkTo(spot());
    walkTo(roomCell(0, 3, 3));
    set(F1);
    // Called after the flag is set, so that the pad finds F1 when it looks again.
    pad.onActive();
    // Input is blocked once the pad has taken the hero and comes back when the move is over, so
    // the position is compared after both changes.
    walkToward(spot(), [] { return hero().blockInput(); });
    runUntil([] { return !hero().blockInput(); });
    EXPECT_EQ(hero().position(), marker);
}

TEST_F(Objects, TheFirstGateExplainsItselfAndALostDestinationGivesControlBack) {
    constexpr uint16_t GATE = 181;
    set(0x1006, false);
    auto& gate = make<CWarpGate>("gate0", {0, GATE}, true, t_Room::GRID_TYPE_WARP_GATE);
    step();
    // Taken before the first touch, so that the change of tint can be seen once the window has
    // been closed.
    const Color32 asleep = tintOf(gate);
    EXPECT_EQ(touch(gate), Answer::Stop);
    EXPECT_EQ(gate.state(), CWarpGate::e_Gate::FirstOpen);
    EXPECT_TRUE(holds(GATE) && holds(0x1006));
    tap<CWinWarpGateMB>(CWinWarpGateMB::BUTTON_OK);
    runUntil([] { return !hero().blockInput(); });
    EXPECT_NE(tintOf(gate), asleep);

    // Once let go, the hero opens the gate again only by a step of its own.
    touch(gate);
    EXPECT_EQ(gate.state(), CWarpGate::e_Gate::None);
    // Waits until the hero is really moving before the touch, because a touch while he stands
    // still has just left the gate in state None.
    const auto stepInto = [&] {
        ASSERT_TRUE(runAlong(engine::VEC3_FORWARD, SECOND, [] { return hero().isMove(); }));
        touch(gate);
    };
    stepInto();
    EXPECT_EQ(gate.state(), CWarpGate::e_Gate::WarpSelect);
    // 199 leads to no floor, so warp() answers false and the hero must get his input back within
    // two seconds.
    gate.setWarp(t_Room::GRID_TYPE_WARP_GATE, 199);
    EXPECT_EQ(log.take("can't find floor data:"), 1u);
    EXPECT_EQ(log.take("can't find warp out position:"), 1u);
    EXPECT_FALSE(gate.warp());
    runUntil([] { return !hero().blockInput(); }, 2 * SECOND);

    // A gate that asked for the map more than once would fail this by the errors in the log.
    stepInto();
    gate.setWarp(t_Room::GRID_TYPE_WARP_GATE, 180);
    EXPECT_TRUE(gate.warp());
    runUntil([] { return CMap::Instance()->id() == MulId(250, 5, 3) && isInField(); }, 6 * SECOND);
}

TEST_F(Objects, ATalkingDoorOpensOnceItsTalkNoLongerApplies) {
    // Borrows the event of an existing talk, so that the message has real text to show.
    const MulId message = CNpcStatusSrcMgr::Instance()->findTown(MulId(10, 1, 1))->m_aTalk.front().m_mEventID;
    // The town id equals the building behind the door: its fourth parameter 1 gives 255.50.1, and
    // the talk is found under that same id.
    addTalk(MulId(255, 50, 1), e_NpcTalkKind::Message, message, F1);
    auto& door = make<CWarpFlagAndMessage>("bd1", {0, 0, 1, 1}, true, t_Room::GRID_TYPE_BUILDING);
    // Touched in the opposite direction the door lets the hero slide along and starts no talk, so
    // the light read next is still the ordinary daylight.
    EXPECT_EQ(touch(door, -engine::VEC3_FORWARD), Answer::Sliding);
    const float daylight = CMap::Instance()->lightDay()->intensity;
    EXPECT_EQ(touch(door), Answer::Stop);
    step(SECOND);
    EXPECT_EQ(CMap::Instance()->lightDay()->intensity, 0.0f);
    // Closed without its button, the message stays, in the light.
    window<CMessageBox>().close(0);
    step();
    EXPECT_TRUE(findWindow<CMessageBox>());
    EXPECT_EQ(CMap::Instance()->lightDay()->intensity, daylight);
    // Reading to the end sets F1, which ends the talk's condition. The door then acts as a plain
    // warp, and leaving by it reaches 255.50.1.
    readMessage();
    EXPECT_TRUE(holds(F1));
    EXPECT_EQ(CMap::Instance()->lightDay()->intensity, daylight);
    leaveBy(spot());
    EXPECT_EQ(CMap::Instance()->id(), MulId(255, 50, 1));
}

TEST_F(Objects, AStatueNeverLeavesTheHeroFrozen) {
    uint16_t town = 900;
    for (const e_NpcTalkKind kind : {e_NpcTalkKind::Shop, e_NpcTalkKind::Event}) {
        // Each kind gets a town number of its own, 901 and then 902, so the second statue does not
        // find the first one's talk.
        addTalk(++town, kind, MulId(99, 0, 0), F1);
        auto& statue = make<CObjFlagAndMessage>("stat10", {10, 0, town}, true, t_Room::GRID_TYPE_STATUE0);
        EXPECT_EQ(touch(statue), Answer::Stop);
        step(SECOND);
        // A talk that cannot be held must release both the hero and the area, and must not count
        // as held, so F1 stays unset.
        EXPECT_FALSE(hero().blockInput() || CMap::Instance()->getArea()->block() || holds(F1));
    }
    EXPECT_EQ(log.take("not support:Shop"), 1u);
    // Takes the message that names the event's id out of the log without checking how often it
    // came.
    log.take("099_000_00000");
}

TEST_F(Objects, AGateOrAStatueThatABlockPullsTheHeroIntoLeavesHimToTheBlock) {
    const Vec3 north = engine::VEC3_FORWARD;
    const MulId message = CNpcStatusSrcMgr::Instance()->findTown(MulId(10, 1, 1))->m_aTalk.front().m_mEventID;
    addTalk(MulId(901), e_NpcTalkKind::Message, message, F1);
    // The written return type matters: without it a lambda would return the object by value, and a
    // reference to the base could not refer to the one made in the map.
    const std::function<Component&(const Vec3&)> makers[] = {
        [&](const Vec3& at) -> Component& {
            return make<CWarpGate>("gate0", {0, 181}, true, t_Room::GRID_TYPE_WARP_GATE, at);
        },
        [&](const Vec3& at) -> Component& {
            return make<CObjFlagAndMessage>("stat10", {10, 0, 901}, true, t_Room::GRID_TYPE_STATUE0, at);
        },
    };
    uint16_t slot = 0x8010;
    for (const auto& makeBehindTheHero : makers) {
        SCOPED_TRACE(&makeBehindTheHero - makers);
        teleport(roomCell(0, 3, 3));
        // Every pass uses a new number, 0x8011 and then 0x8012, so the second block does not share
        // the first one's slot.
        auto& block = make<CMovableBlock>("mvbk0", {0, ++slot});
        walkTo(spot() - north * Grid::SIZE, 0.15f);
        // The hero's input becoming blocked is the sign that he has taken hold of the block.
        ASSERT_TRUE(runAlong(north, 2 * SECOND, [] { return hero().blockInput(); }));
        step(2 * SECOND);
        // Made after the grip, one cell behind the hero, so that he meets it while pulling and not
        // on his way to the block.
        Component& object = makeBehindTheHero(hero().position() - north * Grid::SIZE);
        runAlong(-north, SECOND / 2);
        step(2 * SECOND);
        EXPECT_FALSE(CMap::Instance()->getArea()->block()) << "it has taken the hero";
        EXPECT_EQ(block.state(), CMovableBlock::e_BlockState::PushOrPull);
        EXPECT_TRUE(hero().blockInput());
        // Input comes back on a sideways move, which shows that the block still held him and can
        // still let him go.
        EXPECT_TRUE(runAlong(engine::VEC3_RIGHT, SECOND, [] { return !hero().blockInput(); }));
        // Both objects go at once, so the next pass finds the cells empty.
        block.node().destroyNow();
        object.node().destroyNow();
    }
}

TEST_F(Objects, AHeldHeroSlidesAlongAStatueOrATownDoorWithNothingToSay) {
    const MulId message = CNpcStatusSrcMgr::Instance()->findTown(MulId(10, 1, 1))->m_aTalk.front().m_mEventID;
    addTalk(MulId(255, 50, 1), e_NpcTalkKind::Message, message, F1);
    auto& door = make<CWarpFlagAndMessage>("bd1", {0, 0, 1, 1}, true, t_Room::GRID_TYPE_BUILDING);
    addTalk(MulId(903), e_NpcTalkKind::Message, message, F1);
    auto& statue = make<CObjFlagAndMessage>("stat10", {10, 0, 903}, true, t_Room::GRID_TYPE_STATUE0);
    set(F1);
    // The hold belongs to this holder and reason, and the same pair gives it back at the end.
    hero().setBlockInput(true, theTest(), "the test");
    EXPECT_EQ(touch(door), Answer::Sliding);
    EXPECT_EQ(touch(statue), Answer::Sliding);
    hero().setBlockInput(false, theTest(), "the test");
}

TEST_F(Objects, NeitherAStatueNorATownDoorTalksToAFallenHero) {
    const MulId message = CNpcStatusSrcMgr::Instance()->findTown(MulId(10, 1, 1))->m_aTalk.front().m_mEventID;
    addTalk(MulId(255, 50, 1), e_NpcTalkKind::Message, message, F1);
    auto& door = make<CWarpFlagAndMessage>("bd1", {0, 0, 1, 1}, true, t_Room::GRID_TYPE_BUILDING);
    addTalk(MulId(902), e_NpcTalkKind::Message, message, F1);
    auto& statue = make<CObjFlagAndMessage>("stat10", {10, 0, 902}, true, t_Room::GRID_TYPE_STATUE0);
    fellTheHero();
    step(3 * SECOND);
    // The list's type is spelled out because the two pointers have different types and none could
    // be deduced from them.
    for (ICollideObject* speaker : std::initializer_list<ICollideObject*>{&door, &statue}) {
        EXPECT_EQ(touch(*speaker), Answer::Stop);
        step(SECOND);
        EXPECT_FALSE(CMap::Instance()->getArea()->block() || findWindow<CMessageBox>());
    }
    // A talk would have turned the hero or posed him; the fall's animation must still be there.
    EXPECT_EQ(hero().shape()->animationId(), e_Animation::Dead);
}

TEST_F(Objects, ACameraMoveRewoundQuicklyStillTakesItsFullTime) {
    CFollowCamera& camera = *hero().camera();
    camera.set({}, {50.0f, 350.0f}, 0.0f, 15.0f);
    CCameraAnimation move(&camera, 1.0f, Vec3(2.0f, 0.0f, 0.0f), {30.0f, 30.0f}, 5.0f, false, {});
    // Thirty frames are half of the one-second move. The target is then at 1 of 2, and the
    // rotation has gone from 350 towards 30 the short way across 360, 20 of 40 degrees, which
    // gives 10.
    for (int frame = 0; frame < 30; ++frame) EXPECT_FALSE(move.update());
    EXPECT_NEAR(camera.target().x, 1.0f, 1e-3f);
    EXPECT_NEAR(engine::deltaAngle(camera.rotationCamera().y, 10.0f), 0.0f, 0.01f);
    while (!move.update()) continue;
    EXPECT_EQ(camera.distance(), 5.0f);

    // After 31 frames the camera is back at distance 15, yet none of the calls has reported the
    // end: arriving early does not finish the rewind.
    for (int frame = 0; frame < 31; ++frame) EXPECT_FALSE(move.rewind(0.5f));
    EXPECT_EQ(camera.distance(), 15.0f);
}

}  // namespace
}  // namespace brisel::test
