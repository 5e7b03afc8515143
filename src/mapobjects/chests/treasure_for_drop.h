#pragma once

#include "mapobjects/chests/treasure.h"

namespace brisel {

class CArea;

/// The chest that a monster's item lies in, for a while. Its node comes from the map's pool.
class CTreasure4Drop final : public CTreasure {
public:
    static constexpr float tmLife = 20.0f;

    /// Sets one down in the cell of `position`, facing a neighbour of the same height. Null when there is no room.
    static CTreasure4Drop* create(std::shared_ptr<CItemDataOne> cIDO, const Vec3& position);

    using CTreasure::initialize;
    void initialize(std::shared_ptr<CItemDataOne> cIDO, int dir);
    /// Ends the chest at once.
    void release();
    bool isLocked() const override { return m_bLock; }

private:
    void updateState() override;
    std::shared_ptr<CMeshResource> getTreasure() override;
    Node* instantiateMesh(CMeshResource& cMR) override { return instantiateItem(cMR, *m_cIDO); }
    std::string getTreasureComment() const override;
    uint32_t bgm() const override;
    void finish() override;
    void handBack();

    bool m_bLock = true;
    std::shared_ptr<CItemDataOne> m_cIDO;
    float m_time = 0.0f;  ///< left
    Ref<CArea> m_area;
};

}  // namespace brisel
