#pragma once

#include <span>
#include <unordered_map>

#include "combat/skill_data.h"
#include "core/system/manager.h"
#include "core/system/singleton.h"

namespace brisel {

/// The skill table. Records keep their address for the life of the manager.
class CSkillMgr : public IManager, public Singleton<CSkillMgr> {
public:
    static constexpr uint32_t PACKAGE = MulId::Id(0, 6, 0);

    CSkillMgr();

    bool initialize(const std::vector<CAssetBundle*>& aAB) override;
    void release() override { resignInstance(); }
    std::vector<uint32_t> getAssetBundleIds() const override { return {PACKAGE}; }

    /// Adds one table; of a damaged one only the records that were read whole, and answers false.
    bool load(std::span<const uint8_t> buffer);
    const t_SkillSrcData* find(uint32_t id) const;

private:
    std::unordered_map<uint32_t, t_SkillSrcData> m_dicSSD;
};

}  // namespace brisel
