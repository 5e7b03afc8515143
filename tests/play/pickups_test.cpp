/*
 * Drops coins, a heart, a bomb, a potion and swords beside the hero, and checks what reaches his
 * purse and health and what is left lying. CPopDisp makes the drops and the damage numbers,
 * stepping the game lets them land and be drawn in, and COwnData and CPlayer show the result. The
 * later checks build on the 178 gold collected first.
 */
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/save/own_data.h"
#include "items/catalogue/item_src_mgr.h"
#include "items/field/pop_disp.h"
#include "items/inventory/item_data_one.h"
#include "mapobjects/chests/treasure_for_drop.h"
#include "support/play.h"

namespace brisel::test {
namespace {

// Looks only under active root nodes, so a chest whose root is switched off does not count as
// shown.
size_t shownDropChests() {
    size_t count = 0;
    for (const Node* root : engine::rootNodes()) {
        if (root->isActive()) count += root->componentsInTree<CTreasure4Drop>().size();
    }
    return count;
}

}  // namespace

TEST_F(Play, Pickups) {
    newGame();
    CPopDisp& display = *CPopDisp::Instance();
    COwnData& own = *COwnData::Instance();
    CPlayer& player = *currentPlayer();
    own.setFlag(static_cast<int>(e_TreasureId::BombBag0));
    own.calcTreasureLevel(true);
    own.setBomb(0);
    player.setHp(150.0f);

    display.createGold(178, player.position());
    std::vector<int> coins;
    for (const CDropObject& coin : display.dropObjects()) coins.push_back(coin.gold());
    // The amount is split greedily from the largest coin down: 178 = 100 + 50 + 10 + 10 + 5 + 1 +
    // 1 + 1.
    EXPECT_THAT(coins, testing::ElementsAre(100, 50, 10, 10, 5, 1, 1, 1));
    display.createHeart(player.position());
    display.createBomb(player.position());
    display.createPotion(player.position());
    display.damagePop(player.position() + Vec3(0, 4, 0), nullptr, 56.9f, e_AttributeKind::Fire, false);
    display.damagePop(player.position() + Vec3(0, 4, 0), nullptr, 1230.0f, e_AttributeKind::None, true);
    display.damagePop(player.position(), nullptr, 0.0f, e_AttributeKind::None, false);
    step(SECOND * 3 / 4);
    screenshot("pickups");
    // Three calls to damagePop() leave two numbers, since a hit of 0 shows none.
    EXPECT_EQ(display.popObjectCount(), 2u);
    EXPECT_EQ(own.money(), 0) << "nothing is drawn in before it has landed";

    runUntil([&] { return display.dropObjects().empty(); }, 3 * SECOND);
    EXPECT_EQ(std::tuple(own.money(), player.hp(), own.bomb(), own.potion()), std::tuple(178, 250.0f, 1, 0));
    EXPECT_EQ(display.popObjectCount(), 0u);

    // Out of reach one rests for ten seconds; where there is no ground it falls away.
    display.createGold(1, player.position() + Vec3(10, 0, 0));
    display.createGold(1, player.position() + Vec3(5000, 0, 0));
    step(10 * SECOND);
    EXPECT_EQ(display.dropObjects().size(), 1u);
    step(3 * SECOND);
    EXPECT_TRUE(display.dropObjects().empty());

    const CItemSrcDataOne& sword = *CItemSrcMgr::Instance()->find(MulId(1, 16, 1));
    for (const float east : {2.0f, 4.0f, 6.0f})
        display.createDropItem(CItemDataOne::create(sword, 0), player.position() + Vec3(east, 0, 0));
    display.createHeart(player.position());
    step();
    EXPECT_EQ(shownDropChests(), 3u);
    display.clear();
    EXPECT_EQ(shownDropChests(), 0u);
    EXPECT_TRUE(display.dropObjects().empty());
    // Still 178: neither the two stray coins nor clear() paid anything in.
    EXPECT_EQ(own.money(), 178);
}

}  // namespace brisel::test
