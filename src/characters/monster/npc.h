#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "characters/monster/npc_ai.h"
#include "characters/monster/npc_base.h"
#include "characters/monster/npc_status.h"

namespace brisel {

class CDrop;
class CNpcPop;
struct t_AiSkill;
struct t_AiUseSkill;
struct t_AiUseSkills;

/// A monster. Its only enemy is the player.
class CNpc : public CNpcBase, public INpcAI {
public:
    /// Seconds in which a respawned monster grows out of the ground.
    static constexpr float tmRepopAnim = 0.5f;

    /// `shape` is a cached model to reuse, or null.
    CNpc(CTaskMgr& mgr, CCharShape* shape);

    using CNpcBase::initialize;
    using CNpcBase::setCharShape;
    /// Sets a spawned monster up; 0 on success.
    virtual int initialize(std::shared_ptr<CNpcPop> slot, const CNpcStatus& sheet);
    /// Sets a summoned monster up and places it `range` from its summoner; 0 on success.
    virtual int initialize(CChar& parent, const CNpcStatus& sheet, float range, std::span<const float> params);
    int initialize(const CNpcStatus& sheet);
    /// Takes name, flags, model and size from the monster's record. False when a record is missing.
    bool setCharShape(uint32_t mNpcId, uint64_t uid, uint32_t flgBrokenPart);

    void update() override;
    /// Starts growing out of the ground.
    void repop();
    /// Kills the monster at once, with its death skill but without a report or drops.
    void destruct();
    void drop(const CDrop& table);

    /// Switches the AI mode: 0, or -1 while the monster cannot act and -2 while it uses a skill.
    int change(e_AIMode mode);
    /// Chases for `time` seconds, until the player is within `rangeMax`.
    void changeChaseBySkill(float time, float rangeMax);
    /// Glides toward a point; an acceleration or top speed of 0 takes the record's.
    void setInertiaMovePosition(Vec3 target, float acc, float vec);
    bool useSkill(uint32_t mSkill, uint64_t uidTarget, int angCorrect);

    /// Whether the monster could stand on that point: on ground, and touching no map object. Corrects the height.
    bool canStandAt(Vec3& pos);

    e_AIMode aiMode() const { return m_eAIMode; }
    /// The distances between which some skill of the current table reaches.
    float rangeMin() const;
    float rangeMax() const;
    int moveKind() const;
    uint16_t level() const { return m_level; }
    /// How near the player must come before the monster goes for him.
    float hateRange() const;
    CChar* parent() const { return m_cParent; }
    bool isRage() const { return false; }

    bool isSuperArmor() const override;
    bool isAquatic() const override;
    bool isLockable() const override;
    CCharStatus* status() const override { return m_cStatus.get(); }
    float maxhp() const override;
    void setMaxhp(float value) override;
    float hp() const override;
    void setHp(float value) override;

    bool move(Vec3 nowpos) override;
    bool updateBodyAngle() override;
    e_DamageKind onDamaged(int iPart, float fDamage, float magDmgHd, float magDown) override;
    int onDead(CChar* cAttacker) override;
    void dead() override;

    void aiStandInit() override;
    void aiStandExec() override { searchEnemy(); }
    void aiStandLateExec() override;
    void aiWalkInit() override;
    void aiWalkExec() override;
    void aiWalkLateExec() override;
    void aiChaseInit() override { giveUpDistantChase(); }
    void aiChaseExec() override { giveUpDistantChase(); }
    void aiChaseLateExec() override { aiChase(rangeMin(), rangeMax()); }
    void aiAttackInit() override {}
    void aiAttackExec() override {}
    void aiAttackLateExec() override;
    void aiTurnAndAttackInit() override {}
    void aiTurnAndAttackExec() override;
    void aiTurnAndAttackLateExec() override {}
    void aiChaseBySkillInit() { giveUpDistantChase(); }
    void aiChaseBySkillExec();
    void aiChaseBySkillLateExec() { aiChase(rangeMin(), m_fChaseBySkillRangeMax); }

protected:
    static constexpr float DEAD_HP = -1.0f;

    /// Follows a dead summoner into death.
    void dieWithParent();
    /// Dies without a blow: no death skill follows, and no skill begins after the one under way.
    void expire();
    /// Gives the model the shader under which it can fade.
    void prepareFade();
    /// One frame of a corpse's fade. True once the monster has been removed.
    bool fadeOut();
    void updateRepopAnim();
    void moveInertia(float dt);

