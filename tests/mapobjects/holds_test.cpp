// What a chest, an area change, an in-map warp or a scene takes from the hero, it gives back on every way it ends, and
// a warp that leaves the scene keeps what it takes to itself.
#include "core/system/main.h"
#include "items/field/pop_disp.h"
#include "items/inventory/item_data_one.h"
#include "mapobjects/chests/treasure_for_drop.h"
#include "mapobjects/object_test.h"
#include "resources/sound/sound_ids.h"
#include "screens/hud/win_main.h"
#include "screens/hud/win_short_cut.h"

namespace brisel::test {
namespace {

bool areDisplaysHidden() {
    return findWindow<CWinMain>()->hide() || findWindow<CWinShortCut>()->hide();
}

size_t itemCount() {
    return COwnData::Instance()->itembox().dcItemData().size();
}

/// What a monster that falls there leaves for the hero.
void dropChestAt(const Vec3& place) {
    CPopDisp::Instance()->createDropItem(
        CItemDataOne::create(COwnData::Instance()->itembox().dcItemData().front()->isdo(), 2), place);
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

TEST_F(Objects, AChestCutShortGivesBackTheDisplaysAndTheMusicThatItTook) {
    const uint32_t music = CSoundEffectMgr::Instance()->bgm();
    dropChestAt(spot());
    walkToward(spot(), [] { return CSoundEffectMgr::Instance()->bgm() == c_BGM::DropTreasure; });
    ASSERT_TRUE(areDisplaysHidden());

    // Another pause that hides the displays meanwhile keeps them hidden until it ends itself.
    const int otherPause = 0;
    CMain::setWindowHideState(true, &otherPause);
    CPopDisp::Instance()->clear();
    EXPECT_FALSE(hero().blockInput() || CMap::Instance()->getArea()->block());
    EXPECT_TRUE(reaches([&] { return CSoundEffectMgr::Instance()->bgm() == music; }, SECOND));
    EXPECT_TRUE(areDisplaysHidden());
    CMain::setWindowHideState(false, &otherPause);
    EXPECT_FALSE(areDisplaysHidden());
}

}  // namespace
}  // namespace brisel::test
