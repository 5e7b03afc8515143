/*
 * Plays out the life of monsters in the running game: how spawn groups wake, respawn and are
 * saved, how monsters choose their mode and skills, and how they die and fade away. Most tests put
 * characters into the arena, hurt or place them directly, run a number of frames and look at the
 * living monsters, the save data or the log. Expectations without a step before them demand that
 * the effect has set in within the call itself.
 */
#include "characters/model/char_shape.h"
#include "characters/monster/npc_status_src_mgr.h"
#include "characters/task/char_mgr.h"
#include "combat/fight_fixture.h"
#include "core/save/floor_save_data.h"
#include "map/area/area.h"
#include "map/map.h"

namespace brisel::test {
namespace {

// Describes a group with a single entry. A `number` of 0 with a `repop` above 0 still gives a
// monster, as the beetle and the eye below show.
t_NpcPops groupOf(uint32_t kind, uint8_t number, e_PopCondition condition = e_PopCondition::Always,
                  std::vector<uint32_t> params = {}, uint8_t repop = 0) {
    t_NpcPops group;
    group.m_eCondition = condition;
    group.m_params = std::move(params);
    t_NpcPop& entry = group.m_aPop.emplace_back();
    entry.m_mId = kind;
    entry.m_num = number;
    entry.m_repop = repop;
    return group;
}

// Strikes the first monster listed, so two calls are meant to kill two; at(0) throws if none of
// the kind is left.
void killOne(uint32_t kind) {
    Arena::hurt(*Arena::monsters(kind).at(0), 1e6f);
}

TEST_F(Fight, SpawnGroupsWakeOnTheirConditions) {
    using enum e_PopCondition;
    hero().setInvincible(1000.0f);
    const auto kill = [] { killOne(Arena::HOPPER); };
    const auto wait = [this] { step(SECOND); };
    // Makes an event that brings the first hopper down to a given share of its full hit points,
    // whatever it has lost before.
    const auto leave = [](float share) {
        return [share] {
            CNpc& hopper = *Arena::monsters(Arena::HOPPER).at(0);
            Arena::hurt(hopper, hopper.hp() - hopper.maxhp() * share);
        };
    };
    // A fighter waits behind two hoppers. Only the last of the events must wake it.
    const struct {
        // Damaged compares whole per cent: at a limit of 50, a share of 51.5% does not wake the
        // group, but 50.5% counts as 50 and does. A limit of 0 asks for a death, so 10% is not
        // enough.
        e_PopCondition condition;
        std::vector<uint32_t> params;
        std::vector<std::function<void()>> events;
    } cases[] = {
        {Time, {2}, {wait, wait}},
        {WipeOut, {}, {kill, wait, kill}},
        {Damaged, {Arena::HOPPER, 50}, {leave(0.515f), leave(0.505f)}},
        {Damaged, {Arena::HOPPER, 0}, {leave(0.1f), kill}},
        {Killed, {Arena::HOPPER}, {leave(0.1f), kill}},
        {Killed, {Arena::HOPPER, 2}, {kill, kill}},
    };
    for (const auto& c : cases) {
        arena.spawn({groupOf(Arena::HOPPER, 2), groupOf(Arena::FIGHTER, 1, c.condition, c.params)});
        for (const auto& event : c.events) {
            // Looked at before each event, so a group that wakes one event too soon is caught.
            EXPECT_TRUE(Arena::monsters(Arena::FIGHTER).empty()) << "case " << &c - cases << " woke early";
            event();
            // Gives the group a few frames to notice what happened and to set its fighter down.
            step(4);
        }
        EXPECT_EQ(Arena::monsters(Arena::FIGHTER).size(), 1u) << "case " << &c - cases;
    }
}

TEST_F(Fight, AGroupMayWipeAwayTheMonsterWhoseWoundWokeIt) {
    // Damaged together with the bit for auto-destruct, which takes the earlier group away when
    // this one wakes.
    const auto damagedAndDestruct = static_cast<e_PopCondition>(0x83);
    const auto save =
        arena.spawn({groupOf(Arena::HOPPER, 3), groupOf(Arena::FIGHTER, 1, damagedAndDestruct, {Arena::HOPPER, 99})});
    // The fighters' group wakes inside this call, while the blow is still being dealt, and removes
    // the very hopper that is struck along with the other two.
    Arena::hurt(*Arena::monsters().at(0), 10.0f);
    EXPECT_TRUE(Arena::monsters(Arena::HOPPER).empty());
    EXPECT_EQ(save->m_aPopSaveData[0].m_state, e_PopState::Destruct);
    // The hoppers are no longer among the living, but their bodies count until they have faded;
    // then the fighter is left alone.
    runUntil([] { return CCharMgr::Instance()->count(e_ObjectType::Npc) == 1; }, 3 * SECOND);
}

TEST_F(Fight, AGroupFoughtDownStaysSoWhileTheOneBeforeItRespawns) {
    hero().setInvincible(1000.0f);
    const auto save = arena.spawn({groupOf(Arena::HOPPER, 1, e_PopCondition::Always, {}, 2),
                                   groupOf(Arena::FIGHTER, 1, e_PopCondition::WipeOut)});
    killOne(Arena::HOPPER);
    step(4);
    ASSERT_EQ(Arena::monsters(Arena::FIGHTER).size(), 1u);
    killOne(Arena::FIGHTER);
    // The hopper's group still has its respawn ahead, and that must not set the group behind it
    // going again.
    step(SECOND / 2);
    EXPECT_EQ(save->m_aPopSaveData[1].m_state, e_PopState::Destruct);
}

TEST_F(Fight, SlotsRememberKillsRespawnOneByOneAndKeepFixedPlaces) {
    hero().setInvincible(1000.0f);
    const std::vector groups{groupOf(Arena::FIGHTER, 3), groupOf(Arena::HOPPER, 2, e_PopCondition::Always, {}, 2),
                             groupOf(Arena::BEETLE, 0, e_PopCondition::Always, {}, 1)};
    const auto save = arena.spawn(groups);
    EXPECT_NEAR(distance(Arena::monsters(Arena::BEETLE).at(0)->position(), Arena::MIDDLE + Vec3(0, 0, 6)), 0.0f, 0.1f);

    // The second blow on the same corpse counts for nothing.
    CNpc& fighter = *Arena::monsters(Arena::FIGHTER).at(0);
    Arena::hurt(fighter, 1e6f);
    Arena::hurt(fighter, 1e6f);
    killOne(Arena::HOPPER);
    killOne(Arena::HOPPER);
    // One hopper comes back every two seconds: none after 1 second, one after 3, two after 5, and
    // still two after 7 because the group is full.
    for (const size_t hoppers : {0u, 1u, 2u, 2u}) {
        step(SECOND);
        EXPECT_EQ(Arena::monsters(Arena::HOPPER).size(), hoppers);
        step(SECOND);
    }
    // Built anew from the save, the group of three leaves out the fighter that was killed, and the
    // double blow must not have cost a second one.
    arena.spawn(groups, save);
    EXPECT_EQ(Arena::monsters(Arena::FIGHTER).size(), 2u);
}

TEST_F(Fight, MonstersComeOutOfTheHerosSightAndStandThere) {
    // Made in the middle of the hall, where the hero may stand, and set down elsewhere: they look about from there.
    for (const Vec3 hero : {Vec3(0.0f), Vec3(-12.0f, 0.0f, -12.0f)}) {
        Arena::place(this->hero(), hero);
        arena.spawn({groupOf(Arena::HOPPER, 6), groupOf(Arena::ARCHER, 2)});
        step();
        ASSERT_EQ(Arena::monsters().size(), 8u);
        for (const CNpc* monster : Arena::monsters()) {
            // A monster could notice the hero within its hate range or reach him with its longest
            // skill, so the greater of the two must lie between them.
            const float sight = std::max(monster->hateRange(), monster->rangeMax());
            EXPECT_GT(distance(monster->position(), this->hero().position()), sight) << hero.x;
            EXPECT_NE(monster->aiMode(), e_AIMode::Chase) << hero.x;
        }
        // Clears the arena, or the next round would count more than its own eight monsters.
        Driver::strikeMonsters();
        step(SECOND);
    }
}

TEST_F(Fight, AnEyeFromASlotDiesOnTouchAndClearsItsArea) {
    arena.spawn({groupOf(Arena::EYE, 0, e_PopCondition::Always, {}, 1)});
    // Left to itself for ten seconds, the eye must still be there: it takes the hero's touch to
    // end it.
    step(10 * SECOND);
    ASSERT_EQ(Arena::monsters().size(), 1u);
    // This is 0.3 from (0, 0, 6), the fixed place that the slot test measures.
    Arena::place(hero(), {0.0f, 0.0f, 5.7f});
    runUntil([] { return CMap::Instance()->getArea()->isWipeout(); }, SECOND);
    EXPECT_LT(hero().hp(), hero().maxhp());
}

TEST_F(Fight, SummonsStandFurtherAndFurtherOutAndAnEyeNeedsItsParameters) {
    CNpc& summoner = arena.dummy(Arena::CASTER, {-2.0f, 0.0f, 4.0f});
    // The 3 in the middle is the number of gliders. They stand 2, 4 and 6 from the summoner.
    t_SkillHitData summons = row(e_HitBoundType::Summons, {2, 3, 2});
    summons.m_missileEffectId = Arena::GLIDER;
    use(summoner, skillOf({summons}));
    step();
    const auto gliders = Arena::monsters(Arena::GLIDER);
    ASSERT_EQ(gliders.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(distance(gliders[i]->position(), summoner.position()), 2.0f + 2.0f * static_cast<float>(i), 0.1f);
        EXPECT_EQ(gliders[i]->level(), 2);
    }

    summons.m_missileEffectId = Arena::EYE;
    use(summoner, skillOf({summons}));
    step();
    // Three parameters do for a glider but not for an eye: it is logged and not made, so the
    // summoner and its three gliders remain the only four.
    EXPECT_EQ(log.take("evil eye param num is illegal"), 1u);
    EXPECT_EQ(CCharMgr::Instance()->count(e_ObjectType::Npc), 4);
}

TEST_F(Fight, ABreakWhileStunnedIsPutOff) {
    CNpc& beetle = arena.dummy(Arena::BEETLE, Vec3(0.0f));
    beetle.setStun(0.5f);
    Arena::hurt(beetle, beetle.maxhp() * 0.3f, 1);
    EXPECT_FALSE(beetle.isBroken(1));
    // The stun of half a second is over by then. The damage has been kept, so a blow of a single
    // point is enough to bring on the break.
    step(SECOND);
    Arena::hurt(beetle, 1.0f, 1);
    EXPECT_TRUE(beetle.isBroken(1));
}

TEST_F(Fight, AMonsterThatDiesLyingOrRisingStillFadesAway) {
    // After one second the fighter is meant to be lying and after two to be rising; isDown() holds
    // for both.
    for (const int framesDown : {SECOND, 2 * SECOND}) {
        const Ref<CNpc> fighter = &arena.dummy(Arena::FIGHTER, Vec3(0.0f));
        t_SkillHitData felling;
        felling.m_eDamageType = e_DamageType::Trap;
        felling.m_fDownMag = 1000.0f;
        fighter->damaged(nullptr, 0, felling, fighter->position(), fighter->position());
        step(framesDown);
        ASSERT_TRUE(fighter->isDown());
        // Takes the life without a blow, so no reaction to a hit can help the death along. The Ref
        // turns false once the monster is gone.
        fighter->setHp(-1.0f);
        EXPECT_TRUE(reaches([&] { return !fighter; }, 2 * SECOND));
    }
}

TEST_F(Fight, AGliderThatDiesChoosesNoMoreSkillsAndFadesAway) {
    // Killed at different points of its glides, with the hero well within reach of its lunge.
    for (const int framesAlive : {0, 30, 60, 90, 120}) {
        const Ref<CNpc> glider = &arena.dummy(Arena::GLIDER, Vec3(0.0f));
        step(framesAlive);
        // place() counts from the arena's middle, while position() is in the world, hence the
        // subtraction.
        Arena::place(hero(), glider->position() - Arena::MIDDLE + Vec3(0.0f, 0.0f, -3.0f));
        Arena::hurt(*glider, 1e6f);
        // A glide that was under way may still finish; from here on the corpse must neither move
        // nor start a skill.
        runUntil([&] { return !glider->battle().isActive(); }, 3 * SECOND);
        const Vec3 corpse = glider->position();
        for (int frame = 0; glider && frame < 2 * SECOND; ++frame) {
            ASSERT_FALSE(glider->battle().isActive()) << framesAlive;
            ASSERT_EQ(glider->position(), corpse) << framesAlive;
            step();
        }
        EXPECT_FALSE(glider) << framesAlive;
    }
}

TEST_F(Fight, MonstersThatDieWithoutABlowFadeAwayToo) {
    // A group that wakes with auto-destruct takes a hopper away with its death skill; an eye dies of its own touch.
    const std::function<Ref<CNpc>()> deaths[] = {
        [this] {
            arena.spawn({groupOf(Arena::HOPPER, 1),
                         groupOf(Arena::FIGHTER, 1, static_cast<e_PopCondition>(0x83), {Arena::HOPPER, 99})});
            // Taken before the blow, as a dead hopper would no longer be in the list.
            const Ref<CNpc> hopper = Arena::monsters(Arena::HOPPER).at(0);
            Arena::hurt(*hopper, 10.0f);
            return hopper;
        },
        [this] {
            const Ref<CNpc> eye = &arena.dummy(Arena::EYE, {4.0f, 0.0f, 0.0f});
            // The eye has to be dead when this returns, since the assertion below comes before any
            // step.
            eye->setBreakawayInterval(1.0f);
            return eye;
        },
    };
    for (const auto& die : deaths) {
        const Ref<CNpc> dying = die();
        ASSERT_TRUE(dying && dying->isDead());
        // Stops halfway through the fading, while the body still exists and its material can be
        // examined.
        runUntil([&] { return !dying || dying->shape()->ambientColor().a < 0.5f; }, 3 * SECOND);
        ASSERT_TRUE(dying) << &die - deaths;
        const engine::Material& body = *dying->shape()->root()->component<engine::Renderer>()->material();
        // A body can only be seen to fade if its material has been changed to the transparent
        // shader.
        EXPECT_EQ(body.shader(), CCharMgr::Instance()->shaderAlpha()) << &die - deaths;
        runUntil([&] { return !dying; }, SECOND);
    }
}

TEST_F(Fight, AChaseBeginsWithinTheHateRangeAndEndsAFifthFurtherOut) {
    CNpc& hopper = arena.dummy(Arena::HOPPER, Vec3(0.0f));
    // The hopper faces -z, so a positive gap puts the hero in front of it and a negative one
    // behind. Its range lies at 7.5: it starts a chase at 7.4 but not at 7.6, and gives up beyond
    // 7.5 * 1.2 = 9. At 3.5 it attacks a hero in front but not one behind.
    const struct {
        e_AIMode from;
        float gap;
        e_AIMode to;
    } cases[] = {
        {e_AIMode::Stand, 7.6f, e_AIMode::Stand},  {e_AIMode::Stand, 7.4f, e_AIMode::Chase},
        {e_AIMode::Stand, 3.5f, e_AIMode::Attack}, {e_AIMode::Stand, -3.5f, e_AIMode::Chase},
        {e_AIMode::Chase, 8.9f, e_AIMode::Chase},  {e_AIMode::Chase, 9.1f, e_AIMode::Stand},
    };
    for (const auto& c : cases) {
        Arena::place(hero(), {0.0f, 0.0f, -c.gap});
        hopper.change(c.from);
        EXPECT_EQ(hopper.aiMode(), c.to) << c.gap;
    }

    // With the hero at its back it turns before it attacks.
    Arena::place(hero(), {0.0f, 0.0f, 3.0f});
    runUntil([&] { return hopper.aiMode() == e_AIMode::TurnAndAttack; }, 5);
    runUntil([&] { return hopper.battle().isActive(); }, SECOND);
    // The hero now stands on the side of +z, which is angle 0, so it has turned right round.
    EXPECT_NEAR(Angle::Normalize(hopper.angle()), 0, 100);
}

TEST_F(Fight, AnEntryIsChosenOnlyWhileItsConditionHolds) {
    using enum e_AiSkillCondition;
    // A lone beetle with 100 hit points and a broken plate.
    const struct {
        e_AiSkillCondition condition;
        int param;
        bool holds;
    } cases[] = {
        {HP_Lower, 100, false}, {HP_Lower, 101, true}, {HP_Greater, 100, true}, {HP_Greater, 101, false},
        {Destruct, 1, true},    {Destruct, 0, false},  {Alive, 1, false},       {Alive, 0, true},
        {EnemyNum, 1, true},    {EnemyNum, 0, false},  {ChildNum, 0, true},     {ChildNum, -1, false},
    };
    t_NpcSrcDataHeader file;
    t_NpcSrcDataOne& record = file.m_aData.emplace_back(*CNpcStatusSrcMgr::Instance()->find(Arena::BEETLE));
    auto& entries = record.m_aLandSkill.at(0).m_aUseSkill;
    // One entry is left, with a reach of 100 and a cosine of -1 that admits every bearing, so that
    // its condition alone decides.
    entries.resize(1);
    entries[0].m_rangeMax = 100.0f;
    entries[0].m_cosSweep = -1.0f;
    for (const auto& c : cases) {
        entries[0].m_eCondition = c.condition;
        entries[0].m_conditionParam = c.param;
        CWriteVariable writer;
        // The changed record has to be loaded before the beetle is made, so that the beetle is
        // built from it.
        ASSERT_TRUE(file.write(writer) && CNpcStatusSrcMgr::Instance()->load(writer.copybuffer()));

        CNpc& beetle = arena.dummy(Arena::BEETLE, Vec3(0.0f));
        // Leaves exactly 100 hit points, and as the blow goes to part 1 it breaks the plate as
        // well.
        Arena::hurt(beetle, beetle.hp() - 100.0f, 1);
        step(2 * SECOND);
        // Asks for the choice of a skill directly, after two seconds for the break to pass.
        beetle.aiAttackLateExec();
        EXPECT_EQ(beetle.battle().isActive(), c.holds) << nameOf(c.condition) << ' ' << c.param;
        // The next case needs a lone beetle again, or EnemyNum would count two.
        beetle.terminate();
    }
}

TEST_F(Fight, AMonsterThatGetsNoDeathSkillStopsAttacking) {
    CNpc& summoner = arena.dummy(Arena::CASTER, {0.0f, 0.0f, 6.0f});
    t_SkillHitData summons = row(e_HitBoundType::Summons, {0, 1, 2});
    summons.m_missileEffectId = Arena::FIGHTER;
    use(summoner, skillOf({summons}));
    CNpc& flyer = arena.dummy(Arena::FLYER, Vec3(0.0f));
    use(flyer, skillOf({row(e_HitBoundType::TakeOff, {0, 2, 0, 8, 0})}));
    runOut(flyer);

    for (CNpc* attacker : {&flyer, Arena::monsters(Arena::FIGHTER).at(0)}) {
        // The empty skill keeps the attacker busy for 0.2 seconds with the blow waiting behind it.
        // Death in that time must drop the blow, which would otherwise hit at any distance.
        use(*attacker, skillOf({}, 0.2f));
        use(*attacker, skillOf({blow(e_HitBoundType::Always, {})}));
    }
    Arena::hurt(flyer, 1e6f);
    // The fighter is not struck itself; it dies with its summoner.
    Arena::hurt(summoner, 1e6f);
    step(SECOND);
    EXPECT_EQ(hero().hp(), hero().maxhp());
}

TEST_F(Fight, ASummonFinishesTheBlowItHasBegunWhenItsSummonerDies) {
    CNpc& summoner = arena.dummy(Arena::CASTER, {0.0f, 0.0f, 6.0f});
    t_SkillHitData summons = row(e_HitBoundType::Summons, {0, 1, 2});
    summons.m_missileEffectId = Arena::FIGHTER;
    use(summoner, skillOf({summons}));
    runOut(summoner);
    CNpc& summon = *Arena::monsters(Arena::FIGHTER).at(0);

    t_SkillHitData late = blow(e_HitBoundType::Always, {});
    // Here the blow belongs to the skill that is already running, 0.3 seconds into it, and not to
    // one that waits behind it.
    late.m_timing = 0.3f;
    use(summon, skillOf({late}, 0.5f));
    // The skill must have begun before the summoner dies.
    step();
    Arena::hurt(summoner, 1e6f);
    step();
    EXPECT_TRUE(summon.isDead());
    step(SECOND);
    EXPECT_LT(hero().hp(), hero().maxhp());
    // Then it fades as the dead do.
    step(SECOND);
    EXPECT_TRUE(Arena::monsters(Arena::FIGHTER).empty());
}

TEST_F(Fight, AMonsterInAWallIsSetDownOnTheNextFreeCell) {
    arena.spawn({groupOf(Arena::HOPPER, 2)});
    const auto hoppers = Arena::monsters();
    // The wall fills the cell around (8, 0), as cells are 2 wide. This hopper stands inside it and
    // moves to the neighbouring cell at (8, -2); the other is in a free cell and is just drawn to
    // its middle at (2, 0).
    Arena::place(*hoppers.at(0), {8.3f, 0.0f, 0.4f});
    Arena::place(*hoppers.at(1), {2.3f, 0.0f, 0.4f});
    CMap::Instance()->getArea()->optimizePopCtrl();
    EXPECT_NEAR(distance(hoppers[0]->position(), Arena::MIDDLE + Vec3(8, 0, -2)), 0.0f, 0.01f);
    EXPECT_NEAR(distance(hoppers[1]->position(), Arena::MIDDLE + Vec3(2, 0, 0)), 0.0f, 0.01f);
}

}  // namespace
}  // namespace brisel::test
