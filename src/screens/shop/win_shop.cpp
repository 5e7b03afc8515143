/*
 * Sells healing, potions, bombs and equipment against the player's saved money. Setup turns the
 * offers into lines, each with a count, and shows line i in row i of the list box. Clicks change a
 * count, then updateCounts limits it and redraws the counts, buttons and total. A purchase takes
 * the whole price, delivers line by line, saves, and hands a record of what was bought to the
 * result window.
 */
#include "screens/shop/win_shop.h"

#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/maths/saturate.h"
#include "core/save/own_data.h"
#include "items/catalogue/item_src_mgr.h"
#include "items/inventory/item_data_one.h"
#include "screens/shop/goods.h"
#include "screens/shop/win_shop_result.h"
#include "ui/controls/ctrl_texture.h"
#include "ui/messages/message.h"

namespace brisel {
namespace {

constexpr int POTION_PRICE_PER_LEVEL = 200;
constexpr int BOMB_PRICE = 50;
constexpr int MOST_OF_ONE_EQUIPMENT = 9;

}  // namespace

struct CWinShop::Line {
    CShopItem goods;
    int count = 0;
};

// The constructor and destructor are defined here, below Line, because the header only declares
// that type and the vector needs it complete to build and destroy its elements.
CWinShop::CWinShop() = default;

CWinShop::~CWinShop() = default;

CWinShop* CWinShop::create(std::string_view owner, uint32_t mShopId, CWindowBase* parent) {
    const CShop* shop = CItemSrcMgr::Instance() ? CItemSrcMgr::Instance()->findShop(mShopId) : nullptr;
    CWinShop* window = shop ? CWinShopBase::create(parent) : nullptr;
    if (window) window->initialize(owner, *shop);
    return window;
}

int CWinShop::healPrice(int lifeLevel) {
    constexpr int STARTING_LIFE = 3;
    constexpr float STARTING_TENS = 5.0f;
    constexpr float GROWTH_PER_LIFE = 1.2f;
    // Grows by a fifth per life level above 3 and is worked out in tens, so prices are multiples
    // of ten: level 3 gives 5 * 10 = 50, level 4 gives 6 * 10 = 60.
    return saturate(STARTING_TENS * std::pow(GROWTH_PER_LIFE, static_cast<float>(lifeLevel - STARTING_LIFE))) * 10;
}

void CWinShop::initialize(std::string_view owner, const CShop& shop) {
    if (CWinCtrlBase* title = find(TEXT_Title)) title->setCaption(CMessage::format(title->defaultCaption(), owner));
    m_lbItem = find(LISTBOX_Item);
    refresh(shop);
}

// Runs once, from initialize, so the choice of goods, their prices and the two capacities stay
// fixed while the window is open. The stock held is read afresh in mostOf.
void CWinShop::refresh(const CShop& shop) {
    const CPlayer* player = currentPlayer();
    if (!player || !m_lbItem) return;
    const COwnData& own = *COwnData::Instance();
    m_capBomb = own.maxBomb();
    m_capPotion = own.maxPotion();

    m_lines.clear();
    const auto offer = [this](e_ShopItemKind kind, int price) { m_lines.push_back({CShopItem(price, kind)}); };
    // Healing is offered only to a player who is short of health.
    if (player->hp() < player->maxhp()) offer(e_ShopItemKind::Heal, healPrice(own.getTreasureLevel(e_Treasure::Life)));
    // A capacity of 0 keeps potions off the list altogether; the same goes for bombs below. At
    // potion level 3 one potion costs 3 * 200 = 600.
    if (m_capPotion >= 1) {
        offer(e_ShopItemKind::Potion, own.getTreasureLevel(e_Treasure::PotionLevel) * POTION_PRICE_PER_LEVEL);
    }
    if (m_capBomb >= 1) offer(e_ShopItemKind::Bomb, BOMB_PRICE);
    for (const CShopItem& stock : shop.shopitems()) m_lines.push_back({stock});

    m_lbItem->resize(static_cast<int>(m_lines.size()));
    // Rows and lines are paired by index alone, so m_lines must not be reordered or resized
    // without refilling the list.
    for (int i = 0; i < m_lbItem->count(); ++i) showGoods(m_lines[i], *m_lbItem->getContentsFromIndex(i));
    updateCounts();
}

void CWinShop::showGoods(const Line& line, CWinContents& row) const {
    const CItemSrcDataOne* equipment = line.goods.isdo();
    if (auto* icon = row.find<CWinCtrlIcon>(ICON_Item)) {
        if (equipment) {
            equipment->setItemIcon(*icon, 0, 0, false);
        } else {
            CShopItem::setItemIcon(*icon, line.goods.kind());
        }
    }
    row.setCtrlCaption(TEXT_Item, equipment ? equipment->name() : getCaption(goodsName(line.goods.kind())));
    row.setCtrlCaption(TEXT_Price, std::to_string(line.goods.sell()));
}

int CWinShop::mostOf(const Line& line) const {
    switch (line.goods.kind()) {
    case e_ShopItemKind::Heal: return 1;
    // The room left: a capacity of 5 with 3 in stock allows 2 more. The max gives 0 when the stock
    // is already above the capacity, so a count can't turn negative.
    case e_ShopItemKind::Potion: return std::max(0, m_capPotion - COwnData::Instance()->potion());
    case e_ShopItemKind::Bomb: return std::max(0, m_capBomb - COwnData::Instance()->bomb());
    default: return MOST_OF_ONE_EQUIPMENT;
    }
}

void CWinShop::updateCounts() {
    for (int i = 0; i < m_lbItem->count(); ++i) {
        Line& line = m_lines[i];
        const CWinContents& row = *m_lbItem->getContentsFromIndex(i);
        // The click handler adds one without checking, so this is where the limit is enforced.
        line.count = std::min(line.count, mostOf(line));
        if (CWinCtrlBase* number = row.find(TEXT_Num)) {
            // The pattern is the control's default caption, which stays intact, so the number can
            // be filled in again at each change.
            number->setCaption(CMessage::format(number->defaultCaption(), line.count));
        }
        row.setCtrlDisable(BUTTON_Item, line.count == mostOf(line));
        row.setCtrlDisable(BUTTON_Cancel, line.count == 0);
    }
    const int money = COwnData::Instance()->money();
    setCtrlCaption(RICHTEXT_Total, CMessage::capacitynum(calcPrice(), money));
    setCtrlDisable(BUTTON_Purchase, calcPrice() > money);
}

int CWinShop::calcPrice() const {
    int64_t total = 0;
    // Summed in 64 bits because price times count can exceed an int: 9 units at 300,000,000 make
    // 2,700,000,000, which the next line cuts to 2,147,483,647 instead of letting it wrap.
    for (const Line& line : m_lines) total += int64_t{line.goods.sell()} * line.count;
    return static_cast<int>(std::min<int64_t>(total, INT32_MAX));
}

void CWinShop::onClick(CWinCtrlBase& cCtrl) {
    switch (cCtrl.id()) {
    case BUTTON_Item:
    case BUTTON_Cancel: {
        int& count = m_lines[m_lbItem->getContentsIndex(&cCtrl)].count;
        // Cancel drops the whole count to 0, not just one unit.
        count = cCtrl.id() == BUTTON_Item ? count + 1 : 0;
        updateCounts();
        break;
    }
    case BUTTON_Purchase: purchase(); break;
    case BUTTON_Close: close(0); break;
    }
}

void CWinShop::purchase() {
    COwnData& own = *COwnData::Instance();
    const int total = calcPrice();
    // Repeats the test behind the disabled button, against the money held at this moment; on
    // refusal the counts are kept.
    if (total > own.money()) {
        log::warning("money is short!!.:{}({})", total, own.money());
        return;
    }
    // The full price is taken before delivery, because deliver pays back the units that it can't
    // make.
    own.addMoney(-total);
    t_Purchase bought;
    for (Line& line : m_lines) {
        if (line.count > 0) deliver(line, bought);
        line.count = 0;
    }
    // One save after the loop stores the payment, the goods and any refund together.
    own.save();
    CWinShopResult::create(bought);
}

void CWinShop::deliver(const Line& line, t_Purchase& bought) const {
    COwnData& own = *COwnData::Instance();
    switch (line.goods.kind()) {
    case e_ShopItemKind::Heal:
        if (CPlayer* player = currentPlayer()) player->setHp(player->maxhp());
        bought.isHeal = true;
        break;
    case e_ShopItemKind::Potion:
        own.setPotion(own.potion() + line.count);
        bought.nPotion = line.count;
        break;
    case e_ShopItemKind::Bomb:
        own.setBomb(own.bomb() + line.count);
        bought.nBomb = line.count;
        break;
    case e_ShopItemKind::Equipment:
        // Units are created one by one, so each is an item of its own. If one of 3 units at 100
        // can't be created, 100 of the 300 paid goes back.
        for (int unit = 0; unit < line.count; ++unit) {
            const t_RewardItem roll{.m_aId = {line.goods.isdo()->id()}};
            if (const auto item = CItemDataOne::create(roll, 1.0f, 1.0f)) {
                own.itembox().insert(item);
                bought.equipments.push_back(item);
            } else {
                own.addMoney(line.goods.sell());
            }
        }
        break;
    }
}

}  // namespace brisel
