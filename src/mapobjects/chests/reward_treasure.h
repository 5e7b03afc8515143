#pragma once

#include "mapobjects/chests/treasure.h"

namespace brisel {

class CReward;

/// A chest with an entry of the reward table.
/// Parameters: template, the two halves of the reward's identifier, its flag, flags that make it appear.
class CRewardTreasure final : public CTreasure {
public:
    using CTreasure::initialize;
    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;

private:
    /// Gives the reward, since only that tells whether there is anything to give.
    e_TreasureError check() override;
    std::shared_ptr<CMeshResource> getTreasure() override;
    Node* instantiateMesh(CMeshResource& cMR) override { return instantiateItem(cMR, *m_ido); }
    std::string getTreasureComment() const override { return m_msgRewards; }
    uint32_t bgm() const override;

    const CReward* m_cReward = nullptr;
    std::string m_msgRewards;
    std::shared_ptr<CItemDataOne> m_ido;
};

}  // namespace brisel
