#pragma once

#include <unordered_map>

#include "combat/magic/abnormal_state_src.h"
#include "core/system/manager.h"
#include "items/item_kinds.h"

namespace brisel {

/// The table of magic effects and abnormal states. Records keep their address for the life of the manager.
class CMagicEffectSrcMgr : public IManager {
public:
    static constexpr uint32_t PACKAGE = MulId::Id(0, 5, 2);
    static constexpr int RARITY_NUM = 6;

    CMagicEffectSrcMgr();
    ~CMagicEffectSrcMgr() override;
    static CMagicEffectSrcMgr* Instance() { return m_instance; }

    bool initialize(const std::vector<CAssetBundle*>& aAB) override;
    void release() override;
    std::vector<uint32_t> getAssetBundleIds() const override { return {PACKAGE}; }

    /// Adds one file; of a damaged one only the records that were read whole, and answers false.
    bool load(std::span<const uint8_t> buffer);
    const t_MagicEffectSrc* find(uint32_t mId) const;
    const CAbnormalStateSrcOne* findAbnormalState(uint32_t mId) const;
    /// The sources of one rarity that an item of the category may roll, in table order.
    std::vector<const t_MagicEffectSrc*> get(int rarity, e_ItemCategory eCategory) const;
    std::string getMagicEffectName(e_MagicEffect eKind) const;

private:
    void addNames(const std::vector<t_MagicEffectMessage>& names);
    void addSources(std::vector<t_MagicEffectSrc> sources);
    void addStates(const std::vector<t_AbnormalState>& states);

    static inline CMagicEffectSrcMgr* m_instance = nullptr;

    std::unordered_map<uint32_t, t_MagicEffectSrc> m_dicMES;
    std::array<std::vector<const t_MagicEffectSrc*>, RARITY_NUM> m_aRarityMES;
    std::unordered_map<uint32_t, CAbnormalStateSrcOne> m_dicASSO;
    std::array<std::string, MAGIC_EFFECT_NUM> m_aMagicEffectName;
};

}  // namespace brisel
