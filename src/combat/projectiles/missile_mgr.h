#pragma once

#include <memory>
#include <vector>

#include "core/prelude.h"
#include "core/system/hold.h"

namespace brisel {

class CBattleSkillBomb;
class CBattleSkillMissile;
class CChar;
struct t_SkillHitData;

/// Owns a scene's missiles and bombs. Disabling it freezes them.
class CBattleSkillMissileMgr : public Component {
public:
    static CBattleSkillMissileMgr* Instance() { return m_instance; }

    bool shootMissile(CChar& cChar, Vec3 posStart, int angDir, Vec3 posTgt, const t_SkillHitData& tSHD);
    bool shootHorming(CChar& cChar, CChar* cTarget, Vec3 posStart, int angDir, Vec3 posTgt, const t_SkillHitData& tSHD);
    bool setBomb(CChar& cChar, Vec3 posStart, const t_SkillHitData& tSHD);
    /// Ends one missile; bombs cannot be cancelled.
    void cancel(uint64_t uid);
    /// Ends every missile; bombs burn on.
    void clear();
    /// Missiles stand still while any taker (an area's block) holds their stop.
    void setStop(bool stop, const engine::Tracked& taker, std::string_view name);
    bool isStopped() const { return m_stop.isHeld(); }
    const Hold& stopHold() const { return m_stop; }

    const std::vector<std::shared_ptr<CBattleSkillMissile>>& missiles() const { return m_dcMissile; }
    const std::vector<std::shared_ptr<CBattleSkillBomb>>& bombs() const { return m_dcBomb; }

    void created() override;
    void tick() override;
    void destroyed() override;

private:
    bool launch(std::shared_ptr<CBattleSkillMissile> missile, CChar& cChar, Vec3 posStart, int angDir, Vec3 posTgt);

    // In launch order. Shared, because a hit can start an event scene, which clears the missiles in mid-step.
    std::vector<std::shared_ptr<CBattleSkillMissile>> m_dcMissile;
    std::vector<std::shared_ptr<CBattleSkillBomb>> m_dcBomb;
    Hold m_stop{"the missiles' stop"};
    static inline CBattleSkillMissileMgr* m_instance = nullptr;
};

}  // namespace brisel
