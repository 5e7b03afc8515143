// What a chest, an area change, an in-map warp or a scene takes from the hero, it gives back on every way it ends, and
// a warp that leaves the scene keeps what it takes to itself.
#include "core/records/uid.h"
#include "core/system/fade_screen.h"
#include "core/system/main.h"
#include "core/system/main_system.h"
#include "effects/effect_mgr.h"
#include "items/field/pop_disp.h"
#include "items/inventory/item_data_one.h"
#include "mapobjects/chests/treasure_for_drop.h"
#include "mapobjects/object_test.h"
#include "mapobjects/warps/warp_event_pos.h"
#include "resources/sound/sound_ids.h"
#include "screens/hud/win_main.h"
#include "screens/hud/win_short_cut.h"
#include "screens/system/win_resurrection.h"
#include "story/scene/event_scene.h"
#include "story/scene/event_scene_data_mgr.h"
#include "story/scene/scene_chunks.h"
#include "story/scene/scene_data.h"
#include "story/story_data.h"
#include "story/story_mgr.h"
#include "support/item_tables.h"
#include "ui/message_box.h"

namespace brisel::test {
namespace {

/// Plain ground of the area, where monsters appear or where the map keeps them away.
bool isGroundOf(const t_Grid& cell, int area) {
    const bool isGround = cell.m_type == t_Room::GRID_TYPE_FLOOR || cell.m_type == t_Room::GRID_TYPE_CANNOT_POP;
    return isGround && cell.isArea(area);
}

bool areDisplaysHidden() {
    return findWindow<CWinMain>()->hide() || findWindow<CWinShortCut>()->hide();
}

bool isHeroHeld() {
    return Driver::hero().blockInput() && Driver::hero().blockCamera() && CMap::Instance()->getArea()->block();
}

size_t itemCount() {
    return COwnData::Instance()->itembox().dcItemData().size();
}

/// What a monster that falls there leaves for the hero.
void dropChestAt(const Vec3& place) {
    CPopDisp::Instance()->createDropItem(
        CItemDataOne::create(COwnData::Instance()->itembox().dcItemData().front()->isdo(), 2), place);
}

/// A scene in place on that map that does nothing but end.
t_Scene sceneEndingAt(MulId map, float seconds) {
    t_Scene scene;
    scene.m_mId = MulId(99, 0, 0);
    scene.m_map.m_mMapId = map;
    scene.m_map.m_aChunk = {{{}, t_ChunkMapEnd::KIND, seconds, encoded(t_ChunkMapEnd{})}};
    return scene;
}

void load(const t_Scene& scene) {
    CEventSceneDataMgr::Instance()->load(encoded(t_SceneHeader{{}, {scene}}));
}

TEST_F(Objects, AChestThatWalksTheHeroIntoAPassageKeepsHimInHisArea) {
    // Into the room whose southern passage the hero comes in by: the cell in front of a chest dropped just inside it
    // is the passage, since a drop chest opens toward the south first.
    const Vec3 room = roomCell(2, 3, 3);
    Vec3 passage;
    while (hero().area() != 2) {
        passage = nextPassage(room).value();
        cross(passage);
    }
    const Vec3 inside = passage + Dir::delta[Dir::North] * Grid::SIZE;
    ASSERT_TRUE(CMap::Instance()->getGrid(inside).isArea(2));
    walkTo(inside + Dir::delta[Dir::North] * (2.0f * Grid::SIZE));
    const size_t items = itemCount();
    dropChestAt(inside);
    ASSERT_TRUE(chestAt(inside));

    EXPECT_THAT(openChest(inside),
                testing::HasSubstr(COwnData::Instance()->itembox().dcItemData().front()->isdo().name()));
    EXPECT_EQ(hero().area(), 2);
    EXPECT_EQ(itemCount(), items + 1);
    EXPECT_FALSE(hero().blockInput() || CMap::Instance()->getArea()->block() || areDisplaysHidden());
}

TEST_F(Play, AChestThatWalksTheHeroOverASeamKeepsHimInHisBlockUntilItLetsHimGo) {
    constexpr MulId BLOCK{CMap::WORLD, 5, 3};
    constexpr MulId EAST_BLOCK{CMap::WORLD, 6, 3};
    newGame();
    warpInWorld(blockCell(BLOCK, 13, 8));
    // Its front is the first cell of the next block.
    Node& node = CMeshMgr::Instance()->reference(MulId(10, 1, 0), false)->reference("trbx0", true)->instantiate();
    node.setPosition(blockCell(BLOCK, 15, 8));
    auto& chest = *node.componentInTree<CTreasure>();
    ASSERT_TRUE(static_cast<IMapObject&>(chest).initialize(BLOCK, t_Room::GRID_TYPE_TREASURE, Dir::East,
                                                           Params{0, 32, t_Flag::Kind_Gimmick | 501}));

    walkToward(chest.position(), [] { return findWindow<CMessageBox>() != nullptr; });
    EXPECT_EQ(CMap::Instance()->id(), BLOCK);
    EXPECT_TRUE(hero().blockInput() && areDisplaysHidden());
    readMessage();
    runUntil([&] { return CMap::Instance()->id() == EAST_BLOCK && isInField() && !CMap::Instance()->isChangeArea(); });
    EXPECT_FALSE(hero().blockInput() || areDisplaysHidden());
}

TEST_F(Objects, AChestCutShortGivesBackTheDisplaysAndTheMusicThatItTook) {
    const uint32_t music = CSoundEffectMgr::Instance()->bgm();
    // Cut short first on the way to its front, before it has taken the music: a chest from the pool remembers the
    // music of its last show.
    const std::pair<const char*, Condition> cuts[] = {
        {"on the way", [] { return hero().blockInput(); }},
        {"in the fanfare", [] { return CSoundEffectMgr::Instance()->bgm() == c_BGM::DropTreasure; }},
    };
    for (const auto& [moment, isCutDue] : cuts) {
        SCOPED_TRACE(moment);
        dropChestAt(spot());
        walkToward(spot(), isCutDue);
        ASSERT_TRUE(areDisplaysHidden());

        // Another pause that hides the displays meanwhile keeps them hidden until it ends itself.
        struct Pause : engine::Tracked {};
        const Pause otherPause;
        CMain::setWindowHideState(true, otherPause, "another pause");
        CPopDisp::Instance()->clear();
        EXPECT_FALSE(hero().blockInput() || CMap::Instance()->getArea()->block());
        EXPECT_TRUE(reaches([&] { return CSoundEffectMgr::Instance()->bgm() == music; }, SECOND));
        EXPECT_TRUE(areDisplaysHidden());
        CMain::setWindowHideState(false, otherPause, "another pause");
        EXPECT_FALSE(areDisplaysHidden());
    }
}

TEST_F(Objects, AChestLetsTheHeroGoOnItsOwnAnswerWhileAQuestionAskedAfterItWaits) {
    dropChestAt(spot());
    walkToward(spot(), [] { return findWindow<CMessageBox>() != nullptr; });
    std::vector<CMessageBox::e_Kind> answers;
    CMessageBox::create("shared", CMessageBox::e_Type::Ok, 0, [&](CMessageBox::e_Kind answer, int) {
        answers.push_back(answer);
        return true;
    });
    tap<CMessageBox>(CMessageBox::BUTTON_OK);
    EXPECT_TRUE(reaches([] { return !hero().blockInput(); }, SECOND));
    EXPECT_FALSE(areDisplaysHidden());
    ASSERT_TRUE(findWindow<CMessageBox>());
    EXPECT_EQ(findWindow<CMessageBox>()->caption(), "shared");
    EXPECT_EQ(readMessage(), "shared");
    EXPECT_THAT(answers, testing::ElementsAre(CMessageBox::e_Kind::Ok));
}

TEST_F(Objects, AScenePlayedInPlaceAtTheEndOfAChestKeepsTheDisplaysHidden) {
    const t_Scene scene = sceneEndingAt(CMap::Instance()->id(), 2.0f);
    load(scene);
    t_Storys story;
    story.m_aStory = {
        {{}, e_StoryType::onTalk, e_StoryCallback::EventScene, CMap::Instance()->id(), {}, {F1}, F2, scene.m_mId}};
    CStoryMgr::Instance()->load(encoded(story));

    make<CTreasure>("trbx0", {0, 32, F1});
    openChest(spot());
    ASSERT_TRUE(CEventScene::Instance());
    EXPECT_TRUE(areDisplaysHidden());
    runUntil([] { return !CEventScene::Instance(); });
    EXPECT_FALSE(areDisplaysHidden());
}

TEST_F(Objects, AScenePlayedInPlaceUnderAFrozenAreaPlaysItsEffectsAndLeavesTheAreaFrozen) {
    constexpr MulId HOPPER{4, 1, 0};
    const int here = hero().area();
    const std::optional<Vec3> place = findCell([here](const t_Grid& cell) { return isGroundOf(cell, here); });
    ASSERT_TRUE(place);
    const Ref<CChar> actor = CCharMgr::Instance()->create(e_ObjectType::Npc, UID::create(), *place, here, HOPPER);
    ASSERT_TRUE(actor);
    t_Scene scene = sceneEndingAt(CMap::Instance()->id(), 1.0f);
    const t_ScenePosition besideHero{{}, t_ScenePosition::PLAYER, {2.0f, 0.0f, 0.0f}};
    scene.m_aAvatar = {{{}, MulId(1, 0, 1), HOPPER, true, besideHero, {{}, t_ScenePosition::PLAYER, {}}, {}}};
    load(scene);
    CArea& area = *CMap::Instance()->getArea();
    struct Sign : engine::Tracked {};
    const Sign sign;
    area.setBlock(true, sign, "a sign");
    ASSERT_TRUE(CEffectMgr::Instance()->block() && actor->sleep());

    // The sign's block outlives the scene that it starts, and with it the effects' freeze, which the scene lifts while
    // it plays; a freeze taken anew meanwhile holds at once. The monster that the scene casts plays its part all the
    // same.
    ASSERT_EQ(CMainSystem::Instance()->startEventScene(scene.m_mId), 0);
    runUntil([] { return CEventScene::Instance() && !CEventScene::Instance()->isLoading(); });
    EXPECT_FALSE(CEffectMgr::Instance()->block()) << CEffectMgr::Instance()->blockHold().describe();
    ASSERT_TRUE(actor);
    EXPECT_FALSE(actor->sleep()) << actor->sleepHold().describe();
    area.setBlock(false, sign, "a sign");
    area.setBlock(true, sign, "a sign");
    EXPECT_TRUE(CEffectMgr::Instance()->block()) << "the area froze again while the scene played";
    area.setBlock(false, sign, "a sign");
    EXPECT_FALSE(CEffectMgr::Instance()->block());
    area.setBlock(true, sign, "a sign");
    runUntil([] { return !CEventScene::Instance(); });
    step();
    EXPECT_TRUE(area.block());
    EXPECT_TRUE(CEffectMgr::Instance()->block());

    area.setBlock(false, sign, "a sign");
    EXPECT_FALSE(CEffectMgr::Instance()->block()) << CEffectMgr::Instance()->blockHold().describe();
}

/// A warp in the map that takes the hero to another area, whose entry starts a scene.
class Arrival : public Objects {
protected:
    static constexpr uint16_t PAD = 50;
    static constexpr int AREA = 2;
    static constexpr MulId AT_PAD{255, t_Room::GRID_TYPE_EVENT_POS, PAD};

