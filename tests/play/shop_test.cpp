/*
 * Buys from shops and checks the prices, the limits on each row, the goods delivered and the money
 * left. The first test goes the whole way: it talks to the shopkeeper, chooses goods, is refused,
 * pays, and reloads the game to see that the purchase was saved. The second replaces the item
 * catalogue so that no item can be made and expects the money back.
 */
#include "characters/player/player.h"
#include "core/save/own_data.h"
#include "items/catalogue/item_src_mgr.h"
#include "screens/hud/win_main.h"
#include "screens/map/win_map_render.h"
#include "screens/shop/win_shop.h"
#include "screens/shop/win_shop_result.h"
#include "support/play.h"
#include "support/players/shopper.h"

namespace brisel::test {
namespace {

TEST_F(Play, Shop) {
    constexpr MulId SHOP_ROOM(255, 50, 1);
    constexpr MulId SHOPKEEPER(10, 0, 2);
    constexpr MulId VILLAGE(250, 5, 3);
    constexpr int HAS_BOTTLE = 44;
    constexpr int HAS_POTIONS = 48;
    // The values are the row numbers of the shop's list, and inRow uses them as indices.
    enum Row { HEALING, POTION, WEAPON };

    newGame();
    COwnData& own = *COwnData::Instance();
    own.setFlag(HAS_BOTTLE);
    own.setFlag(HAS_POTIONS);
    own.calcTreasureLevel(true);
    // One short of full, so that a single potion fills the bottle and the second tap has nothing
    // to add.
    own.setPotion(own.maxPotion() - 1);
    warp(SHOP_ROOM);
    // A room has no picture of its own: the mini-map shows the village block it opens onto, the hero at its door.
    step(2);
    screenshot("shop_room");
    const CWinMapRender& minimap = *window<CWinMain>().maprender();
    EXPECT_EQ(MulId(minimap.mapId()), VILLAGE);
    ASSERT_FALSE(minimap.marks().empty());
    const Vec2 hereInBlocks = minimap.marks().front().position / float(CWinMapRender::WORLD_MAP_WIDTH);
    // Marks measure y from the north while the lower number counts from the south. A mark at y =
    // 8.5 blocks gives 12 - 8.5 = 3.5, which is row 3 of VILLAGE.
    constexpr float BLOCK_ROWS = 12.0f;
    EXPECT_EQ(int(hereInBlocks.x), int(VILLAGE.Middle()));
    EXPECT_EQ(int(BLOCK_ROWS - hereInBlocks.y), int(VILLAGE.Lower()));
    hero().setHp(100.0f);
    const int items = own.itembox().count();

    talkTo(SHOPKEEPER);
    readBalloon();
    const CWinShop& shop = window<CWinShop>();
    const auto inRow = [&shop](Row row, uint32_t id) -> const CWinCtrlBase& {
        return *shop.find(CWinShop::LISTBOX_Item)->getContentsFromIndex(row)->find(id);
    };
    const int weaponPrice = std::stoi(inRow(WEAPON, CWinShop::TEXT_Price).caption());
    // 50 for healing, 200 for each level of the potion, and the weapon at the price its row shows.
    const int price = 50 + own.getTreasureLevel(e_Treasure::PotionLevel) * 200 + weaponPrice;
    // With a weapon at 300 and level 1 the basket costs 550 and the purse holds 849. A second
    // weapon makes it 850, one coin too many; with one weapon 299 coins remain.
    own.setMoney(price + weaponPrice - 1);

    // Healing stops at one, and potions at the bottle's brim. A second weapon is one coin too dear.
    for (const Row row : {HEALING, HEALING, POTION, POTION, WEAPON, WEAPON}) tap(inRow(row, CWinShop::BUTTON_Item));
    EXPECT_EQ(shop.calcPrice(), price + weaponPrice);
    screenshot("shop_too_dear");
    tap<CWinShop>(CWinShop::BUTTON_Purchase);
    EXPECT_FALSE(findWindow<CWinShopResult>());
    EXPECT_EQ(own.itembox().count(), items);

    // Cancel clears the whole row, from two weapons to none, so one more tap leaves exactly one.
    tap(inRow(WEAPON, CWinShop::BUTTON_Cancel));
    tap(inRow(WEAPON, CWinShop::BUTTON_Item));
    screenshot("shop");
    tap<CWinShop>(CWinShop::BUTTON_Purchase);
    const CWinCtrlBase& bought = *window<CWinShopResult>().find(CWinShopResult::LISTBOX_Items);
    // One row for each kind bought, the healing included.
    EXPECT_EQ(bought.count(), 3);
    // Supplies fill an empty item row, as the equipment lists show an empty place, the divider included.
    EXPECT_FALSE(bought.getContentsFromIndex(HEALING)->find(CWinShopResult::FRAME_ItemME)->hide());
    screenshot("shop_result");
    EXPECT_EQ(hero().hp(), hero().maxhp());
    tap<CWinShopResult>(CWinShopResult::BUTTON_Confirm);
    EXPECT_FALSE(findWindow<CWinShop>());
    readBalloon();

    restart();
    continueGame();
    // Read from the restarted game, so the values below can only come from the save written after
    // the purchase.
    const COwnData& loaded = *COwnData::Instance();
    EXPECT_EQ(loaded.money(), weaponPrice - 1);
    EXPECT_EQ(loaded.potion(), loaded.maxPotion());
    EXPECT_EQ(loaded.itembox().count(), items + 1);

    // The last row lies below the view.
    COwnData::Instance()->setMoney(10000);
    talkTo(SHOPKEEPER);
    readBalloon();
    const CWinCtrlBase& goods = *window<CWinShop>().find(CWinShop::LISTBOX_Item);
    // Chosen by its name, as the row has to be scrolled into view before it can be tapped.
    chooseGoods(*this, goods.getContentsFromIndex(goods.count() - 1)->find(CWinShop::TEXT_Item)->caption());
    payAndLeave(*this);
    EXPECT_EQ(loaded.itembox().count(), items + 2);
}

TEST_F(Play, ShopRefundsWhatItCannotDeliver) {
    constexpr MulId GENERAL_STORE(0, 3, 1);
    newGame();
    // A rank table without any chances makes every roll fail.
    CWriteVariable catalogue;
    t_ItemSrcDataHeader{.m_aRates = {t_RateTable{}}}.write(catalogue);
    ASSERT_TRUE(CItemSrcMgr::Instance()->load(catalogue.copybuffer()));
    COwnData::Instance()->setMoney(5000);

    const CWinShop& shop = *CWinShop::create("Tilda", GENERAL_STORE);
    chooseGoods(*this, shop.find(CWinShop::LISTBOX_Item)->getContentsFromIndex(0)->find(CWinShop::TEXT_Item)->caption());
    // Goods that cost nothing would leave the money unchanged as well, and the last check would
    // prove nothing.
    EXPECT_GT(shop.calcPrice(), 0);
    tap<CWinShop>(CWinShop::BUTTON_Purchase);
    // The result window still opens, with an empty list.
    EXPECT_EQ(window<CWinShopResult>().find(CWinShopResult::LISTBOX_Items)->count(), 0);
    EXPECT_EQ(COwnData::Instance()->savedata().m_money, 5000);
}

}  // namespace
}  // namespace brisel::test
