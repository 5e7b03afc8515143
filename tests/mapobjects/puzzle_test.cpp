/*
 * Puts switches, blocks, bridges, traps and other puzzle pieces into the room and checks how they
 * answer the hero, blows, thrown things and flags. A typical test makes its objects, moves the
 * hero or strikes, lets frames pass with step(), then reads flags, tints, positions and answers.
 * Objects are tied together by flag numbers, and blocks also by a save slot, both kept in
 * COwnData. Several loops therefore clear the flag or take a new slot on each pass, so that one
 * pass does not leak into the next.
 */
#include "characters/model/char_shape.h"
#include "combat/hit/collide.h"
#include "combat/skill_data.h"
#include "map/area/area_mesh.h"
#include "mapobjects/blocks/special_blocks.h"
#include "mapobjects/doors/change_area_block.h"
#include "mapobjects/doors/door_interface.h"
#include "mapobjects/floors/bridges.h"
#include "mapobjects/floors/move_floor.h"
#include "mapobjects/floors/moving_walk.h"
#include "mapobjects/object_test.h"
#include "mapobjects/props/altar.h"
#include "mapobjects/props/anchor.h"
#include "mapobjects/props/tool_targets.h"
#include "mapobjects/switches/color_sign.h"
#include "mapobjects/switches/floor_switch.h"
#include "mapobjects/switches/hitable_switch.h"
#include "mapobjects/traps/traps.h"
#include "screens/system/win_resurrection.h"