    Ref<CChar> m_cParent;
    std::shared_ptr<CNpcPop> m_cNpcPop;
    float m_vecInertia = 0.0f;  ///< Top speed of the glide.
    float m_accInertia = 0.0f;
    Vec3 m_vInertia;  ///< Its velocity; its goal is `m_posTo`.

private:
    static constexpr int PLACEMENT_TRIES = 32;

    /// An entry of a skill table, and its remaining cool-down.
    struct t_UseSkills {
        const t_AiUseSkill* useSkill;
        float interval = 0.0f;
    };

    struct t_SkillInfo {
        float min = 0.0f;
        float max = 0.0f;
        std::vector<t_UseSkills> aUseSkills;
    };

    /// An entry whose range holds a target, and the heading from which it would strike.
    struct t_ReachSkillTarget {
        t_UseSkills* tUS;
        uint64_t uidTarget;
        int ang;
    };

    // Set-up: npc.cpp
    void setUpReactions(const t_NpcSrcDataOne& record);
    void setUpContactAttack(const t_NpcSrcDataOne& record);
    Vec3 findPlaceAround(Vec3 center, float range);
    static Vec3 randomDirection();
    bool hasGroundAt(Vec3& pos);
    bool hasFlag(uint16_t flag) const { return (m_flgNpc & flag) != 0; }

    // Modes and the chase: npc_ai.cpp
    void think();
    void exec();
    void lateExec();
    bool searchEnemy();
    void getHateChars();
    void giveUpDistantChase();
    bool walks() const;
    void aiChase(float rmin, float rmax);
    bool followPath(const CChar& player);
    bool canRunStraightTo(const CChar& player);
    void runTo(Vec3 point);
    void dropPath();

    // The glide: npc_inertia.cpp
    bool isGliding() const;
    void searchIneritaNextPosition();

    // The choice of a skill: npc_skills.cpp
    std::vector<t_SkillInfo> makeSkillTables(const std::vector<t_AiUseSkills>& tables) const;
    t_SkillInfo setSkillInfo(const t_AiUseSkills& table) const;
    static void updateSkillInterval(std::vector<t_SkillInfo>& tables, float dt);
    std::span<t_UseSkills> selectUseSkills();
    bool isAttackable();
    bool holds(const t_AiUseSkill& entry) const;
    void testReach(t_UseSkills& entry);
    static float totalWeight(const std::vector<t_ReachSkillTarget>& candidates);
    static std::optional<t_ReachSkillTarget> choose(const std::vector<t_ReachSkillTarget>& candidates);
    void useEntry(t_UseSkills& entry, uint64_t uidTarget);
    void useSkills(const std::vector<t_AiSkill>& skills, uint64_t uidTarget);

    // Damage and death: npc_damage.cpp
    void takeReactionTimesFromModel();
    e_DamageKind breakPart(int iPart);

    uint32_t m_mNpcSrcId = 0;
    std::unique_ptr<CNpcStatus> m_cStatus;
    uint16_t m_flgNpc = 0;
    uint16_t m_level = 1;
    float m_tmRepopAnim = 0.0f;
    bool m_hasReportedDeath = false;
    bool m_hasLeftSlot = false;

    e_AIMode m_eAIMode = e_AIMode::Stand;
    float m_tmStand = 0.0f;
    float m_rgHateSq = 0.0f;
    float m_rgHateRemoveSq = 0.0f;
    std::vector<Ref<CChar>> m_lstHateChars;
    std::vector<Grid> m_aPath;  ///< Goal first.
    int m_idxPath = -1;
    float m_tmChaseBySkill = 0.0f;
    float m_fChaseBySkillRangeMax = 2.5f;
    float m_tmInertiaMove = 0.0f;

    std::vector<t_SkillInfo> m_aLandSkillInfo;
    std::vector<t_SkillInfo> m_aFlySkillInfo;
    t_SkillInfo* m_CurrentSkillInfo = nullptr;
    t_UseSkills* m_cReserveUseSkills = nullptr;
    std::vector<t_ReachSkillTarget> m_lstReachSkill;       ///< Usable as the monster stands.
    std::vector<t_ReachSkillTarget> m_lstReachSkillNoAng;  ///< Usable after a turn.
};

}  // namespace brisel
