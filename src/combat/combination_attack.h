#pragma once

#include <span>
#include <unordered_map>

#include "core/records/mul_id.h"
#include "core/records/record.h"
#include "core/system/manager.h"
#include "core/system/singleton.h"

namespace brisel {

/// The skills that successive taps step through with one weapon.
struct t_CombinationAttack : Record<t_CombinationAttack> {
    MulId m_mId;
    std::vector<MulId> m_aCombination;

    void fields(auto& io) {
        io.value("m_mId", m_mId);
        io.list("m_aCombination", m_aCombination, COUNT_8);
    }
};

/// The combination-attack file.
struct t_CombinationAttackHeader : Record<t_CombinationAttackHeader> {
    uint32_t m_magicNo = 0xFEED0022;
    std::vector<t_CombinationAttack> m_aData;

    void fields(auto& io) {
        io.value("m_magicNo", m_magicNo);
        io.list("m_aData", m_aData, COUNT_16);
    }
};

/// The table of attack chains. Records keep their address for the life of the manager.
class CCombinationAttackMgr : public IManager, public Singleton<CCombinationAttackMgr> {
public:
    static constexpr uint32_t PACKAGE = MulId::Id(0, 6, 2);

    CCombinationAttackMgr();

    bool initialize(const std::vector<CAssetBundle*>& aAB) override;
    void release() override { resignInstance(); }
    std::vector<uint32_t> getAssetBundleIds() const override { return {PACKAGE}; }

    /// Adds one table; of a damaged one only the records that were read whole, and answers false.
    bool load(std::span<const uint8_t> buffer);
    const t_CombinationAttack* find(uint32_t id) const;

private:
    std::unordered_map<uint32_t, t_CombinationAttack> m_dicCA;
};

}  // namespace brisel
