/*
 * Fights with taps, presses and posed characters, and reads the outcome from hit points, running
 * skills, targets, pickups and the saved count of kills. The helpers wait for a state, act, and
 * compare the hit points before and after. Place, health and target carry over from one step of a
 * test to the next, so the waits for an idle hero and the resets between steps are part of what is
 * measured. Ref handles to monsters serve as signals too: they turn empty once the monster has
 * been removed.
 */
#include "characters/model/char_shape.h"
#include "characters/monster/npc_evil_eye.h"
#include "characters/task/char_mgr.h"
#include "combat/abnormal_state.h"
#include "combat/battle.h"
#include "combat/hit/hit_bound.h"
#include "combat/projectiles/missile.h"
#include "combat/projectiles/missile_mgr.h"
#include "combat/skill/battle_skill.h"
#include "core/maths/angle.h"
#include "core/save/floor_save_data.h"
#include "core/save/own_data.h"
#include "items/field/pop_disp.h"
#include "items/inventory/equip_item_box.h"
#include "items/inventory/item_data_one.h"
#include "map/area/area.h"
#include "map/map.h"
#include "mapobjects/chests/treasure.h"
#include "screens/equipment/win_change_equip.h"
#include "screens/equipment/win_status.h"
#include "screens/hud/win_main.h"
#include "screens/hud/win_short_cut.h"
#include "screens/menu/win_menu.h"
#include "support/play.h"
#include "support/players/fighter.h"
#include "support/players/menu_user.h"
#include "support/stages/arena.h"
#include "ui/window_mgr.h"