namespace brisel::test {
namespace {

// The key under which a block's position is saved. Tests that need several independent blocks
// count up from it.
constexpr uint16_t SLOT = 0x8010;
constexpr uint16_t TRAP_SKILL[] = {255, 10200};
// Stands in for the shape of a blow that lands wherever the target is; tests of reach pass a
// CSphere set off to the side instead.
const CAlways ANY_BLOW;

TEST_F(Objects, WhatPressesAPlate) {
    struct Case {
        const char* plate;
        Params param;
        // The block columns refer to the third parameter of mvbk3, 2 or 3. staysDown tells whether
        // the flag still holds once the weight has gone.
        bool byHero, byBlockTwo, byBlockThree, staysDown;
    };
    // The fourth parameterised limit shows in swth4: with 3 as its last value it yields to block 3
    // but not to block 2. The last row names F2 as well, which this test never sets, and nothing
    // presses that plate.
    const Case cases[] = {
        {"swth0", {0, F1}, true, true, true, true},
        {"swth1", {1, F1}, true, true, true, false},
        {"swth2", {2, F1}, false, true, true, false},
        {"swth3", {3, F1, 9}, true, true, true, true},
        {"swth4", {4, F1, 3}, false, false, true, false},
        {"swth1", {1, F1, F2}, false, false, false, false},
    };
    uint16_t slot = SLOT;
    for (const Case& test : cases) {
        // Block 0 means that no block is made and the hero himself is the weight.
        for (const auto& [block, presses] : {std::pair{0, test.byHero}, {2, test.byBlockTwo}, {3, test.byBlockThree}}) {
            SCOPED_TRACE(testing::Message() << &test - cases << " by " << block);
            set(F1, false);
            auto& plate = make<CSwitch>(test.plate, test.param);
            // The block lands on the plate's own cell, since both use the default place. A new
            // slot keeps it from starting where an earlier block was saved.
            Node* weight = block ? &make<CMovableTheBlock>("mvbk3", {3, ++slot, uint16_t(block)}).node() : nullptr;
            teleport(weight ? roomCell(0, 3, 3) : spot());
            step();
            EXPECT_EQ(holds(F1), presses);
            EXPECT_FLOAT_EQ(plate.position().y, presses ? -0.2f : 0.0f);

            if (weight) weight->destroyNow();
            teleport(roomCell(0, 3, 3));
            // swth1 under the hero gives true && false, so its flag must drop when he leaves;
            // swth0 gives true && true and keeps it.
            EXPECT_EQ(holds(F1), presses && test.staysDown);
            plate.node().destroyNow();
        }
    }
}

TEST_F(Objects, ColouredThings) {
    auto& plate = make<CColorSwitch>("swth3", {3, F1, 1});
    auto& sign = make<CColorSign>("swth5", {5, 4, F1}, true, 0, roomCell(0, 2, 4));
    // Colour 9 is accepted at setup, yet this sign does not glow when F1 comes on, unlike its
    // neighbour with colour 4.
    auto& oddSign = make<CColorSign>("swth5", {5, 9, F1}, true, 0, roomCell(0, 4, 4));
    auto& block = make<CBlockColor>("blck11", {11, 3, F1}, true, 0, roomCell(0, 1, 2));
    make<CBlockColor>("blck11", {11, 200, F1}, true, 0, roomCell(0, 5, 2));
    step();
    // Unlit tints are a fifth of the lit ones: 255 / 5 = 51 for the plate, and 176 / 5 and 240 / 5
    // give 35 and 48 for the sign. The block shows its full colour from the start.
    EXPECT_EQ(tintOf(plate), (Color32{51, 0, 0, 255}));
    EXPECT_EQ(tintOf(sign), (Color32{0, 35, 48, 255}));
    EXPECT_EQ(tintOf(block), (Color32{255, 255, 0, 255}));

    // Standing on the plate sets F1, the flag that the signs and blocks were given.
    teleport(spot());
    step(SECOND / 2);
    EXPECT_EQ(tintOf(plate), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(tintOf(sign), (Color32{0, 176, 240, 255}));
    EXPECT_TRUE(sign.isGlowing());
    EXPECT_FALSE(oddSign.isGlowing());
    // Half a second after the flag comes on the block still bars the way; it takes the further
    // second below to let the hero through.
    EXPECT_EQ(touch(block), Answer::Stop);
    EXPECT_EQ(sounding(c_SE::FindOut), 2u);
    step(SECOND);
    EXPECT_EQ(touch(block), Answer::Through);
    EXPECT_TRUE(block.hide());
}

TEST_F(Objects, AMomentaryColourPlateSoundsOnceEachWay) {
    make<CColorSwitch>("swth9", {9, F1, 1});
    // The first place presses the plate and the second releases it, so each pass covers one
    // direction.
    for (const Vec3& place : {spot(), roomCell(0, 3, 3)}) {
        teleport(place);
        step(3);
        EXPECT_EQ(sounding(c_SE::SwitchOn), 1u);
        // The voice has to fall silent here, or the count in the next pass could be the old sound
        // and not a new one.
        step(SECOND);
        EXPECT_EQ(sounding(c_SE::SwitchOn), 0u);
    }
}

TEST_F(Objects, SwitchesWithBadParametersLeaveFlagZeroAlone) {
    // One lacks a flag, one has a flag but no third value, and one has a flag number without the
    // gimmick kind bits. Each must refuse its parameters.
    std::vector<CHitableSwitch*> crystals{&make<CHitableSwitch>("swth6", {6}, false),
                                          &make<CHitableSwitch>("swth7", {7, F1}, false),
                                          &make<CHitableSwitch>("swth8", {8, 77}, false)};
    EXPECT_EQ(log.take("can't find positon:"), 1u);
    auto& plate = make<CSwitch>("swth1", {1}, false);
    make<CSwitch>("swth4", {4, F1}, false);
    // Both starting values are needed: with the flag off a stray set would show, and with it on a
    // stray clear would.
    for (const bool stone : {false, true}) {
        set(0, stone);
        for (CHitableSwitch* crystal : crystals) {
            crystal->hit(&hero(), ANY_BLOW, {});
            // A crystal that refused its parameters is still solid to the touch.
            EXPECT_EQ(touch(*crystal), Answer::Sliding);
        }
        step(SECOND);
        EXPECT_EQ(holds(0), stone);
    }
    EXPECT_EQ(plate.position(), spot());
    EXPECT_EQ(hero().position(), roomCell(0, 3, 3));
}

TEST_F(Objects, CrystalsToggleOrRunOut) {
    auto& toggle = make<CHitableSwitch>("swth6", {6, F1});
    // The sphere's centre is 2 off with a radius of 0.5, so this blow misses and the flag stays
    // off.
    toggle.hit(nullptr, CSphere(spot() + 2.0f, 0.5f), {});
    EXPECT_FALSE(holds(F1));
    // The blow after 25 frames is ignored, being too soon after the first. The one 10 frames
    // later, 35 after the first, switches off, so an ignored blow does not start the wait afresh.
    for (const auto& [wait, isOn] : {std::pair{0, true}, {25, true}, {10, false}}) {
        step(wait);
        toggle.hit(nullptr, ANY_BLOW, {});
        EXPECT_EQ(holds(F1), isOn);
        EXPECT_EQ(tintOf(*toggle.node().find("gem")->component<Component>()).b, isOn ? 255 : 32);
    }

    auto& timed = make<CHitableSwitch>("swth7", {7, F2, 2});
    // The second blow lands 3 frames before the 2 seconds run out and starts them again, which is
    // why the flag still holds at the end of that pass.
    for (int blow = 0; blow < 2; ++blow) {
        timed.hit(nullptr, ANY_BLOW, {});
        step(2 * SECOND - 3);
        EXPECT_TRUE(holds(F2));
    }
    // 2 * SECOND - 3 + 6 puts this 3 frames past the time allowed since the last blow.
    step(6);
    EXPECT_FALSE(holds(F2));
}

TEST_F(Objects, ACrystalShowsItsFlagWhenSetUpStruckOrWoken) {
    const auto isLit = [](const CHitableSwitch& crystal) {
        return tintOf(*crystal.node().find("gem")->component<Component>()).b == 255;
    };
    set(F2);
    // The flag is already set when the crystal is made, so it must be lit without a step or a
    // blow.
    EXPECT_TRUE(isLit(make<CHitableSwitch>("swth6", {6, F2})));
    auto& crystal = make<CHitableSwitch>("swth6", {6, F1});
    set(F1);
    step(2);
    EXPECT_FALSE(isLit(crystal)) << "a flag set elsewhere shows once the area wakes";
    // Frames alone do not make the crystal read its flag again; onActive() does.
    crystal.onActive();
    EXPECT_TRUE(isLit(crystal));
}

TEST_F(Objects, OnlyAStraightLongPushGrabsABlock) {
    struct Case {
        const char* block;
        Params param;
        float aside;
        float degrees;
        bool isGrabbed;
    };
    // In order: too slanted, too far to the side, a template that cannot be grabbed, a block
    // without a slot, and a push just straight enough.
    const Case cases[] = {
        {"mvbk0", {0, SLOT}, 0.0f, 30.5f, false}, {"mvbk0", {0, SLOT}, 0.6f, -20.0f, false},
        {"mvbk4", {4, SLOT}, 0.0f, 0.0f, false},  {"mvbk0", {0}, 0.0f, 0.0f, false},
        {"mvbk0", {0, SLOT}, 0.0f, 29.0f, true},
    };
    for (const Case& test : cases) {
        auto& block = make<CMovableBlock>(test.block, test.param, test.param.size() > 1);
        teleport(spot() + Vec3(test.aside, 0.0f, -1.7f));
        int frames = 0;
        // Blocked input is the sign that the hero has taken hold. Without a grab the loop gives up
        // after SECOND frames.
        for (; frames < SECOND && !hero().blockInput(); ++frames) {
            // The push is repeated each frame because only a lasting one leads to a grab, after
            // about 20 frames.
            EXPECT_NE(touch(block, engine::fromEuler(0.0f, test.degrees, 0.0f) * engine::VEC3_FORWARD), Answer::None);
            step();
        }
        EXPECT_NEAR(frames, test.isGrabbed ? 20 : SECOND, 1) << &test - cases;
        EXPECT_EQ(touch(block, e_ObjectType::Missile), Answer::Sliding);
        EXPECT_EQ(touch(block, e_ObjectType::Bomb), Answer::None);
        block.node().destroyNow();
    }
}

TEST_F(Objects, AHeroFelledWhileWorkingABlockLiesBesideIt) {
    const Vec3 north = engine::VEC3_FORWARD;
    uint16_t slot = SLOT;
    // He takes hold from the south, which pushes the block a cell, and is felled halfway through the next step.
    for (const bool isPull : {true, false}) {
        SCOPED_TRACE(isPull ? "pull" : "push");
        auto& block = make<CMovableBlock>("mvbk0", {0, ++slot});
        walkTo(spot() - north * Grid::SIZE, 0.15f);
        // Ends as soon as he has hold of the block; failing that, there is nothing to fell him
        // from and the test stops.
        ASSERT_TRUE(runAlong(north, 2 * SECOND, [] { return hero().blockInput(); }));
        step(2 * SECOND);
        runAlong(isPull ? -north : north, SECOND / 2);
        ASSERT_TRUE(hero().blockInput());
        fellTheHero();
        step(2);
        // Taken after the blow but before the block settles, as the spot where a hero who was
        // pushing must remain.
        const Vec3 fallen = hero().position();
        step(3 * SECOND);

        // A block pulled on over him pushes him out to its face. He lies where his body is: his position may hold a
        // push that the walk is yet to let through.
        const Vec3 face = block.position() - north * Grid::HALFSIZE;
        // A pull brings the block towards him, so he ends half a cell south of its centre; a push
        // takes it away, so he stays where he fell.
        EXPECT_LT(distance(hero().transform()->position(), isPull ? face : fallen), 0.01f);
        EXPECT_EQ(hero().shape()->animationId(), e_Animation::Dead);
        EXPECT_EQ(block.state(), CMovableBlock::e_BlockState::None);
        bool isHeld = false;
        // A grab takes about 20 frames of pushing, so a whole second of it would expose one.
        for (int frame = 0; frame < SECOND; ++frame, step()) {
            EXPECT_EQ(touch(block, north * 0.1f), Answer::Stop);
            isHeld |= hero().blockInput();
        }
        EXPECT_FALSE(isHeld) << "a fallen hero takes hold of the block";

        tap<CWinResurrection>(CWinResurrection::BUTTON_OK);
        runUntil(isInField);
        EXPECT_FALSE(hero().blockInput() || hero().isDead());
        // Being revived may leave him elsewhere, so the next pass starts again from the same room
        // and cell.
        warp(MulId::Id(1, 1, CWarp::UPSTAIRS));
        teleport(roomCell(0, 3, 3));
    }
}

TEST_F(Objects, WhatAFallenHeroMeets) {
    // The copy brings its own door component; the passage is added to the same node and is handed
    // that door when initialised.
    Node& doorway = copyOf("dor0", roomCell(0, 3, 0));
    auto& passage = doorway.addComponent<CChangeAreaBlock>();
    passage.initialize(roomCell(0, 3, 0), Dir::South, doorway.component<IDoor>());
    doorway.component<IDoor>()->initialize(0, t_Room::GRID_TYPE_CHANGE_AREA_DOOR, Dir::South, Params{0});
    auto& anchor = make<CAnchor>("ancr0", {0}, true, 0, roomCell(0, 5, 3));
    auto& trap = make<CTrapRotate>("trap0", {0, TRAP_SKILL[0], TRAP_SKILL[1], 1, 200, 4}, true, 0, roomCell(0, 1, 3));
    fellTheHero();
    step(3 * SECOND);
    const Vec3 north = engine::VEC3_FORWARD;
    // Made after he has fallen, and so near that he lies inside it from the start.
    auto& block = make<CMovableBlock>("mvbk0", {0, SLOT}, true, 0, hero().position() + north * 0.5f);

    // They meet him as the player, who neither walks nor takes hold of anything.
    EXPECT_EQ(touch(passage), Answer::Sliding);
    EXPECT_EQ(touch(anchor), Answer::Through);
    EXPECT_EQ(touch(trap), Answer::Through);
    EXPECT_EQ(touch(block, north), Answer::Stop);
    // The limit lies between 29 and 30.5 degrees to either side, as for a living hero's grab:
    // within it the block stops him, beyond it he slides.
    EXPECT_EQ(touch(block, engine::fromEuler(0.0f, 29.0f, 0.0f) * north), Answer::Stop);
    EXPECT_EQ(touch(block, engine::fromEuler(0.0f, -30.5f, 0.0f) * north), Answer::Sliding) << "a slanted press";
    EXPECT_EQ(touch(block, engine::fromEuler(0.0f, 45.0f, 0.0f) * north), Answer::Sliding) << "a slanted press";

    // While another holds his input the block stops him whichever way he moves, and he lies in it until he is let go.
    const Vec3 fallen = hero().position();
    hero().setBlockInput(true, theTest(), "the test");
    // The same 45 degree press slid a moment ago; the held input alone turns the answer into Stop.
    EXPECT_EQ(touch(block, engine::fromEuler(0.0f, 45.0f, 0.0f) * north), Answer::Stop);
    EXPECT_EQ(touch(block, -north), Answer::Stop);
    step(5);
    EXPECT_LT(distance(hero().transform()->position(), fallen), 0.01f);
    hero().setBlockInput(false, theTest(), "the test");
    // Once released, a move away from the block gets no answer, which leaves him free to be pushed
    // out.
    EXPECT_EQ(touch(block, -north), Answer::None) << "the way out of the block";
    step(5);
    EXPECT_LT(distance(hero().transform()->position(), block.position() - north * Grid::HALFSIZE), 0.01f)
        << "pushed out to its face";
    EXPECT_EQ(hero().shape()->animationId(), e_Animation::Dead);
    EXPECT_FALSE(hero().blockInput());
}

TEST_F(Objects, BlocksStopAtWallsAndAtOneAnotherOnAnyLevel) {
    const Vec3 east = engine::VEC3_RIGHT;
    uint16_t slot = SLOT;
    // The second pass sets the same layout 4 units above the first, whose blocks are still there,
    // and must get the same results.
    for (const float height : {0.0f, 4.0f}) {
        const auto at = [&](int column) { return roomCell(0, column, 2) + Vec3(0.0f, height, 0.0f); };
        auto& left = make<CMovableBlock>("mvbk0", {0, ++slot}, true, 0, at(1));
        auto& middle = make<CMovableBlock>("mvbk0", {0, ++slot}, true, 0, at(2));
        make<CMovableBlock>("mvbk0", {0, ++slot}, true, 0, at(4));
        EXPECT_FALSE(left.check(-east, {}));
        // The middle block fills the next cell east, while to the west the wall is in the way.
        EXPECT_FALSE(left.check(east, {}));
        // The offset puts the puller 1.75 east of the block, towards the one in column 4. With no
        // puller the same move into column 3 is allowed.
        EXPECT_FALSE(middle.check(east, east * 1.75f)) << "the puller needs room";
        EXPECT_TRUE(middle.check(east, {}));
        // A check() that passes already saves the target cell. Three blocks have counted the slot
        // up, so in the first pass slot is 0x8013 and slot - 1, 0x8012, is the middle one's.
        EXPECT_EQ(own().getGimmickPosition(at(2), slot - 1), at(3));
    }
}

TEST_F(Objects, AResetReturnsOnlyBlocksThatCannotBePulled) {
    const Vec3 moved = roomCell(0, 2, 2);
    // Saved before the blocks are made, so all three start here and not at the place passed to
    // make().
    own().setGimmickPosition(moved, SLOT);
    auto& plain = make<CMovableBlock>("mvbk0", {0, SLOT});
    auto& heavy = make<CMovableBlock>("mvbk1", {1, SLOT});
    auto& held = make<CMovableBlock>("mvbk1", {1, SLOT, F1});
    plain.reset();
    heavy.reset();
    step();
    EXPECT_EQ(plain.position(), moved);
    EXPECT_EQ(heavy.position(), spot());
    // This one was given a flag and no reset() call; setting F1 is what sends it back.
    EXPECT_EQ(held.position(), moved);
    set(F1);
    step();
    EXPECT_EQ(held.position(), spot());
    // The return moves the block but leaves the saved position as it was.
    EXPECT_EQ(own().getGimmickPosition({}, SLOT), moved);
}

TEST_F(Objects, ASinkingBridgeKeepsItsTimes) {
    auto& bridge = make<CSinkBridge>("brdg2", {2, 3, 1, 2});
    auto& final = make<CSinkBridge>("brdg2", {2, 2, 1, 0});
    EXPECT_EQ(bridge.position().y, 2.0f);
    touch(bridge);
    touch(final);
    int frame = 0;
    // The numbers are frames since the first touch. std::exchange() hands back the previous one,
    // so the steps are 52, 4, 116 and 4. The bridge locks between 52 and 56 and opens between 172
    // and 176, and the touches in between must not shift those times.
    for (const auto& [until, isLocked] : {std::pair{52, false}, {56, true}, {172, true}, {176, false}}) {
        step(until - std::exchange(frame, until));
        EXPECT_EQ(bridge.isLocked(), isLocked) << until;
        EXPECT_EQ(touch(bridge), Answer::Through);
    }
    // With 0 as its last value this bridge stays down after the other has opened again, until
    // onActive() releases it.
    EXPECT_EQ(final.position().y, -3.0f);
    final.onActive();
    EXPECT_FALSE(final.isLocked());
}

TEST_F(Objects, AMovingFloorTurnsWhereTheGroundEnds) {
    // A level above the room's floor, it heads south off the edge of the map unless the void turns it.
    const Params param{3, 3, 16};
    auto& floor = make<CMoveFloor>("brdg3", param);
    auto& elsewhere = make<CMoveFloor>("brdg3", param, true, 0, roomCell(0, 1, 1));
    // Initialised again for a different map id, so it must stand still and not carry the hero.
    elsewhere.initialize(CMap::Instance()->id() + 1, 0, Dir::South, param);
    const Vec3 parked = elsewhere.position();
    float southmost = floor.position().z;
    for (int frame = 0; frame < 10 * SECOND; ++frame) {
        step(1);
        const Grid under(floor.position());
        ASSERT_NE(CMap::Instance()->Item(under.x, under.y).m_type, t_Room::GRID_TYPE_NONE) << frame;
        southmost = std::min(southmost, floor.position().z);
    }
    // Lying more than a cell north of its southmost point proves that the floor turned round and
    // did not merely stop.
    EXPECT_GT(floor.position().z, southmost + Grid::SIZE);
    const Vec3 before = hero().position();
    EXPECT_EQ(touch(elsewhere), Answer::Dropable);
    EXPECT_EQ(elsewhere.position(), parked);
    EXPECT_EQ(hero().position(), before);
}

TEST_F(Objects, ThingsThatAppearOrRiseWithFlags) {
    auto& bridge = make<CBridge>("blck12", {12, F1}, true, 0, spot() - Vec3(0.0f, 2.0f, 0.0f));
    auto& anchor = make<CAnchor>("ancr0", {0, F1});
    auto& island = make<CZuvavozurFloatBridge>("blck13", {13, 0}, true, 0, roomCell(0, 1, 2));
    // getHeight() writes through its first argument; the comma drops its return value and yields
    // the height.
    const auto groundHeight = [] {
        float height = 0.0f;
        return CMap::Instance()->getHeight(height, spot()), height;
    };
    EXPECT_FALSE(anchor.enable());
    EXPECT_NEAR(groundHeight(), 0.0f, 1e-3f);
    set(F1);
    set(0x1031);
    step(SECOND * 3 / 2);
    EXPECT_TRUE(anchor.enable() && bridge.active());
    EXPECT_NEAR(groundHeight(), 2.0f, 1e-3f);
    EXPECT_NEAR(island.position().y, -4.0f, 0.1f);
    EXPECT_EQ(island.node().componentInTree<CWarp>()->target(), MulId::Id(6, 0, CWarp::UPSTAIRS));
    EXPECT_EQ(touch(anchor), Answer::Through);
    EXPECT_EQ(touch(anchor, e_ObjectType::Missile), Answer::Sliding);
}

TEST_F(Objects, AConveyorsBrightStripeWalks) {
    auto& belt = make<CMovingWalk>("mvwk0", {0, 16});
    // A node with no template, no renderer and no parameters: the belt only has to get through
    // setup and the steps below.
    Node::create("bare").addComponent<CMovingWalk>().initialize(0, 0, 7, {});
    // Half a second in, each later sample falls midway between two changes and not on one.
    step(SECOND / 2);
    // The bright stripe moves on once a second through three stripes, so the fourth sample is back
    // at the first.
    for (const char* bright : {"_Color2", "_Color0", "_Color1", "_Color2"}) {
        for (const char* stripe : {"_Color0", "_Color1", "_Color2"}) {
            EXPECT_EQ(tintOf(belt, stripe).b, std::string_view(stripe) == bright ? 255 : 159);
        }
        step(SECOND);
    }
}

TEST_F(Objects, TrapsMoveAndHurtOnceASecond) {
    // The last value ends up as the arm's height, 4, and as the blade's swing angle, 45 degrees.
    const auto trap = [](uint16_t axis, uint16_t period, uint16_t last) {
        return Params{0, TRAP_SKILL[0], TRAP_SKILL[1], axis, period, last};
    };
    const Vec3 aloft = spot() + Vec3(0.0f, 9.0f, 0.0f);
    auto& arm = make<CTrapRotate>("trap0", trap(1, 200, 4));
    auto& blade = make<CTrapSwing>("trap1", trap(2, 100, 45), true, 0, aloft);
    // A period of 0 leaves the beam unturned.
    auto& beam = make<CTrapRotate>("trap2", trap(1, 0, 4));
    auto& crooked = make<CTrapSwing>("trap1", trap(3, 100, 45), false, 0, aloft);
    EXPECT_EQ(log.take("obj swing axis is illegal[0-2]:3"), 1u);
    step(15);
    EXPECT_EQ(arm.node().position().y, 4.0f);
    EXPECT_NEAR(arm.node().localEuler().y, 45.0f, 0.1f);
    EXPECT_NEAR(blade.node().localEuler().z, 45.0f, 0.1f);
    EXPECT_EQ(beam.node().localRotation(), Quat());
    EXPECT_EQ(crooked.node().localRotation(), Quat());
    EXPECT_EQ(sounding(c_SE::TrapRotate), 0u);

    EXPECT_EQ(touch(arm), Answer::Damaged);
    // The second touch comes in the same frame, within the second that must pass before the arm
    // hurts again.
    EXPECT_EQ(touch(arm), Answer::Through);
    EXPECT_EQ(touch(blade), Answer::Damaged);
    EXPECT_EQ(touch(beam), Answer::Stop);
    EXPECT_EQ(touch(beam, e_ObjectType::Bomb), Answer::Through);
    EXPECT_EQ(touch(beam, e_ObjectType::Player), Answer::None) << "only the hero himself is answered";
    step(SECOND + 1);
    EXPECT_EQ(sounding(c_SE::TrapRotate), 1u);
    EXPECT_EQ(touch(arm), Answer::Damaged);
    CMap::Instance()->getArea()->setBlock(true, theTest(), "the test");
    // Over a second has passed since the blade last hurt him, so it could again; the blocked area
    // is what silences it.
    EXPECT_EQ(touch(blade), Answer::None);
}

TEST_F(Objects, EachTargetYieldsToOneTool) {
    // Each of the three differs from a default hit in a single field, the one that marks its tool.
    t_SkillHitData bomb, hammer, fire;
    bomb.m_missileEffectId = MulId(5, 2, 30);
    hammer.m_eDamageType = e_DamageType::Hammer;
    fire.m_eAttrKind = e_AttributeKind::Fire;
    for (const auto& [name, tool] : {std::pair{"rock10", &bomb}, {"rock11", &hammer}, {"wood10", &fire}, {"cdsk0", &fire}}) {
        SCOPED_TRACE(name);
        set(F1, false);
        auto& target = make<CToolTarget>(name, {0, F1});
        for (const t_SkillHitData* other : {&bomb, &hammer, &fire}) {
            if (other != tool) target.hit(nullptr, ANY_BLOW, *other);
        }
        // The right tool, but out of reach. The wait that follows is long enough for burning to
        // end, so a false start could not hide.
        target.hit(nullptr, CSphere(spot() + 3.0f, 0.5f), *tool);
        step(2 * SECOND);
        EXPECT_FALSE(holds(F1));

        target.hit(nullptr, ANY_BLOW, *tool);
        step(SECOND);
        // Rock yields within the first second; wood and candle set their flag during the next.
        EXPECT_EQ(holds(F1), !dynamic_cast<CBurnable*>(&target)) << "only burning takes time";
        step(SECOND);
        const bool isCandle = dynamic_cast<CCandleStick*>(&target);
        EXPECT_TRUE(holds(F1));
        EXPECT_EQ(target.active(), isCandle);
        // Made without a flag, a target is inactive from the start unless it is a candlestick.
        EXPECT_EQ(make<CToolTarget>(name, {0}).active(), isCandle);
    }
}

TEST_F(Objects, AnAltarCallsItsFiguresOnlyWhenItsFlagHoldsAtTheStart) {
    const auto figures = [] { return CCharMgr::Instance()->count(e_ObjectType::Event); };
    const int flag = copyOf("obj10", roomCell(0, 1, 2)).component<CAltar>()->m_idxFlag;
    // Lets the first altar start while its flag is off; setting the flag afterwards must call
    // nobody.
    step();
    own().setFlag(flag);
    step();
    EXPECT_EQ(figures(), 0);
    // This copy starts with the flag already on and accounts for the figures, since the first
    // altar has called none.
    Node& altar = copyOf("obj10");
    step(SECOND);
    EXPECT_EQ(figures(), 8);
    screenshot("altar");
    altar.destroyNow();
    EXPECT_EQ(figures(), 0);
}

}  // namespace
}  // namespace brisel::test
