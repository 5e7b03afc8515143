/*
 * Puts doors, a passage and chests before the hero and checks what a touch answers and what it
 * leaves behind: flags, keys, items and holds on the hero or the area. Most tests create an object
 * with its parameters, touch it directly or walk the hero into it, and let frames pass with step()
 * or runUntil(). Flags play two parts: some are conditions that the test sets beforehand, others
 * are records that the object sets when it opens. The later tests catch the hero dead or in the
 * middle of a warp, when nothing may open.
 */
#include "characters/model/char_shape.h"
#include "combat/skill_data.h"
#include "core/system/main_system.h"
#include "items/catalogue/item_src_mgr.h"
#include "items/field/pop_disp.h"
#include "items/inventory/item_data_one.h"
#include "mapobjects/chests/reward_treasure.h"
#include "mapobjects/chests/treasure_for_drop.h"
#include "mapobjects/doors/change_area_block.h"
#include "mapobjects/doors/locks.h"
#include "mapobjects/object_test.h"
#include "mapobjects/warps/warp_gate.h"
#include "screens/system/win_resurrection.h"
#include "story/story_data.h"
#include "story/story_mgr.h"
#include "support/item_tables.h"
#include "support/pictures.h"
#include "ui/message_box.h"

namespace brisel::test {
namespace {

// Each row gives a door its parameters, the hero's keys and the state of F2, then the expected
// answer. With {2, F1} and two keys the door lets him through, leaves one key and sets F1; with
// {2, F2} and F2 already set it opens without spending a key.
TEST_F(Objects, DoorsAnswerByTheirLocks) {
    struct Case {
        const char* door;
        Params param;
        int keys;
        bool hasF2;
        Answer answer;
        int keysLeft;
        bool setsF1;
        // False where the parameters lack a flag that the door needs, as in {2} or {3, F2}:
        // initializing is then expected to be refused.
        bool accepts = true;
    };
    const Case cases[] = {
        {"dor2", {2, F1}, 0, false, Answer::Stop, 0, false},
        {"dor2", {2, F1}, 2, false, Answer::Through, 1, true},
        {"dor2", {2, F2}, 2, true, Answer::Through, 2, false},
        {"dor2", {2}, 2, false, Answer::Stop, 2, false, false},
        {"dor3", {3, F1, F2}, 2, false, Answer::Sliding, 2, false},
        {"dor3", {3, F1, F2}, 2, true, Answer::Through, 2, true},
        {"dor3", {3, F2}, 2, true, Answer::Sliding, 2, false, false},
        {"dor0", {0, F1, F2}, 2, true, Answer::Sliding, 2, false},
        {"dor0", {0, F2}, 2, true, Answer::Through, 2, false},
        {"dor5", {5, F1}, 2, true, Answer::Sliding, 2, false},
        {"dor4", {4}, 0, false, Answer::Sliding, 0, false, false},
        {"dor1", {1, 9}, 0, false, Answer::None, 0, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        set(F1, false);
        set(F2, test.hasF2);
        own().setKeynum(test.keys);
        auto& door = make<CDoor>(test.door, test.param, test.accepts);
        EXPECT_EQ(touch(door, e_ObjectType::Bomb), Answer::None);
        // Tried before the real touch, with the same keys in hand: a key spent by a hero who is
        // knocked back would show in keysLeft below.
        hero().setMoveType(e_MoveType::Knockback);
        EXPECT_NE(touch(door), Answer::Through);
        hero().setMoveType(e_MoveType::Stop);
        EXPECT_EQ(touch(door), test.answer);
        EXPECT_EQ(own().keynum(), test.keysLeft);
        EXPECT_EQ(holds(F1), test.setsF1);
        door.node().destroyNow();
    }
}

TEST_F(Objects, DoorsMoveWithTheirLocksUntilASceneTakesThem) {
    auto& door = make<CDoor>("dor0", {0, F1});
    const auto leafHeight = [&] { return door.node().find("leaf")->position().y; };
    set(F1);
    step(2);
    EXPECT_EQ(sounding(c_SE::DoorOpen), 1u);
    step(2 * SECOND);
    EXPECT_LT(leafHeight(), -2.0f);
    set(F1, false);
    step(SECOND / 2);
    EXPECT_EQ(leafHeight(), 0.0f) << "the time that the open door stood still does not count";

    // F1 is clear by now, so only the scene holds the door open. The leaf is down at once, without
    // a frame in between, and the door is still open five frames later.
    door.setEventSceneOpen(true);
    EXPECT_LT(leafHeight(), -2.0f);
    step(5);
    EXPECT_TRUE(door.isOpen());

    auto& timed = make<CDoor>("dor4", {4, 1});
    EXPECT_FALSE(timed.isOpen());
    // The door with parameter 1 is open two frames before a full second and shut two frames after
    // it. onActive() starts the count anew, so the second round must run like the first.
    for (int visit = 0; visit < 2; ++visit) {
        step(SECOND - 2);
        EXPECT_TRUE(timed.isOpen());
        step(4);
        EXPECT_FALSE(timed.isOpen());
        timed.onActive();
    }
}

TEST_F(Objects, APassageLetsOnlyTheWalkingHeroThroughAnOpenDoor) {
    constexpr uint16_t AREA_CLEARED = t_Flag::Kind_Local;
    Node& node = copyOf("dor1");
    auto& passage = node.addComponent<CChangeAreaBlock>();
    // The passage and its door are components of one node, and the passage is given the door whose
    // lock it has to ask.
    passage.initialize(roomCell(0, 3, 0), Dir::South, node.component<IDoor>());
    node.component<IDoor>()->initialize(0, t_Room::GRID_TYPE_CHANGE_AREA_DOOR, Dir::South, Params{1});
    EXPECT_EQ(touch(passage, e_ObjectType::Missile), Answer::Stop);
    EXPECT_EQ(touch(passage), Answer::Sliding);

    ASSERT_TRUE(runAlong(engine::VEC3_FORWARD, SECOND, [&] {
        // The hero stands still in the first frames, so the check waits until he moves. If he
        // never does within the second, runAlong() fails the test.
        if (!hero().isMove()) return false;
        set(AREA_CLEARED, false);
        EXPECT_EQ(touch(passage), Answer::Stop);
        set(AREA_CLEARED);
        EXPECT_EQ(touch(passage), Answer::None);
        // The first touch after the flag is set answers None and only the next one Through, so the
        // order of these two lines matters.
        EXPECT_EQ(touch(passage), Answer::Through);
        return true;
    }));
    EXPECT_NE(hero().area(), 0);

    // With a count of two, the first release must leave the node alive and the second must end it.
    passage.setRefcnt(2);
    passage.release();
    EXPECT_FALSE(node.isExpired());
    passage.release();
    EXPECT_TRUE(node.isExpired());
}

TEST_F(Objects, AChestAppearsWithItsFlags) {
    // The third parameter is the flag that opening sets; the last two are conditions. With F1
    // alone the chest stays invisible and cannot be touched, and it appears once F2 is set too.
    auto& chest = make<CTreasure>("trbx0", {0, 32, 250, F1, F2});
    const auto& body = *chest.node().component<engine::Renderer>();
    set(F1);
    step();
    EXPECT_FALSE(body.isEnabled());
    EXPECT_EQ(touch(chest), Answer::None);
    set(F2);
    step(5);
    EXPECT_TRUE(body.isEnabled());
    EXPECT_EQ(sounding(c_SE::FindOut), 1u);
}

TEST_F(Objects, AChestWithBadParametersStaysShut) {
    // The flag to set on opening is missing here, while the reward chest below has its flag but
    // names a reward that does not exist.
    auto& plain = make<CTreasure>("trbx0", {0, 32}, false);
    auto& reward = make<CRewardTreasure>("rwbx0", {0, 99, 99, F1}, false);
    EXPECT_EQ(log.take("can't find reward!!:000_099_00099"), 1u);
    log.take("can't find reward:");
    step(2);
    EXPECT_EQ(touch(plain), Answer::Sliding);
    EXPECT_EQ(touch(reward), Answer::Sliding);
    // Flag 0 is checked as well, since a missing parameter read as zero would set that one.
    EXPECT_FALSE(holds(0) || holds(F1) || hero().blockInput());
}

TEST_F(Objects, AChestWithoutAModelIsStillOpened) {
    // A model that does not exist, and a flag that the catalogue does not know.
    for (const Params& param : {Params{0, 999, 8}, Params{0, 0, 190}}) {
        auto& chest = make<CTreasure>("trbx0", param);
        openChest(spot());
        // A missing model or an unknown flag must not break off the opening halfway: the flag is
        // set, the hero and the area are free again, and the chest is then a mere obstacle.
        EXPECT_TRUE(holds(param[2]));
        EXPECT_FALSE(hero().blockInput() || CMap::Instance()->getArea()->block());
        EXPECT_EQ(touch(chest), Answer::Sliding);
        chest.node().destroyNow();
    }
    log.take("005_001_00999");
}

TEST_F(Objects, WhateverIsFoundIsHeldOverTheHerosHead) {
    constexpr uint16_t GIFTS = 2;
    for (const uint16_t gift : {10, 11, 12, 13}) {  // a shield, a hat, a sword and armour
        set(F1, false);
        // F1 records that the chest was opened, so it is cleared before each round to let the next
        // chest start closed.
        auto& chest = make<CRewardTreasure>("rwbx0", {0, GIFTS, gift, F1});
        walkToward(spot(), [] { return hero().blockInput(); });
        window<CMessageBox>();
        const engine::Image shown = screenshot(fmt::format("chest_gift_{}", gift));
        // The same view is taken with and without the found item. More than 3000 differing pixels
        // show that it was really drawn, and in sight.
        Node::findInScene("treasure")->setActive(false);
        EXPECT_GT(differingPixels(shown, engine().screenshot()), 3000) << gift;
        readMessage();
        step(SECOND);
        chest.node().destroyNow();
    }
}

TEST(ChestFind, TurnsHalfATurnASecondAndWrapsOnceItPassesAWholeTurn) {
    struct Case {
        float degrees, seconds, turned;
    };
    // At 180 degrees a second, 1/60 s adds 3 degrees. 180 + 180 stays at 360, because only a sum
    // above a whole turn wraps: 359 + 3 = 362 gives 2.
    for (const Case& c : {Case{0.0f, 1.0f / 60.0f, 3.0f}, Case{90.0f, 1.0f, 270.0f}, Case{180.0f, 1.0f, 360.0f},
                          Case{359.0f, 1.0f / 60.0f, 2.0f}}) {
        EXPECT_FLOAT_EQ(CTreasure::turnedAngle(c.degrees, c.seconds), c.turned) << c.degrees << " + " << c.seconds;
    }
}

TEST_F(Objects, AnEmptyRewardIsRefusedWithABoxThatOnlyItsButtonCloses) {
    auto& chest = make<CRewardTreasure>("rwbx0", {0, 255 << 8, 0, F1});
    EXPECT_EQ(touch(chest), Answer::Stop);
    // The handler returns false for Cancel, which keeps the box open and the hero held until the
    // button is pressed.
    EXPECT_FALSE(chest.dlMBError(e_MessageBoxKind::Cancel, 0));
    EXPECT_TRUE(hero().blockInput());
    EXPECT_THAT(readMessage(), testing::Not(testing::IsEmpty()));
    // F1 stays clear, so a refused chest still counts as unopened.
    EXPECT_FALSE(hero().blockInput() || holds(F1));
}

TEST_F(Objects, AnEmptyRewardRefusesAgainOnlyAStepOfTheHerosOwn) {
    make<CRewardTreasure>("rwbx0", {0, 255 << 8, 0, F1});
    walkToward(spot(), [] { return hero().blockInput(); });
    window<CMessageBox>();
    tap<CMessageBox>(CMessageBox::BUTTON_OK);
    // Against the chest, and even pushed into it, the hero is not held by the same refusal again.
    const Vec3 push = engine::normalized(engine::flattened(spot() - hero().position())) * 0.05f;
    EXPECT_FALSE(reaches(
        [&] {
            // Pushing only while he is free keeps the probe from moving a hero who is already
            // held. It goes on for two seconds, and a single new hold in that time fails the test.
            if (!hero().blockInput()) hero().push(push);
            return hero().blockInput();
        },
        2 * SECOND));

    walkToward(spot(), [] { return hero().blockInput(); });
    EXPECT_THAT(readMessage(), testing::Not(testing::IsEmpty()));
}

TEST_F(Objects, ADropChestWaitsTwentySeconds) {
    const auto drop = [](const Vec3& place) {
        // The dropped item is made from the first one in the hero's box, so the tests below can
        // look for its name in the message.
        CPopDisp::Instance()->createDropItem(CItemDataOne::create(own().itembox().dcItemData().front()->isdo(), 2),
                                             place);
        const Node* node = Node::findInScene("trbox");
        return node ? node->component<CTreasure4Drop>() : nullptr;
    };
    const size_t items = own().itembox().dcItemData().size();
    // Dropped 0.4 off the middle of the cell, the chest must still settle exactly on it.
    const CTreasure4Drop* chest = drop(spot() + 0.4f);
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->position(), spot());
    EXPECT_EQ(tintOf(*chest), (Color32{129, 255, 129, 255}));
    // The cell is already taken, so this second drop is refused with a log entry and the first
    // chest stays.
    drop(spot());
    EXPECT_EQ(log.take("can't create drop treasure"), 1u);
    step(19 * SECOND);
    EXPECT_THAT(openChest(spot(), "drop_chest"),
                testing::HasSubstr(own().itembox().dcItemData().front()->isdo().name()));
    // The hero already owns this item, yet the find must add an entry of its own.
    EXPECT_EQ(own().itembox().dcItemData().size(), items + 1);
    EXPECT_FALSE(chest->active());

    // A chest that is done is only deactivated, and the next drop reuses it, which is why the old
    // pointer is compared here. Its time must start afresh: the 19 seconds from before do not
    // count.
    EXPECT_EQ(drop(roomCell(0, 2, 4)), chest);
    step(20 * SECOND - 5);
    EXPECT_TRUE(chest->active());
    step(10);
    EXPECT_FALSE(chest->active());

    // Clearing the field takes an untouched chest away without ending a pause that is not its own.
    drop(roomCell(0, 2, 4));
    // The block is held in the test's name, so a clear() that released more than the chest's own
    // hold would show in block() below.
    CMap::Instance()->getArea()->setBlock(true, theTest(), "the test");
    CPopDisp::Instance()->clear();
    EXPECT_FALSE(chest->active());
    EXPECT_TRUE(CMap::Instance()->getArea()->block());

    // One that is being opened gives the hero back.
    CMap::Instance()->getArea()->setBlock(false, theTest(), "the test");
    drop(roomCell(0, 2, 2));
    walkToward(roomCell(0, 2, 2), [] { return hero().blockInput(); });
    CPopDisp::Instance()->clear();
    EXPECT_FALSE(chest->active() || hero().blockInput() || CMap::Instance()->getArea()->block());
}

TEST_F(Objects, AChestDroppedOnTheHeroAsAWarpBeginsStaysShut) {
    const size_t items = own().itembox().dcItemData().size();
    fellTheHero();
    tap<CWinResurrection>(CWinResurrection::BUTTON_OK);
    ASSERT_TRUE(CMainSystem::Instance()->isChangingScene());

    // The last blow of the revived hero fells a monster beside him while the screen fades out.
    CPopDisp::Instance()->createDropItem(CItemDataOne::create(own().itembox().dcItemData().front()->isdo(), 2),
                                         hero().position());
    // Without a chest really lying there, an unchanged item count would prove nothing.
    ASSERT_TRUE(chestAt(hero().position()));
    runUntil(isInField);
    EXPECT_EQ(own().itembox().dcItemData().size(), items);
}

TEST_F(Objects, AFallenHeroOpensNothingThatLandsOnHim) {
    const size_t items = own().itembox().dcItemData().size();
    fellTheHero();
    step(3 * SECOND);
    ASSERT_TRUE(hero().isDead() && findWindow<CWinResurrection>());

    CPopDisp::Instance()->createDropItem(CItemDataOne::create(own().itembox().dcItemData().front()->isdo(), 2),
                                         hero().position());
    ASSERT_TRUE(chestAt(hero().position()));
    // Chest, gate and door all lie on the hero's own cell, so each would act now if it took a dead
    // hero for a living one.
    auto& gate = make<CWarpGate>("gate0", {0, 181}, true, t_Room::GRID_TYPE_WARP_GATE, hero().position());
    t_Storys story;
    // The talk is bound to 5, the number in the door's parameters, and would set F2 once it began.
    story.m_aStory = {{{}, e_StoryType::onTalk, e_StoryCallback::None, CMap::Instance()->id(), 5, {}, F2, 0}};
    CStoryMgr::Instance()->load(encoded(story));
    auto& door = make<CDoor>("dor5", {5, F1}, true, 0, hero().position());
    step(2 * SECOND);
    EXPECT_EQ(own().itembox().dcItemData().size(), items);
    EXPECT_EQ(gate.state(), CWarpGate::e_Gate::None);
    EXPECT_NE(touch(door), Answer::Stop);
    EXPECT_FALSE(holds(F2)) << "the door's talk has begun";
    EXPECT_FALSE(hero().blockInput() || CMap::Instance()->getArea()->block());
    EXPECT_TRUE(hero().isDead());
}

TEST_F(Objects, AFallenHeroLiesWhereADoorShutsOnHim) {
    auto& door = make<CDoor>("dor4", {4, 5});
    walkTo(spot());
    // The walk has to fit into the time that the door stands open, or the hero would not be lying
    // in its way when it shuts.
    ASSERT_TRUE(door.isOpen());
    fellTheHero();
    // His fall is given a second to end before the position is noted, since the comparison below
    // is exact.
    step(SECOND);
    const Vec3 fallen = hero().position();
    runUntil([&] { return !door.isOpen(); }, 10 * SECOND);
    step(SECOND);
    EXPECT_EQ(hero().position(), fallen);
    EXPECT_EQ(hero().shape()->animationId(), e_Animation::Dead);
}

}  // namespace
}  // namespace brisel::test
