/*
 * Drives the menu by taps and checks that each tab shows the right things, that equipping, selling
 * and shortcuts change the save as they should, and that the field stops and resumes with the
 * menu. A test first puts items, flags or potions into COwnData, then opens the menu at a tab, and
 * compares the windows with the save and with pixels of screenshots. The menu takes the place of
 * CWinMain and holds both the area's block and the hero's sleep, so several tests end by checking
 * that all of these are given back. Taps that open or close a window are often followed by
 * awaitFades(), since the next tap or picture needs the windows settled.
 */
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "combat/battle.h"
#include "combat/skill_mgr.h"
#include "core/save/own_data.h"
#include "items/inventory/item_data_one.h"
#include "items/treasure_info.h"
#include "map/area/area.h"
#include "map/map.h"
#include "screens/equipment/win_change_equip.h"
#include "screens/equipment/win_equip_set.h"
#include "screens/equipment/win_equip_sort.h"
#include "screens/equipment/win_garbage_equip.h"
#include "screens/equipment/win_status.h"
#include "screens/hud/win_main.h"
#include "screens/hud/win_party.h"
#include "screens/hud/win_short_cut.h"
#include "screens/map/win_map.h"
#include "screens/menu/win_inventory.h"
#include "screens/menu/win_juery_box.h"
#include "screens/menu/win_menu.h"
#include "screens/quest/win_quest_list.h"
#include "support/item_tables.h"
#include "support/pictures.h"
#include "support/play.h"
#include "support/players/menu_user.h"
#include "support/screen_rects.h"
#include "ui/controls/ctrl_canvas.h"
#include "ui/layout/window_data.h"
#include "ui/message_box.h"
#include "ui/render/window_mesh.h"
#include "ui/window_mgr.h"

