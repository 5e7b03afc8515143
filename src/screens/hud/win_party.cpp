/*
 * Shows hearts, money and keys from the save data and the player's hit points. A refresh settles
 * which controls are visible; it runs at creation and when the dungeon number changes. How full
 * the hearts are is set in each update. A change of money or keys alone therefore needs a call to
 * refresh from outside.
 */
#include "screens/hud/win_party.h"

#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/save/own_data.h"
#include "map/map.h"

namespace brisel {
namespace {

constexpr int HP_PER_HEART = 100;
constexpr int HEART_STEPS = 8;
constexpr int MOST_MONEY_SHOWN = 999'999;
constexpr int MOST_KEYS_SHOWN = 99;
constexpr int LAST_DUNGEON_WITH_BOSS_KEY = 19;
constexpr int BOSS_KEY_FLAG_BASE = 158;

int currentDungeonNo() {
    return CMap::Instance() ? CMap::Instance()->dungeonNo() : 0;
}

}  // namespace

void CWinParty::onCreate() {
    // Relies on the ids of a row being consecutive.
    const auto findRow = [this](std::span<Ref<CWinCtrlBase>> row, uint32_t id) {
        for (Ref<CWinCtrlBase>& ctrl : row) ctrl = find(id++);
    };
    findRow(m_aHpCtrl, TEXTURE_Heart0);
    findRow(m_aGoldCtrl, TEXTURE_Gold0);
    findRow(m_aKeyCtrl, TEXTURE_Key0);
    refresh();
}

void CWinParty::refresh() {
    const COwnData* own = COwnData::Instance();
    if (!own) return;
    m_dungeonNo = currentDungeonNo();

    const int life = own->getTreasureLevel(e_Treasure::Life);
    for (int i = 0; i < std::ssize(m_aHpCtrl); ++i)
        if (m_aHpCtrl[i]) m_aHpCtrl[i]->setHide(i >= life);

    setNumberTexture(m_aGoldCtrl, std::min(own->money(), MOST_MONEY_SHOWN));

    const int keys = own->keynum();
    setNumberTexture(m_aKeyCtrl, std::min(keys, MOST_KEYS_SHOWN));
    // Zero keys were spelled as a visible 0 just above, so this has to come afterwards.
    for (const uint32_t id : {TEXTURE_Key, TEXTURE_Key0}) setCtrlHide(id, keys == 0);

    // Dungeon 1 uses flag 160 and dungeon 19 uses flag 196.
    const bool hasBossKey = m_dungeonNo >= 1 && m_dungeonNo <= LAST_DUNGEON_WITH_BOSS_KEY &&
                            own->checkFlag(BOSS_KEY_FLAG_BASE + 2 * m_dungeonNo);
    setCtrlHide(TEXTURE_BossKey, !hasBossKey);
}

void CWinParty::setNumberTexture(std::span<const Ref<CWinCtrlBase>> aCtrl, int n) {
    const std::string digits = std::to_string(std::max(n, 0));
    for (size_t i = 0; i < aCtrl.size(); ++i) {
        if (!aCtrl[i]) continue;
        aCtrl[i]->setHide(i >= digits.size());
        if (i < digits.size()) aCtrl[i]->setPartId(FiveCC(digits.substr(i, 1)));
    }
}

int CWinParty::heartEighths(float hp, int heart) {
    // At 250 hit points hearts 0 and 1 give 8, heart 2 gives 50 * 8 / 100 = 4, and heart 3 is
    // clamped to 0. The division rounds down, so 99 points fill 7 eighths.
    const int points = std::max(saturate(hp + 0.5f), 0);
    return std::clamp(points - heart * HP_PER_HEART, 0, HP_PER_HEART) * HEART_STEPS / HP_PER_HEART;
}

void CWinParty::onUpdate() {
    // The window opens before the map is built.
    if (currentDungeonNo() != m_dungeonNo) refresh();

    const CPlayer* player = currentPlayer();
    if (!player) return;
    FiveCC part("h0");
    // Stops at the first heart that refresh has hidden, so the life level also limits this loop.
    for (int i = 0; i < std::ssize(m_aHpCtrl) && m_aHpCtrl[i] && !m_aHpCtrl[i]->hide(); ++i) {
        part.setAt(1, static_cast<char>('0' + heartEighths(player->hp(), i)));
        m_aHpCtrl[i]->setPartId(part);
    }
}

}  // namespace brisel
