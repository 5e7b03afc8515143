/*
 * Gives an entry of the reward table through the common chest opening. The gift is made and saved
 * in check, so getTreasure only fetches the model of the item in m_ido, and m_msgRewards keeps the
 * text until the message step asks for it.
 */
#include "mapobjects/chests/reward_treasure.h"

#include "core/save/own_data.h"
#include "items/catalogue/item_src_mgr.h"
#include "items/catalogue/reward.h"
#include "items/inventory/item_data_one.h"
#include "resources/sound/sound_ids.h"

namespace brisel {

bool CRewardTreasure::initialize(uint32_t mMap, uint8_t, int dir, ObjectParams param) {
    m_mMap = mMap;
    m_param.assign(param.begin(), param.end());
    m_dir = dir;
    if (param.size() < 4) return false;

    const MulId reward = MulId::Id(param[1], param[2]);
    m_cReward = CItemSrcMgr::Instance() ? CItemSrcMgr::Instance()->findReward(reward) : nullptr;
    if (!m_cReward) {
        log::error("can't find reward!!:{}", reward);
        return false;
    }
    // Index 3 holds the flag: four parameters give a chest without appear flags, a fifth starts
    // them at index 4.
    setUp(3);
    return true;
}

e_TreasureError CRewardTreasure::check() {
    // Without a text the flag stays unset, so the chest remains locked and can be tried again.
    const std::optional<std::string> text = m_cReward->present(m_ido, 0);
    if (!text) return e_TreasureError::ItemBoxNoEmpty;

    m_msgRewards = *text;
    COwnData& own = *COwnData::Instance();
    own.setFlag(m_idxFlag);
    own.calcTreasureLevel(true);
    own.save();
    return e_TreasureError::None;
}

std::shared_ptr<CMeshResource> CRewardTreasure::getTreasure() {
    return m_ido ? referenceModel(m_ido->model().m_mId) : nullptr;
}

uint32_t CRewardTreasure::bgm() const {
    // The music table's drop fanfare; 51.0.10 is the ending's tune, which would play at every chest.
    return c_BGM::DropTreasure;
}

}  // namespace brisel