namespace brisel::test {
namespace {

constexpr MulId FIRST_SHIELD{1, 24, 0};
constexpr MulId FIRST_GREATSWORD{1, 17, 0};
/// Between the hero and the shortcut bar, where a finger meets nobody.
constexpr Vec2 BARE_FLOOR{375.0f, 330.0f};

// Answers 0 while no skill runs, so that callers can compare it with a skill's id at any time
// without a null check.
uint32_t runningSkill(const CChar& chr) {
    return chr.battle().current() ? chr.battle().current()->id() : 0;
}

// The set stores only the item's uid, so the item has to be created in the item box first. The set
// is updated next, and the hero last, as he takes his equipment from the sets.
void giveToSet(int set, e_EquipPart part, uint32_t item) {
    COwnData& own = *COwnData::Instance();
    own.getEquipItemBox(set)->ArrayEquipItemUID()[static_cast<size_t>(part)] = own.itembox().create(item, 0)->uid();
    own.getEquipItemBox(set)->update();
    Driver::hero().updateEquip();
}

// A group with a single entry, so that callers can take the one monster it brings with
// monsters().at(0).
t_NpcPops oneAtTheFixedPlace(uint32_t kind, uint16_t level, uint32_t drop = 0) {
    t_NpcPops group;
    t_NpcPop& entry = group.m_aPop.emplace_back();
    entry.m_mId = kind;
    entry.m_mDrop = drop;
    entry.m_level = level;
    entry.m_repop = 1;
    return group;
}

// Taps again as soon as a blow has landed and its picture is taken, while the skill still runs;
// this is what leads from skill 0 to 10 and on to 20. A hero who had come to rest in between would
// begin with the first again.
void chainOfThree(Driver& game, CNpc& monster) {
    CPlayer& hero = Driver::hero();
    for (const MulId skill : {MulId(0, 3, 0), MulId(0, 3, 10), MulId(0, 3, 20)}) {
        const float before = monster.hp();
        game.tap(monster);
        game.runUntil([&] { return monster.hp() < before; }, Driver::SECOND);
        EXPECT_EQ(runningSkill(hero), skill);
        EXPECT_GT(CPopDisp::Instance()->popObjectCount(), 0u);
        // The hit stop shows as an animation speed of exactly 0, and has to set in within five
        // frames of the hit.
        EXPECT_TRUE(game.reaches([&] { return hero.shape()->getAnimationState(0u)->speed == 0.0f; }, 5))
            << "no hit stop in " << skill.ToString();
        game.screenshot(fmt::format("fight-chain-{}", skill.Lower()));
    }
    game.step(Driver::SECOND / 2);
    EXPECT_TRUE(monster.isDown());
    game.screenshot("fight-knock-down");
}

/// Raises the shield that many frames into the fighter's next chop, and answers the damage that the chop does.
float guardAgainstChop(Driver& game, const CNpc& fighter, int frames, const std::string& picture) {
    constexpr MulId CHOP{1, 2, 0};
    CPlayer& hero = Driver::hero();
    // First waits until no chop is running, then for one to begin. Without the first wait a chop
    // already under way would be taken, and the frames would be counted from somewhere in its
    // middle.
    game.runUntil([&] { return runningSkill(fighter) != CHOP && !hero.battle().isActive() && !hero.isNoOperation(); });
    game.runUntil([&] { return runningSkill(fighter) == CHOP; });
    const float before = hero.hp();
    game.step(frames);
    game.press(BARE_FLOOR);
    // Brings the total to 46 frames after the start of the chop, whenever the shield went up:
    // raised at 0 it is held for 46 frames, raised at 34 for 12. So frames must not exceed 46.
    game.step(46 - frames);
    game.screenshot(picture);
    game.release();
    return before - hero.hp();
}

TEST_F(Play, Fight) {
    constexpr MulId COINS_FOR_SURE{0, 1, 4};
    Arena arena(*this, {{-1, 2}, {0, 2}, {1, 2}});
    CPlayer& hero = Driver::hero();
    giveToSet(0, e_EquipPart::Shield, FIRST_SHIELD);
    const auto save = arena.spawn({oneAtTheFixedPlace(Arena::FIGHTER, 3, COINS_FOR_SURE)});
    const Ref<CNpc> fighter = Arena::monsters().at(0);

    // The way to the hero leads round the wall.
    float widest = 0.0f;
    runUntil([&] {
        widest = std::max(widest, std::abs(fighter->position().x - Arena::MIDDLE.x));
        return fighter->position().z < Arena::MIDDLE.z + 3.0f;
    });
    EXPECT_GT(widest, 3.0f);
    tap<CWinMain>(CWinMain::BUTTON_Lock);
    step(SECOND / 2);
    EXPECT_EQ(hero.targetUID(), fighter->uid());
    screenshot("fight-chase");

    // Raised with the start of the chop, the shield only blocks: some damage gets through, but
    // less than the full damage of the blow. Raised 34 frames in, it parries, and nothing gets
    // through.
    const float blocked = guardAgainstChop(*this, *fighter, 0, "fight-block");
    EXPECT_GT(blocked, 0.0f);
    EXPECT_EQ(hero.lastDamage().uFlag & e_DamageFlag::KindMask, static_cast<int>(e_DamageKind::Block));
    EXPECT_LT(blocked, hero.lastDamage().fDamage);
    EXPECT_EQ(guardAgainstChop(*this, *fighter, 34, "fight-parry"), 0.0f);
    EXPECT_EQ(runningSkill(hero), SkillConst::Parry);

    // A fresh opponent, so that the chain meets full gauges.
    CNpc& sparring = arena.dummy(Arena::FIGHTER, {-8.0f, 0.0f, -8.0f}, 1);
    runUntil([&] { return !hero.battle().isActive(); });
    // The lock is still on the first fighter, and the hero is to turn to the sparring partner, who
    // stands 1.8 units in front of him.
    hero.clearTarget();
    Arena::place(hero, {-8.0f, 0.0f, -9.8f});
    // Keeps the first fighter out of the way during the chain. Two of the five seconds pass in the
    // next step already, so the three blows have to fit into the rest.
    fighter->setStun(5.0f);
    step(2 * SECOND);
    chainOfThree(*this, sparring);
    sparring.terminate();

    Arena::place(hero, Vec3(0.0f));
    const int money = COwnData::Instance()->money();
    Fighter(*this).attackUntil(fighter, [&] { return fighter->isDead(); });
    const size_t pickups = CPopDisp::Instance()->dropObjects().size();
    // Strikes the dead fighter once more. Were death handled again, the pickups would grow in
    // number and the saved kills would become 2.
    Arena::hurt(*fighter, 1.0f);
    EXPECT_EQ(CPopDisp::Instance()->dropObjects().size(), pickups) << "a corpse drops nothing more";
    EXPECT_EQ(save->m_aPopSaveData[0].m_aNpcKilledNum[0], 1);
    step(SECOND / 2);
    screenshot("fight-drops");
    // Waits for two things that come in no fixed order: the body's removal, which empties the Ref,
    // and the hero's picking up of the coins.
    runUntil([&] { return !fighter && COwnData::Instance()->money() > money; });
    EXPECT_TRUE(CMap::Instance()->getArea()->isWipeout());
}

/// A blow from the front that makes the hero hold still, as a monster's does; answers the damage that it does.
float strikeTheHero() {
    CPlayer& hero = Driver::hero();
    // The blow is made up here and has no attacker, so its strength is the same at every call and
    // no monster is needed to deliver it.
    t_SkillHitData blow;
    blow.m_eDamageType = e_DamageType::Normal;
    blow.m_fAtkF = 100.0f;
    blow.m_fDmgHdMag = 100.0f;
    const float before = hero.hp();
    hero.damaged(nullptr, 0, blow, hero.position(), hero.position() + engine::VEC3_FORWARD);
    return before - hero.hp();
}

TEST_F(Play, TheHeroGuardsWithTheShieldThatTheMenuLeavesHim) {
    using Item = std::shared_ptr<CItemDataOne>;
    // The hero wears the first set, with a shield, when the menu opens on the sets.
    const auto giveBothToTheNext = [&](const Item& sword, const Item& shield) {
        openStatusOfSet(*this, 1);
        wearOnPart(*this, CWinStatus::ICON_Weapon, sword);
        wearOnPart(*this, CWinStatus::ICON_Shield, shield);
        tap<CWinStatus>(CWinStatus::BUTTON_Close);
        leaveMenu(*this);
    };
    // Both ways are called with the same arguments; this one has no use for the items.
    const auto takeOffTheShieldAndBeStruck = [&](const Item&, const Item&) {
        openStatusOfSet(*this, 0);
        tap<CWinStatus>(CWinStatus::ICON_Shield);
        // Choosing no item in place of the shield is what takes it off.
        tapItem(*this, window<CWinChangeEquip>(), nullptr);
        awaitFades(*this);
        tap<CWinStatus>(CWinStatus::BUTTON_Close);
        awaitFades(*this);
        tap<CWinMenu>(CWinMenu::BUTTON_Back);
        // Leaving the menu starts the change of equipment as a skill of the hero's. Two frames
        // later it must still be running, or the blow would cut nothing short.
        step(2);
        ASSERT_TRUE(hero().battle().isActive()) << "the change of equipment";
        strikeTheHero();
    };
    const std::pair<const char*, std::function<void(const Item&, const Item&)>> ways[] = {
        {"another set made to wear the same", giveBothToTheNext},
        {"the shield taken off, and the change cut short by a blow", takeOffTheShieldAndBeStruck},
    };
    for (const auto& [way, useTheMenu] : ways) {
        SCOPED_TRACE(way);
        // Each way begins with a new start, so that the sets changed by the first do not reach the
        // second.
        restart();
        Arena arena(*this);
        CPlayer& hero = Driver::hero();
        COwnData& own = *COwnData::Instance();
        const Item sword = own.equipitembox().get(e_EquipPart::Weapon);
        const Item shield = own.itembox().create(FIRST_SHIELD, 0);
        equip(*this, shield);
        // Putting on the shield keeps the hero busy too; the menu is opened only when that is
        // over.
        runUntil([&] { return !hero.battle().isActive(); });
        openMenuAt(*this, CWinMenu::RADIO_EquipSet);
        useTheMenu(sword, shield);
        runUntil([&] { return !hero.battle().isActive() && !hero.isNoOperation(); });

        const CEquipItemBox& worn = own.equipitembox();
        // Compares addresses: the hero must use the very status of the set he wears now, not one
        // kept from before the menu.
        EXPECT_EQ(hero.playerstatus(), &worn.status());
        EXPECT_EQ(hero.haveShield(), worn.get(e_EquipPart::Shield) != nullptr);
        press(BARE_FLOOR);
        step(SECOND / 2);
        const float damage = strikeTheHero();
        release();
        const bool isBlocked =
            (hero.lastDamage().uFlag & e_DamageFlag::KindMask) == static_cast<int>(e_DamageKind::Block);
        // Does not lay down whether a shield is left after either way. It demands that the guard
        // agrees with the set: a block with a shield, and a plain hit without one.
        EXPECT_EQ(isBlocked, worn.get(e_EquipPart::Shield) != nullptr);
        EXPECT_GT(damage, 0.0f) << "a guard without a shield's value takes no damage at all";
    }
}

// The menu stops the whole field: with the hero poisoned, burning hoppers at him and an archer's and a caster's shots
// on their way, his life stays as it was for as long as he looks at the map, and falls again once he is back.
TEST_F(Play, NothingHurtsTheHeroUnderTheMenu) {
    constexpr MulId EMBER_HOPPER{4, 1, 10};
    constexpr MulId POISON{0, 3, 1};
    Arena arena(*this);
    CPlayer& hero = Driver::hero();
    for (const float side : {-1.5f, 1.5f}) arena.monster(EMBER_HOPPER, {side, 0.0f, 2.0f}, 3);
    arena.monster(Arena::ARCHER, {0.0f, 0.0f, 7.0f}, 3);
    arena.monster(Arena::CASTER, {-5.0f, 0.0f, 6.0f}, 3);
    const auto& missiles = CBattleSkillMissileMgr::Instance()->missiles();
    // Attacked means both a shot in the air and a monster in the middle of a skill, so that the
    // menu opens on a field with something to stop.
    const auto isAttacked = [&] {
        return !missiles.empty() &&
               std::ranges::any_of(Arena::monsters(), [](const CNpc* monster) { return monster->battle().isActive(); });
    };
    for (int look = 0; look < 3; ++look) {
        SCOPED_TRACE(fmt::format("look {}", look));
        // Full life and a new dose of poison for every look, so that there is something to lose
        // once the menu closes.
        hero.setHp(hero.maxhp());
        hero.abnormalstatebuffer().add(POISON, 0.0f);
        runUntil(isAttacked, 10 * SECOND);
        // Opens the menu 0, 7 and 14 frames after the attack is seen, to catch the field at
        // different moments of it.
        step(look * 7);
        openMenuAt(*this, CWinMenu::RADIO_Map);
        // Read only when the menu is open, since harm done until then is allowed.
        const float life = hero.hp();
        std::vector<Vec3> shots;
        for (const auto& missile : missiles) shots.push_back(missile->position());
        step(5 * SECOND);
        if (look == 0) screenshot("menu-map-under-attack");
        EXPECT_EQ(hero.hp(), life);
        // Must hold before the loop, which uses one index for both lists.
        ASSERT_EQ(missiles.size(), shots.size());
        for (size_t i = 0; i < shots.size(); ++i) EXPECT_EQ(missiles[i]->position(), shots[i]);
        leaveMenu(*this);
        // The counterpart to the checks above: had nothing been about to hurt him, an unchanged
        // life under the menu would mean nothing.
        EXPECT_TRUE(reaches([&] { return hero.hp() < life; }, 5 * SECOND)) << "nothing was hurting him";
    }
}

TEST_F(Play, AClearedMeadowStaysCleared) {
    constexpr MulId VILLAGE{250, 5, 3};
    constexpr MulId MEADOW{250, 6, 3};
    // Runs east with 1 and west with -1 until the map has the block's id, then waits for loading
    // and the change of area to end. A failed ASSERT leaves only this lambda.
    const auto runAlongTheRoadTo = [this](MulId block, float east) {
        ASSERT_TRUE(runAlong({east, 0.0f, 0.0f}, 20 * SECOND, [&] { return CMap::Instance()->id() == block; }));
        runUntil([] { return !CMap::Instance()->isLoading() && !CMap::Instance()->isChangeArea(); });
        step(SECOND / 2);
    };
    newGame();
    runAlongTheRoadTo(MEADOW, 1.0f);
    // The place on the road by which the hero came in. He is put back there before he leaves, so
    // that running west leads him to the village wherever the fight has taken him.
    const Vec3 arrival = Driver::hero().position();
    ASSERT_FALSE(Arena::monsters().empty());
    screenshot("fight-meadow");
    const auto leaveAndReturn = [&] {
        teleport(arrival);
        runAlongTheRoadTo(VILLAGE, -1.0f);
        runAlongTheRoadTo(MEADOW, 1.0f);
    };

    // On a second visit the monsters are there before the hero.
    leaveAndReturn();
    ASSERT_FALSE(Arena::monsters().empty());
    EXPECT_EQ(Driver::hero().targetUID(), 0u) << "only a boss is locked on unasked";

    Fighter(*this).clearArea();
    // Emptiness right after the fight would prove little; the area is left and entered again,
    // which on the earlier visit brought the monsters back.
    leaveAndReturn();
    EXPECT_TRUE(Arena::monsters().empty());
    EXPECT_TRUE(CMap::Instance()->getArea()->isWipeout());
}

// A closed chest is the hero's to open: a monster passes through it, whichever way it goes, and leaves it shut.
TEST_F(Play, AClosedChestLetsAMonsterThroughAndStaysShut) {
    constexpr MulId MEADOW{250, 6, 3};
    newGame();
    warpInWorld(blockCell(MEADOW, 13, 13));
    strikeMonsters();
    // The chest by the pond, closed, and a Dewdrop beside it.
    const Vec3 chest = blockCell(MEADOW, 13, 11);
    CTreasure& treasure = *chestAt(chest);
    CNpc& dewdrop = Arena::dummyAt(*this, Arena::HOPPER, chest + Vec3(0.0f, 0.0f, 2.2f));
    // Both numbers are distances north of the chest's middle, before and after a step. In all
    // three cases the step is 0.25 long: from 1.6 to 1.35 is -0.25, from 0.5 to 0.75 is +0.25.
    struct Case {
        const char* way;
        float from, to;
    };
    for (const auto& [way, from, to] : {Case{"in", 1.6f, 1.35f}, {"further in", 0.5f, 0.25f}, {"out", 0.5f, 0.75f}}) {
        dewdrop.setPositionOld(chest + Vec3(0.0f, 0.0f, from));
        dewdrop.setPosition(chest + Vec3(0.0f, 0.0f, to));
        // Cleared for every case, or the result of the case before could pass for this one's.
        dewdrop.setEnterResult(e_EnterResult::None);
        static_cast<ICollideObject&>(treasure).enter(dewdrop, {0.0f, 0.0f, to - from});
        EXPECT_EQ(dewdrop.enterResult(), e_EnterResult::Through) << way;
    }
    // Gives an opening that was set off by the monster time to show.
    step(SECOND);
    EXPECT_TRUE(treasure.isLocked());
    EXPECT_FALSE(treasure.isOpening());
}

// Fills the four slots that Weapons uses by number: the second equipment set with a greatsword,
// the bow, the bombs and the potions. The treasure flags come before the calculation of the
// levels, and the window is refreshed last, when all slots are set.
void fillShortcutBar() {
    using enum e_TreasureId;
    COwnData& own = *COwnData::Instance();
    for (const auto treasure : {Bow0, Bomb0, BombBag0, Potion0, Bottle0}) own.setFlag(static_cast<int>(treasure));
    own.calcTreasureLevel(true);
    giveToSet(1, e_EquipPart::Weapon, FIRST_GREATSWORD);
    own.setShortCutInfo(t_ShortCutInfo(1), 0);
    own.setShortCutInfo(t_ShortCutInfo(e_Treasure::Bow), 1);
    own.setShortCutInfo(t_ShortCutInfo(e_Treasure::BombLevel), 2);
    own.setShortCutInfo(t_ShortCutInfo(e_Treasure::PotionLevel), 3);
    findWindow<CWinShortCut>()->refresh();
}

void chargeAttacks(Driver& game, CNpc& dummy) {
    CPlayer& hero = Driver::hero();
    // Returns with the finger still down and the charge at the wanted level; the caller has to
    // release it to strike. Both are put back 2.4 units apart first, because the blow before may
    // have moved them.
    const auto chargeTo = [&](e_ChargeType level) {
        game.runUntil([&] { return !hero.battle().isActive() && !dummy.battle().isActive(); });
        Arena::place(hero, Vec3(0.0f));
        Arena::place(dummy, {0.0f, 0.0f, 2.4f});
        game.press(BARE_FLOOR);
        game.runUntil([&] { return hero.operation().chargeType() == level; });
    };
    float weaker = 0.0f;
    for (const auto& [level, skill] : {std::pair(e_ChargeType::ChargeAtkS, SkillConst::ChargeAtk0),
                                       std::pair(e_ChargeType::ChargeAtkM, SkillConst::ChargeAtk1),
                                       std::pair(e_ChargeType::ChargeAtkL, SkillConst::ChargeAtk2)}) {
        chargeTo(level);
        const float before = dummy.hp();
        game.release();
        game.runUntil([&] { return dummy.hp() < before; }, Driver::SECOND);
        EXPECT_EQ(runningSkill(hero), skill);
        const bool wasCritical = (dummy.lastDamage().uFlag & e_DamageFlag::Critical) != 0;
        // Each level must do more damage than the one before; exchange hands back the old value
        // while it stores the new. A critical hit is stored as 0, since the next level need not
        // beat it. With 50, then a critical 150, then 120, the comparisons are 50 > 0, 150 > 50
        // and 120 > 0.
        EXPECT_GT(before - dummy.hp(), std::exchange(weaker, wasCritical ? 0.0f : before - dummy.hp()));
        game.step(4);
        game.screenshot(fmt::format("weapons-charge-{}", MulId(skill).Lower()));
    }

    // With nobody near, a flick aims the charge.
    chargeTo(e_ChargeType::ChargeAtkS);
    Arena::place(dummy, {-12.0f, 0.0f, -12.0f});
    // Moves the held finger to the right by 200, so the blow has to go east, a quarter turn from
    // north.
    game.moveTo(BARE_FLOOR + Vec2(200.0f, 0.0f));
    game.step(2);
    game.release();
    game.step(2);
    EXPECT_EQ(runningSkill(hero), SkillConst::ChargeAtk0);
    EXPECT_NEAR(hero.angle(), Angle::halfPI, 500);
}

TEST_F(Play, Weapons) {
    Arena arena(*this);
    CPlayer& hero = Driver::hero();
    COwnData& own = *COwnData::Instance();
    fillShortcutBar();
    // Waits until the hero is free to act before the tap, and demands that the slot's action
    // begins within five frames.
    const auto useSlot = [&](uint32_t slot) {
        runUntil([&] { return !hero.battle().isActive() && !hero.isNoOperation(); });
        tap<CWinShortCut>(slot);
        runUntil([&] { return hero.battle().isActive(); }, 5);
    };

    // Well below full life, so that the potion has room to heal: 80 becomes 280. The change of
    // weapon before it must leave the 80 as they are.
    hero.setHp(80.0f);
    const t_CharShape before = hero.shape()->shape();
    useSlot(CWinShortCut::RENDERICON_ShortCut0);
    step(SECOND);
    EXPECT_NE(hero.shape()->shape().m_aAccesory, before.m_aAccesory);
    EXPECT_EQ(hero.status()->weaponType(), e_WeaponType::TwoHandedSword);
    EXPECT_EQ(hero.hp(), 80.0f);

    const int potions = own.potion();
    useSlot(CWinShortCut::RENDERICON_ShortCut3);
    step(SECOND);
    EXPECT_EQ(hero.hp(), 280.0f);
    EXPECT_EQ(own.potion(), potions - 1);

    chargeAttacks(*this, arena.dummy(Arena::FIGHTER, {0.0f, 0.0f, 2.4f}, 10));

    // An arrow from the front meets the beetle's plate first, and strikes the beetle in one frame only.
    CNpc& beetle = arena.dummy(Arena::BEETLE, {0.0f, 0.0f, 6.0f}, 3);
    runUntil([&] { return !hero.battle().isActive(); });
    Arena::place(hero, Vec3(0.0f));
    const float plate = beetle.status()->getPartHP(1);
    useSlot(CWinShortCut::RENDERICON_ShortCut1);
    runUntil([&] { return beetle.hp() < beetle.maxhp(); }, SECOND);
    screenshot("weapons-arrow");
    const float afterArrow = beetle.hp();
    EXPECT_LT(beetle.status()->getPartHP(1), plate);
    step(SECOND);
    // An arrow that struck again in later frames of its flight would have lowered the life further
    // within this second.
    EXPECT_EQ(beetle.hp(), afterArrow);

    Arena::place(beetle, {0.0f, 0.0f, 3.6f}, Angle::PI);
    const int bombs = own.bomb();
    useSlot(CWinShortCut::RENDERICON_ShortCut2);
    step(SECOND);
    screenshot("weapons-bomb");
    // A second after its use the bomb must not have gone off yet; the damage comes with the blast
    // that breaks part 1.
    EXPECT_EQ(beetle.hp(), afterArrow);
    runUntil([&] { return beetle.isBroken(1); }, 2 * SECOND);
    step(6);
    screenshot("weapons-blast");
    EXPECT_EQ(own.bomb(), bombs - 1);
    EXPECT_EQ(hero.hp(), 280.0f);
}

void eyesOrbitAndRush(Driver& game, const CNpc& boss) {
    CPlayer& hero = Driver::hero();
    game.runUntil([] { return Arena::monsters(Arena::EYE).size() == 3; });
    const Ref<CNpcEvilEye> eye = dynamic_cast<CNpcEvilEye*>(Arena::monsters(Arena::EYE).front());
    // Measured from the boss, so that a movement of the boss itself does not count as one of the
    // eye.
    const Vec3 began = eye->position() - boss.position();
    game.step(Driver::SECOND / 2);
    game.screenshot("boss-eyes");
    const Vec3 now = eye->position() - boss.position();
    // An orbit keeps its distance from the point one unit above the boss, while the direction,
    // seen from above, turns by more than 45 degrees in half a second.
    EXPECT_NEAR(distance(now, engine::VEC3_UP), distance(began, engine::VEC3_UP), 0.1f);
    EXPECT_GT(engine::angleBetween(engine::flattened(began), engine::flattened(now)), 45.0f);

    game.runUntil([&] { return eye->isTackle(); });
    game.runUntil([&] { return distance(eye->position(), hero.position()) < 1.5f; }, 2 * Driver::SECOND);
    // The rush must also end the eye: its Ref turns empty when it is gone.
    game.runUntil([&] { return !eye; }, 4 * Driver::SECOND);
}

void homingMissileFreezesWithTheArea(Driver& game) {
    const auto& missiles = CBattleSkillMissileMgr::Instance()->missiles();
    game.runUntil([&] { return !missiles.empty(); });
    // A handle of its own, so that the orb can still be asked for its place whatever happens to
    // the list.
    const auto orb = missiles.front();
    game.step(10);
    game.screenshot("boss-orb");
    const Vec3 frozenAt = orb->position();
    CMap::Instance()->getArea()->setBlock(true, Driver::theTest(), "the test");
    game.step(Driver::SECOND);
    // Compared exactly, as a blocked area must not let the orb creep at all during the second. The
    // block is then lifted with the same holder and name that set it.
    EXPECT_EQ(orb->position(), frozenAt);
    CMap::Instance()->getArea()->setBlock(false, Driver::theTest(), "the test");
    game.runUntil([&] { return distance(orb->position(), Driver::hero().position() + engine::VEC3_UP) < 1.0f; },
                  4 * Driver::SECOND);
}

TEST_F(Play, Boss) {
    Arena arena(*this);
    CPlayer& hero = Driver::hero();
    arena.spawn({oneAtTheFixedPlace(Arena::BOSS, 1)});
    const Ref<CNpc> boss = Arena::monsters().at(0);
    EXPECT_EQ(hero.targetUID(), boss->uid());
    hero.setInvincible(20.0f);
    eyesOrbitAndRush(*this, *boss);

    runUntil([&] { return !boss->battle().isActive(); });
    boss->change(e_AIMode::Sleep);
    // Cleared after the boss has gone to sleep, so that the next missile to appear is the one from
    // the skill ordered below.
    CBattleSkillMissileMgr::Instance()->clear();
    Arena::place(*boss, {0.0f, 0.0f, 7.0f});
    boss->useSkill(MulId(1, 9, 1), hero.uid(), Angle::PI);
    homingMissileFreezesWithTheArea(*this);
    // Asks again in every step until the change of mode is accepted, which it answers with 0.
    runUntil([&] { return boss->change(e_AIMode::Stand) == 0; });

    Fighter(*this).attackUntil(boss, [&] { return boss->isBroken(1); });
    step(10);
    screenshot("boss-broken");
    EXPECT_TRUE(boss->hitbounds().at(1)->colliders().empty()) << "the lamp can no longer be struck";

    hero.setInvincible(60.0f);
    // Waits for three new eyes, so that the boss falls with its helpers around. The check after
    // its death then shows that they go with it.
    runUntil([] { return Arena::monsters(Arena::EYE).size() == 3; }, 40 * SECOND);
    // Leaves a single hit point, as this part is about the defeat and not about the length of the
    // fight.
    boss->setHp(1.0f);
    Fighter(*this).attackUntil(boss, [&] { return boss->isDead(); });
    step();
    EXPECT_TRUE(Arena::monsters().empty());
    step(SECOND);
    screenshot("boss-defeat");
    runUntil([] { return CCharMgr::Instance()->count(e_ObjectType::Npc) == 0; }, 4 * SECOND);
    EXPECT_TRUE(CMap::Instance()->getArea()->isWipeout());
}

TEST_F(Play, EveryMonsterAttacksAndCanBeBeaten) {
    Arena arena(*this);
    CPlayer& hero = Driver::hero();
    for (const MulId kind : {Arena::HOPPER, MulId(4, 1, 10), Arena::FIGHTER, Arena::ARCHER, Arena::FLYER, Arena::GLIDER,
                             Arena::CASTER, Arena::BEETLE, Arena::GUARDIAN}) {
        SCOPED_TRACE(kind.ToString());
        runUntil([&] { return !hero.battle().isActive() && !hero.isNoMove(); });
        Arena::place(hero, {-3.0f, 0.0f, 2.5f});  // to one side, so that he hides nobody in the picture
        // Shots and lasting states left by the kind before could still hurt the hero. They are
        // cleared before his life is filled up, so that a loss seen afterwards is this monster's
        // work.
        CBattleSkillMissileMgr::Instance()->clear();
        hero.abnormalstatebuffer().clear();
        step(SECOND);
        hero.setHp(hero.maxhp());
        arena.spawn({oneAtTheFixedPlace(kind, 0)});
        const Ref<CNpc> monster = Arena::monsters().at(0);
        EXPECT_TRUE(reaches([&] { return hero.hp() < hero.maxhp(); }, 30 * SECOND));
        screenshot("monster-" + kind.ToString());
        Fighter(*this).attackUntil(monster, [&] { return monster->isDead(); });
        // The body must be gone before the next kind is spawned, or monsters().at(0) could still
        // be the old one.
        runUntil([&] { return !monster; }, 5 * SECOND);
    }
}

}  // namespace
}  // namespace brisel::test
