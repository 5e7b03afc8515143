#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "core/prelude.h"

namespace brisel {

class CBattleSkill;
class CChar;
struct t_SkillSrcData;

/// One character's skills: the running one, those that wait behind it, and the detached link skills.
class CBattle {
public:
    explicit CBattle(CChar& owner) : m_cChar(owner) {}
    CBattle(const CBattle&) = delete;
    CBattle& operator=(const CBattle&) = delete;

    /// Starts or queues a skill aimed at a point. False when the skill is unknown or refuses to start.
    bool useSkill(uint32_t mSkill, Vec3 posTgt, float magSpd);
    /// The record must outlive the skill, as those of CSkillMgr do.
    bool useSkill(const t_SkillSrcData& tSSD, Vec3 posTgt, float magSpd);
    /// Starts or queues a skill aimed at a character, turning at most `angCorrect` toward it.
    bool useSkill(uint32_t mSkill, uint64_t uidTarget, int angCorrect, float magSpd);
    bool insert(std::shared_ptr<CBattleSkill> skill);
    /// Leaves a skill without motion or movement at a point; it runs beside the queue.
    bool linkSkill(uint32_t mSkill, Vec3 posLink, int ang);

    /// Finishes the running skill; `bCancelAll` also empties the queue and `bMotion` forces the idle motion.
    void cancel(bool bCancelAll, bool bMotion);
    /// Drops everything, link skills too, without any end action.
    void clear();
    /// Forgets the skills that wait behind the running one, which goes on.
    void dropWaiting() { m_lstBattleSkill.clear(); }
    void update();

    /// Plays a motion on the owner and remembers it as the running skill's own.
    void setMotion(uint32_t motion, float speed, float crossFade, bool force);
    void setAnimId(uint32_t motion) { m_fcAnimId = motion; }
    /// Passes the pre-input time on when the owner is the player.
    void setSkillPrecedInputTime(float seconds);

    CBattleSkill* current() const { return m_cCurrent.get(); }
    bool isActive() const { return Count() > 0; }
    int Count() const { return static_cast<int>(m_lstBattleSkill.size()) + (m_cCurrent ? 1 : 0); }
    bool isEnableToCancel() const;

private:
    void updateLinkSkills();
    bool isOutranked(const CBattleSkill& running) const;
    bool start(std::shared_ptr<CBattleSkill> skill);
    void dropCurrent();
    void returnToIdle();

    CChar& m_cChar;
    // Shared, because a skill can be cancelled from inside its own step.
    std::shared_ptr<CBattleSkill> m_cCurrent;
    uint32_t m_fcAnimId = 0;
    std::deque<std::shared_ptr<CBattleSkill>> m_lstBattleSkill;
    std::vector<std::shared_ptr<CBattleSkill>> m_lstLinkBattleSkill;
};

}  // namespace brisel