    void SetUp() override {
        Objects::SetUp();
        CMap::Instance()->registPosition(t_Room::GRID_TYPE_EVENT_POS, PAD, roomCell(AREA, 3, 3), Dir::South, AREA);
        make<CWarpEventPos>("wp2", {2, PAD});
    }

    static MulId arrival() {
        const MulId room = CMap::Instance()->id();
        return MulId::Id(room.Upper(), room.Middle(), AREA);
    }

    void enterTheWarpFor(const t_Scene& scene) {
        load(scene);
        t_Storys story;
        story.m_aStory = {{{}, e_StoryType::EnterMap, e_StoryCallback::EventScene, arrival(), {}, {}, F2, scene.m_mId}};
        CStoryMgr::Instance()->load(encoded(story));
        walkToward(spot(), [] { return hero().blockInput(); });
    }
};

TEST_F(Arrival, AScenePlayedInPlaceKeepsTheHero) {
    // The hero plays in it.
    t_Scene scene = sceneEndingAt(arrival(), 3.0f);
    scene.m_camera = {{}, {{}, AT_PAD, {0.0f, 8.0f, -12.0f}}, {{}, AT_PAD, {}}, 50.0f, {}};
    scene.m_aAvatar = {{{}, t_ScenePosition::PLAYER, 0, true, {{}, AT_PAD, {}}, {{}, AT_PAD, {0.0f, 0.0f, -1.0f}}, {}}};
    enterTheWarpFor(scene);

    runUntil([] { return CEventScene::Instance() && CEventScene::Instance()->time() > 1.0f; });
    EXPECT_EQ(hero().area(), AREA);
    EXPECT_TRUE(hero().blockInput() && hero().blockCamera());
    runUntil([] { return !CEventScene::Instance(); });
    EXPECT_FALSE(hero().blockInput() || hero().blockCamera());
}

TEST_F(Arrival, AStageOfItsOwnIsSetInTheDark) {
    enterTheWarpFor(sceneEndingAt(MulId(CMap::WORLD, 5, 3), 1.0f));
    // Until the stage is set and fades in by itself.
    bool wasSetting = false;
    bool isSetInSight = false;
    runUntil([&] {
        const bool isSetting = CEventScene::Instance() && CEventScene::Instance()->isLoading();
        if (wasSetting && !isSetting) return true;
        wasSetting = isSetting;
        isSetInSight = isSetInSight ||
                       (CMainSystem::Instance()->isEventLoad() && !CMainSystem::Instance()->fadeScreen()->isFadeOut());
        return false;
    });
    EXPECT_FALSE(isSetInSight);
}

/// The hero falls while something holds him, and is revived just before that hold would end: the warp to his revival
/// point freezes the field that it leaves, and what ends behind its fade gives nothing back: neither the hero, nor the
/// sleep of a monster of his area. A monster that his last blow fells drops a chest on him meanwhile.
class WarpHold : public Objects {
protected:
    static constexpr int REVIVAL_LEAD = SECOND / 5;
    static constexpr MulId HOPPER{4, 1, 0};