namespace brisel::test {
namespace {

using Item = std::shared_ptr<CItemDataOne>;

constexpr MulId FINE_SWORD{1, 16, 1};
constexpr MulId SPLENDID_SWORD{1, 16, 3};
constexpr MulId GREATSWORD{1, 17, 0};
constexpr MulId ROUND_SHIELD{1, 24, 0};

Item giveItem(MulId id, int rank) {
    // The returned pointer shares the item, so a test can find it in lists by identity and still
    // read it after it has left the bag.
    return COwnData::Instance()->itembox().create(id, rank);
}

/// The middle of a world block, in cells from the world's north-west corner.
Vec2 blockCentre(MulId block) {
    // Blocks are 16 cells wide and twelve to a side, which makes the world 192 cells. The lower
    // number counts rows from the south while y runs down from the north, hence the subtraction.
    // Block (5, 3) begins at (80, 144) in its south-west corner, and half a block east and north
    // gives (88, 136).
    constexpr float BLOCK = CWinMapRender::WORLD_MAP_WIDTH;
    constexpr float WORLD = 12.0f * BLOCK;
    return Vec2(block.Middle() * BLOCK, WORLD - block.Lower() * BLOCK) + Vec2(BLOCK, -BLOCK) * 0.5f;
}

void findTreasures(std::initializer_list<int> flags) {
    for (const int flag : flags) COwnData::Instance()->setFlag(flag);
    // The levels are calculated after all flags are set, and the party window is refreshed last so
    // that it shows the result. That window has to be open, as the pointer is used unchecked.
    COwnData::Instance()->calcTreasureLevel(true);
    findWindow<CWinParty>()->refresh();
}

TEST_F(Play, Menu) {
    newGame();
    findTreasures({0, 1, 8, 9, 24, 28, 32, 33, 36, 40, 44, 48, 52, 53, 54, 60, 76, 100, 116, 117, 152, 610, 0x1014});
    openMenuAt(*this, CWinMenu::RADIO_EquipSet);
    EXPECT_TRUE(CMap::Instance()->getArea()->block());
    EXPECT_FALSE(findWindow<CWinMain>());

    tap<CWinMenu>(CWinMenu::RADIO_Juerybox);
    awaitFades(*this);
    screenshot("menu-treasure");
    // Changing the tab removes the windows of the previous one. This is checked after the fades,
    // when the old windows have had time to go.
    EXPECT_FALSE(findWindow<CWinEquipSet>() || findWindow<CWinShortCut>());
    tap<CWinJueryBox>(CWinJueryBox::ICON_Fruit);
    EXPECT_FALSE(findWindow<CMessageBox>()) << "it has not been found";
    tap<CWinJueryBox>(CWinJueryBox::ICON_PowerRing);
    EXPECT_EQ(window<CMessageBox>().caption(), CTreasureInfo::getTreasureComment(e_Treasure::PowerRing, true));
    screenshot("menu-treasure-description");
    tap<CMessageBox>(CMessageBox::BUTTON_OK);
    awaitFades(*this);

    tap<CWinMenu>(CWinMenu::RADIO_Inventory);
    EXPECT_TRUE(window<CWinShortCut>().editmode());
    awaitFades(*this);
    screenshot("menu-tools");
    tap<CWinMenu>(CWinMenu::RADIO_Quest);
    const CWinCtrlBase& quests = *window<CWinQuestList>().find(CWinQuestList::LISTBOX_Questlist);
    awaitFades(*this);
    const engine::Image noQuests = screenshot("menu-quests");
    EXPECT_EQ(quests.count(), 0);
    EXPECT_TRUE(findWindow<CWinQuestList>()->find(CWinQuestList::BUTTON_Close)->hide());
    // An empty list is a bare panel: no row and no stray picture on it.
    int lit = 0;
    // 51 by 41 points, ten pixels apart, cover the middle of the panel. Each one brighter than 120
    // counts as a trace of text or a picture.
    for (float x = -250.0f; x <= 250.0f; x += 10.0f) {
        for (float y = -200.0f; y <= 200.0f; y += 10.0f) {
            lit += brightness(pixelAt(noQuests, centerOf(quests) + Vec2(x, y))) > 120;
        }
    }
    EXPECT_EQ(lit, 0) << "an empty list holds nothing";
    tap<CWinMenu>(CWinMenu::RADIO_Map);
    EXPECT_EQ(window<CWinMap>().maprender().marks().size(), 1u);
    awaitFades(*this);
    const engine::Image map = screenshot("menu-map");
    // The whole world is drawn into the canvas, and of it only the village, one block in twelve across, is known.
    const CWinCtrlBase& canvas = *window<CWinMap>().find(CWinMap::CANVAS_Map);
    const Vec2 village = blockCentre(CMap::Instance()->id());
    // The points lie 6 cells from the middle of a block that reaches 8 cells each way, so they
    // stay inside the village with two cells to spare.
    for (const Vec2& offset : {Vec2(-6.0f, 0.0f), Vec2(6.0f, 0.0f), Vec2(0.0f, -6.0f), Vec2(0.0f, 6.0f)})
        EXPECT_GT(brightness(pixelAt(map, onWorldMap(canvas, village + offset))), 60) << "the village";
    // A step of 16 cells lands in the middle of a neighbouring block: east, north and south-west.
    // The limits 60 and 40 leave a gap, so that known and unknown blocks cannot pass for one
    // another.
    for (const Vec2& neighbour : {Vec2(16.0f, 0.0f), Vec2(0.0f, -16.0f), Vec2(-16.0f, 16.0f)})
        EXPECT_LT(brightness(pixelAt(map, onWorldMap(canvas, village + neighbour))), 40) << "a block not visited";

    leaveMenu(*this);
    EXPECT_EQ(currentPlayer()->battle().Count(), 0) << "nothing was changed";
    EXPECT_FALSE(findWindow<CWinMap>() || window<CWinShortCut>().editmode());
    // Copied before the drag, because the movement is what shows that the hero obeys the player
    // again.
    const Vec3 before = currentPlayer()->position();
    drag(MIDDLE, MIDDLE + Vec2(0.0f, -150.0f));
    EXPECT_GT(distance(currentPlayer()->position(), before), 0.5f);

    tap<CWinMain>(CWinMain::BUTTON_Menu);
    EXPECT_EQ(window<CWinMenu>().current(), findWindow<CWinMap>()) << "the last tab comes back";
}

TEST_F(Play, MapInWideAndTallCanvases) {
    newGame();
    // Marks the block in the south-west corner as visited, next to the village that is known from
    // the start. Both have to be drawn, and nothing else.
    COwnData::Instance()->setMapFlag(MulId(CMap::WORLD, 0, 0), true);
    openMenuAt(*this, CWinMenu::RADIO_Map);
    CWinMap& map = window<CWinMap>();
    auto& canvas = *map.find<CWinCtrlCanvas>(CWinMap::CANVAS_Map);
    CWindowMesh& mesh = *canvas.getWindowMesh(0);
    EXPECT_FALSE(map.onRender(canvas, Vec3(0.0f), nullptr, nullptr, WinColor::white, nullptr)) << "no mesh to draw on";

    // The world's north-west corner lies there from the canvas's top left, y down, and the world is 300 pixels wide.
    constexpr float SIDE = 300.0f;
    constexpr float BLOCK = SIDE / 12.0f;
    // 300 pixels for 192 cells make 1.5625 pixels a cell. A village at block (5, 3), with its
    // middle at cell (88, 136), lies at (137.5, 212.5).
    const Vec2 village = blockCentre(CMap::Instance()->id()) * (SIDE / 192.0f);
    // The map is a square with the canvas's shorter side, centred along the longer one: (600 -
    // 300) / 2 = 150 pixels stay free on either side, or above and below.
    for (const auto& [size, corner] :
         {std::pair(Vec2(600.0f, 300.0f), Vec2(150.0f, 0.0f)), std::pair(Vec2(300.0f, 600.0f), Vec2(0.0f, 150.0f))}) {
        SCOPED_TRACE(testing::Message() << "a canvas of " << size.x << " by " << size.y);
        canvas.setSize(size);
        const Vec3 pos(10.0f, 20.0f, 0.0f);
        const int first = mesh.index();
        map.onRender(canvas, pos, &mesh, nullptr, WinColor::white, nullptr);
        // An ASSERT, because the vertices read below exist only if both quads were drawn.
        ASSERT_EQ(mesh.index() - first, 2 * 4) << "the two blocks visited, each a quad";
        // The blocks come row by row from the south-west; each quad runs from its north-west corner.
        const auto quad = [&](int n) {
            return std::pair(Vec2(mesh.vertices()[first + 4 * n]), Vec2(mesh.vertices()[first + 4 * n + 3]));
        };
        const Vec2 northWest = Vec2(pos) + corner;
        // The bottom row of blocks spans y from 275 to 300 within the square. With the canvas at
        // (10, 20) and 150 pixels free on the left, the first quad runs from (160, 295) to (185,
        // 320).
        EXPECT_EQ(quad(0), std::pair(northWest + Vec2(0.0f, SIDE - BLOCK), northWest + Vec2(BLOCK, SIDE)))
            << "the south-west corner of a centred square";
        // Exact comparison works because 1.5625 and the half blocks of 12.5 have exact float
        // values.
        EXPECT_EQ(quad(1), std::pair(northWest + village - BLOCK / 2.0f, northWest + village + BLOCK / 2.0f))
            << "the village, at its place";
    }
}

TEST_F(Play, MenuEquipment) {
    newGame();
    COwnData& own = *COwnData::Instance();
    const Item oldSword = own.equipitembox().get(e_EquipPart::Weapon);
    const Item splendid = giveItem(SPLENDID_SWORD, 4);
    const Item greatsword = giveItem(GREATSWORD, 1);
    const Item fine = giveItem(FINE_SWORD, 2);
    const Item shield = giveItem(ROUND_SHIELD, 1);
    const Item armor = giveItem({1, 1, 0}, 3);
    const Item helm = giveItem({1, 8, 0}, 2);
    findTreasures({52, 60, 76, 100, 116});
    openMenuAt(*this, CWinMenu::RADIO_EquipSet);
    openStatusOfSet(*this, 0);

    tap<CWinStatus>(CWinStatus::ICON_Weapon);
    // Only the unworn weapons are offered. The shield and the worn sword are missing, and the
    // order is left open because no sorting has been chosen yet.
    EXPECT_THAT(window<CWinChangeEquip>().rows(), testing::UnorderedElementsAre(splendid, greatsword, fine));
    tap<CWinChangeEquip>(CWinChangeEquip::BUTTON_SortKind);
    window<CWinEquipSort>();
    screenshot("menu-sort");
    tap<CWinEquipSort>(CWinEquipSort::BUTTON_Rarity);
    awaitFades(*this);
    // The ranks given above are 1 for the greatsword, 2 for the fine sword and 4 for the splendid
    // one. Sorting starts with the lowest, and the next button turns the list round.
    EXPECT_THAT(window<CWinChangeEquip>().rows(), testing::ElementsAre(greatsword, fine, splendid));
    tap<CWinChangeEquip>(CWinChangeEquip::BUTTON_SortAscDesc);
    EXPECT_THAT(window<CWinChangeEquip>().rows(), testing::ElementsAre(splendid, fine, greatsword));
    screenshot("menu-change-weapon");
    tapItem(*this, window<CWinChangeEquip>(), splendid);
    awaitFades(*this);
    wearOnPart(*this, CWinStatus::ICON_Shield, shield);
    wearOnPart(*this, CWinStatus::ICON_Armor, armor);
    wearOnPart(*this, CWinStatus::ICON_Helm, helm);
    // enumrate(true) lists the parts as weapon, shield, armour and helm, with a null pointer for
    // an empty part, as the later comparisons show.
    EXPECT_EQ(own.equipitembox().enumrate(true), (EquipItems{splendid, shield, armor, helm}));
    screenshot("menu-status");

    tap<CWinStatus>(CWinStatus::ICON_Helm);
    window<CWinChangeEquip>();
    screenshot("menu-change-head");
    // A null item stands for the row that empties the part.
    tapItem(*this, window<CWinChangeEquip>(), nullptr);
    EXPECT_FALSE(helm->isEquip());
    awaitFades(*this);
    tap<CWinStatus>(CWinStatus::BUTTON_Close);
    awaitFades(*this);

    openStatusOfSet(*this, 1);
    wearOnPart(*this, CWinStatus::ICON_Weapon, greatsword);
    // A two-handed weapon leaves no place for a shield, so the icon disappears as soon as the
    // greatsword is worn.
    EXPECT_TRUE(window<CWinStatus>().find(CWinStatus::ICON_Shield)->hide());
    tap<CWinStatus>(CWinStatus::BUTTON_Close);
    awaitFades(*this);
    screenshot("menu-sets");

    // Taking the other set's two-handed sword leaves that set this one's sword and shield.
    openStatusOfSet(*this, 0);
    wearOnPart(*this, CWinStatus::ICON_Weapon, greatsword);
    // The armour stays where it was, and the helm's part is empty since it was taken off above.
    // The sword and shield that set 0 had to give up are now in set 1.
    EXPECT_EQ(own.getEquipItemBox(0)->enumrate(true), (EquipItems{greatsword, nullptr, armor, nullptr}));
    EXPECT_EQ(own.getEquipItemBox(1)->enumrate(true), (EquipItems{splendid, shield, nullptr, nullptr}));
    tap<CWinStatus>(CWinStatus::BUTTON_Close);
    awaitFades(*this);

    dropOnSlot(*this, figureOfSet(*this, 1), 4);
    EXPECT_EQ(own.getShortCutInfo(4), t_ShortCutInfo(1));
    leaveMenu(*this);
    // The change of equipment runs as an action of the hero. Looking for the shield before it has
    // finished could still find the old equipment.
    runUntil([] { return currentPlayer()->battle().Count() == 0; });
    // Set 0 is in use with the greatsword, so there is no shield. The shortcut on slot 4 then
    // brings set 1, which has one.
    EXPECT_FALSE(currentPlayer()->haveShield());
    tap<CWinShortCut>(CWinShortCut::RENDERICON_ShortCut4);
    runUntil([&] { return own.equipset() == 1 && currentPlayer()->haveShield(); });
    step(2 * SECOND);
    screenshot("hud-set-shortcut");

    warp(MulId(255, 50, 1));
    equip(*this, helm);
    // Items put on outside the menu go into the set in use, which the shortcut has made set 1.
    EXPECT_EQ(helm->equipIndex(), 1);
}

TEST_F(Play, MenuSelling) {
    newGame();
    COwnData& own = *COwnData::Instance();
    const Item kept = giveItem(SPLENDID_SWORD, 3);
    const Item sword = giveItem(FINE_SWORD, 1);
    const Item shield = giveItem(ROUND_SHIELD, 2);
    openMenuAt(*this, CWinMenu::RADIO_EquipSet);
    openStatusOfSet(*this, 0);
    // Stored before the window opens, to show that opening it replaces a key left in the save.
    own.savedata().m_iskGarbage = e_ItemSortKey::Rank;
    tap<CWinStatus>(CWinStatus::BUTTON_Garbage);
    EXPECT_EQ(static_cast<int>(own.savedata().m_iskGarbage), 130) << "no key of the player's: the most valuable first";
    // The expected order does not follow the ranks, which are 3, 1 and 2, so it tells sorting by
    // value from sorting by rank.
    EXPECT_THAT(window<CWinGarbageEquip>().rows(), testing::ElementsAre(kept, sword, shield));
    EXPECT_TRUE(window<CWinGarbageEquip>().find(CWinGarbageEquip::BUTTON_Done)->disable());

    for (const Item& item : {kept, shield}) tapItem(*this, window<CWinGarbageEquip>(), item);
    screenshot("menu-sell");
    // Locking takes an item out of the sale even though it was chosen a moment ago: it leaves the
    // list and is still in the bag at the end.
    tapItem(*this, window<CWinGarbageEquip>(), kept, CWinGarbageEquip::TEXTURE_DstLock);
    tap<CWinGarbageEquip>(CWinGarbageEquip::RADIO_Weapon);
    // The filter hides the shield but does not drop it from the choice, so it is sold together
    // with the sword chosen next.
    EXPECT_THAT(window<CWinGarbageEquip>().rows(), testing::ElementsAre(sword));
    tapItem(*this, window<CWinGarbageEquip>(), sword, CWinGarbageEquip::LISTBOX_DstME);

    const int money = own.money();
    tap<CWinGarbageEquip>(CWinGarbageEquip::BUTTON_Done);
    tap<CMessageBox>(CMessageBox::BUTTON_NO);
    // Declining the question changes nothing and keeps the choice, which is why the second tap on
    // Done can sell the same items.
    EXPECT_EQ(own.money(), money);
    awaitFades(*this);
    tap<CWinGarbageEquip>(CWinGarbageEquip::BUTTON_Done);
    window<CMessageBox>();
    screenshot("menu-sell-question");
    tap<CMessageBox>(CMessageBox::BUTTON_YES);
    // Each price is divided by four on its own before the two are added. The sold items can still
    // be asked for their price because the test shares ownership of them.
    EXPECT_EQ(own.money(), money + sword->sell() / 4 + shield->sell() / 4);
    EXPECT_THAT(own.itembox().dcItemData(), testing::ElementsAre(own.equipitembox().get(e_EquipPart::Weapon), kept));
}

TEST_F(Play, MenuStaysWhileTheBagIsOverfull) {
    newGame();
    // The loop below also runs when blank() is 0, so its last sword goes in beyond the bag's
    // capacity and leaves blank() negative.
    CItemBox& bag = COwnData::Instance()->itembox();
    while (bag.blank() >= 0) giveItem(FINE_SWORD, -1);
    openMenuAt(*this, CWinMenu::RADIO_Map);

    tap<CWinMenu>(CWinMenu::BUTTON_Back);
    tap<CMessageBox>(CMessageBox::BUTTON_OK);
    awaitFades(*this);
    // Confirming the message does not let the player out: the menu stays, the display stays away
    // and the hero keeps sleeping.
    EXPECT_TRUE(findWindow<CWinMenu>() && !findWindow<CWinMain>() && currentPlayer()->sleep());
    screenshot("menu-overfull");

    // The sale window has come up by itself. One item is enough, as the bag was filled just past
    // its limit, and after that the menu can be left.
    tapItem(*this, window<CWinGarbageEquip>(), window<CWinGarbageEquip>().rows().front());
    tap<CWinGarbageEquip>(CWinGarbageEquip::BUTTON_Done);
    tap<CMessageBox>(CMessageBox::BUTTON_YES);
    awaitFades(*this);
    tap<CWinGarbageEquip>(CWinGarbageEquip::BUTTON_Close);
    leaveMenu(*this);
    EXPECT_FALSE(findWindow<CWinMenu>() || currentPlayer()->sleep() || CMap::Instance()->getArea()->block());
}

TEST_F(Play, AnOverfullBagBringsTheSaleOnArrival) {
    newGame();
    CItemBox& bag = COwnData::Instance()->itembox();
    while (bag.blank() >= 0) giveItem(FINE_SWORD, -1);
    warp(MulId(255, 50, 1));

    // The arrival itself opens the menu at the sale, with the field stopped, without a tap from
    // the player.
    EXPECT_TRUE(findWindow<CWinMenu>() && findWindow<CWinGarbageEquip>() && !findWindow<CWinMain>());
    EXPECT_TRUE(currentPlayer()->sleep() && CMap::Instance()->getArea()->block());
    tap<CMessageBox>(CMessageBox::BUTTON_OK);
    screenshot("menu-overfull-on-arrival");
}

TEST_F(Play, AMenuThatCannotOpenLeavesTheFieldToThePlayer) {
    newGame();
    CArea& area = *CMap::Instance()->getArea();
    tap<CWinMain>(CWinMain::BUTTON_Menu);
    window<CWinMenu>();
    // The button stops the field, and the menu takes it over from the button.
    EXPECT_EQ(area.blockHold().describe(), "area 0's block held by the menu");
    EXPECT_TRUE(hero().sleepHold().isHeldBy(*findWindow<CWinMenu>()));
    leaveMenu(*this);

    // A layout that cannot be read.
    t_WindowDataHeader layouts;
    // The entry announces one property and brings none. load() accepts that, and the failure comes
    // only when the menu is opened.
    layouts.m_aWindowData = {{.m_mId = CWinMenuBase::windowId, .m_propertyNum = 1}};
    ASSERT_TRUE(CWindowMgr::Instance()->load(encoded(layouts)));
    constexpr std::string_view NO_MENU = "can't open window resource:100_001_00000";
    tap<CWinMain>(CWinMain::BUTTON_Menu);
    step(SECOND);
    // Exactly one message after a whole second shows that the opening is not tried again step
    // after step. take() also removes what it counts, so the same text counts as 1 again further
    // down.
    EXPECT_EQ(log.take(NO_MENU), 1u);
    EXPECT_TRUE(findWindow<CWinMain>()) << "the display is gone with its buttons";
    EXPECT_FALSE(hero().sleep()) << hero().sleepHold().describe();
    EXPECT_FALSE(area.block()) << area.blockHold().describe();

    // An over-full bag has no menu to be sold in, on arrival or when the field comes free: nobody would give the
    // field back.
    CItemBox& bag = COwnData::Instance()->itembox();
    while (bag.blank() >= 0) giveItem(FINE_SWORD, -1);
    warp(MulId(255, 50, 1));
    EXPECT_EQ(log.take(NO_MENU), 1u);
    tap<CMessageBox>(CMessageBox::BUTTON_OK);
    // Fetched again, because the warp has entered another area and the reference above belongs to
    // the one left behind.
    CArea& shop = *CMap::Instance()->getArea();
    EXPECT_FALSE(hero().sleep()) << hero().sleepHold().describe();
    EXPECT_FALSE(shop.block()) << shop.blockHold().describe();
    // Blocking and releasing the area makes the field come free once more, which triggers another
    // attempt to open the sale. It fails with one message and must leave neither hold behind.
    shop.setBlock(true, theTest(), "the test");
    shop.setBlock(false, theTest(), "the test");
    EXPECT_EQ(log.take(NO_MENU), 1u);
    step(SECOND);
    EXPECT_FALSE(hero().sleep()) << hero().sleepHold().describe();
    EXPECT_FALSE(shop.block()) << shop.blockHold().describe();
}

// Four fingers are down, one on the menu button, when that one lifts as a fifth finger taps: the fifth, which had no
// stick of its own, takes the one the lifted finger leaves, and its lift is no second tap of the button.
TEST_F(Play, AFifthFingerThatTakesTheMenuButtonsStickDoesNotTapItAgain) {
    newGame();
    const Vec2 button = centerOf(*window<CWinMain>().find(CWinMain::BUTTON_Menu));
    // Three fingers 80 pixels apart around the middle, and the one on the button makes four.
    for (int finger = 0; finger < 3; ++finger) press(MIDDLE + Vec2(80.0f * static_cast<float>(finger - 1), 0), finger);
    press(button, 3);
    step(2);
    // No step lies between this lift and the next press, so the game meets both in the same step.
    release(3);
    press(MIDDLE + Vec2(0, 250), 4);
    step();
    release(4);
    step();
    for (int finger = 0; finger < 3; ++finger) release(finger);
    // A second is long enough for a repeated tap to show its effect before the windows are
    // checked.
    step(SECOND);
    EXPECT_THAT(log.problems(), testing::IsEmpty());
    window<CWinMenu>();
    EXPECT_EQ(findWindow<CWinMain>(), nullptr) << "the display came back under the menu";
    leaveMenu(*this);
    EXPECT_TRUE(findWindow<CWinMain>());
}

TEST_F(Play, MenuToolShortcut) {
    newGame();
    COwnData& own = *COwnData::Instance();
    // The two flags bring the bottle and its potions. The hammer stays unfound, which the refused
    // drop below relies on.
    findTreasures({44, 48});
    own.setPotion(2);
    putToolOnBar(*this, e_Treasure::PotionLevel, 2);
    openMenuAt(*this, CWinMenu::RADIO_Inventory);
    const auto dropTool = [&](uint32_t icon, int slot) {
        dropOnSlot(*this, *window<CWinInventory>().find(icon), slot);
    };
    dropTool(CWinInventory::ICON_Potion, 3);
    dropTool(CWinInventory::ICON_Hammer, 3);
    EXPECT_EQ(own.getShortCutInfo(3), t_ShortCutInfo(e_Treasure::PotionLevel)) << "the hammer has not been found";
    leaveMenu(*this);

    // Called directly, past the bar, since no slot can hold a tool that has not been found.
    window<CWinShortCut>().use(e_Treasure::Hammer);
    EXPECT_EQ(log.take("logic error"), 1u);

    const int potions = own.potion();
    currentPlayer()->setHp(20.0f);
    tap<CWinShortCut>(CWinShortCut::RENDERICON_ShortCut3);
    tap<CWinShortCut>(CWinShortCut::RENDERICON_ShortCut3);
    runUntil([] { return currentPlayer()->hp() > 100.0f; });
    EXPECT_EQ(own.potion(), potions - 1) << "the second tap came while the hero was drinking";
    // The same tool lies in two slots, and both have to show the new number, not just the one
    // tapped.
    for (const uint32_t slot : {CWinShortCut::RENDERICON_ShortCut2, CWinShortCut::RENDERICON_ShortCut3})
        EXPECT_EQ(window<CWinShortCut>().find(slot)->caption(), std::to_string(potions - 1));

    // The hero has to be free to act again. Otherwise the next use could be turned down for being
    // busy and never reach the absent skill.
    runUntil([] { return currentPlayer()->battle().Count() == 0 && currentPlayer()->checkSkill(); });
    own.setPotion(1);
    // Empties the skills, so that the potion is there but its skill cannot be found.
    CSkillMgr::Instance()->release();
    window<CWinShortCut>().use(e_Treasure::PotionLevel);
    EXPECT_EQ(log.take("logic error"), 1u);
    EXPECT_EQ(own.potion(), 1) << "a potion without its skill is not spent";
}

}  // namespace
}  // namespace brisel::test