    /// A monster of that area, asleep until the area wakes it.
    static Ref<CChar> sleeperIn(int area) {
        const std::optional<Vec3> place = findCell([area](const t_Grid& cell) { return isGroundOf(cell, area); });
        if (!place) return {};
        CChar* monster = CCharMgr::Instance()->create(e_ObjectType::Npc, UID::create(), *place, area, HOPPER);
        if (monster) monster->setSleep(true);
        return monster;
    }

    void reviveAndDropAChest(int framesLeft, const Ref<CChar>& dweller, const Condition& isHoldOver) {
        fellTheHero();
        int frames = 0;
        runUntil([&] { return ++frames, takesTouches(findWindow<CWinResurrection>()); });
        step(std::max(0, framesLeft - REVIVAL_LEAD - frames));
        tap<CWinResurrection>(CWinResurrection::BUTTON_OK);
        ASSERT_TRUE(CMainSystem::Instance()->isChangingScene());
        ASSERT_FALSE(isHoldOver()) << "the hold ended before the revival";
        runUntil(isHoldOver);
        // What lets go does so in the frame after.
        step(1);
        ASSERT_TRUE(CMainSystem::Instance()->isChangingScene()) << "the hold ended after the scene";
        EXPECT_TRUE(isHeroHeld());
        EXPECT_TRUE(dweller && dweller->sleep()) << "a monster of the frozen area woke";

        const size_t items = itemCount();
        dropChestAt(hero().position());
        ASSERT_TRUE(chestAt(hero().position()));
        runUntil(isInField);
        EXPECT_EQ(itemCount(), items);
    }
};

TEST_F(WarpHold, AnAreaChangeThatEndsInTheFade) {
    const Vec3 passage = *nextPassage(roomCell(2, 3, 3));
    const t_Grid cell = CMap::Instance()->getGrid(passage);
    const Ref<CChar> dweller = sleeperIn(cell.getArea(cell.getArea(0) == hero().area() ? 1 : 0));
    ASSERT_TRUE(dweller);
    walkToward(passage, [] { return CMap::Instance()->isChangeArea(); });
    reviveAndDropAChest(3 * SECOND / 2, dweller, [] { return !CMap::Instance()->isChangeArea(); });
}

TEST_F(WarpHold, AnInMapWarpThatEndsInTheFade) {
    CMap::Instance()->registPosition(t_Room::GRID_TYPE_EVENT_POS, 50, roomCell(0, 2, 4), Dir::East, 0);
    make<CWarpEventPos>("wp2", {2, 50});
    const Ref<CChar> dweller = sleeperIn(0);
    ASSERT_TRUE(dweller);
    walkToward(spot(), [] { return hero().blockInput(); });
    // It shrinks the hero to a line and lets him grow again.
    reviveAndDropAChest(SECOND, dweller, [] { return hero().transform()->localScale() == engine::VEC3_ONE; });
}

TEST_F(WarpHold, AScenePlayedInPlaceThatEndsInTheFade) {
    constexpr float END_SECONDS = 1.0f;
    // It plays in the scene, which sends every other monster away.
    const Ref<CChar> actor = sleeperIn(hero().area());
    ASSERT_TRUE(actor);
    t_Scene scene = sceneEndingAt(CMap::Instance()->id(), END_SECONDS);
    const t_ScenePosition besideHero{{}, t_ScenePosition::PLAYER, {2.0f, 0.0f, 0.0f}};
    scene.m_aAvatar = {{{}, MulId(1, 0, 1), HOPPER, true, besideHero, {{}, t_ScenePosition::PLAYER, {}}, {}}};
    load(scene);
    ASSERT_EQ(CMainSystem::Instance()->startEventScene(scene.m_mId), 0);
    runUntil([] { return CEventScene::Instance() && CEventScene::Instance()->time() > 0.0f; });
    reviveAndDropAChest(static_cast<int>(END_SECONDS * SECOND), actor, [] { return !CEventScene::Instance(); });
}

}  // namespace
}  // namespace brisel::test
