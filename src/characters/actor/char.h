#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "characters/actor/collide_protocol.h"
#include "characters/char_types.h"
#include "characters/model/animation_types.h"
#include "characters/status/status_kinds.h"
#include "characters/task/task.h"
#include "combat/magic/magic_effect_buffer.h"
#include "core/records/mul_id.h"
#include "core/system/hold.h"
#include "effects/effect_emitter.h"
#include "items/item_kinds.h"

namespace brisel {

class CAbnormalStateBuffer;
class CBaseHitBound;
class CBattle;
class CCharShape;
class CCharStatus;
class CHookSkill;
class CPlayer;
struct t_CharShape;
enum class e_TargetType : uint8_t;

/// The actor behind the player, monsters, town people and the people of event scenes.
///
/// Whatever moves a character only writes its current position. `lateUpdate` then walks there from the old position,
/// against map objects and cells, and decides where the character really ends.
class CChar : public CTask, public IHaveEnter, public IObject, public IEffectEmitter {
public:
    static constexpr float COLLISION_R = 0.5f;
    static constexpr float COLLISION_THICKNESS = 1.0f;
    static constexpr float KNOCKBACK_SPEED = 4.5f;
    static constexpr float DAMAGED_SE_INTERVAL = 3.0f;
    static constexpr float Gravity = 9.8f;
    /// The longest step of a walk.
    static constexpr float DELTA = 0.25f;
    /// The most ground speed that a character carries into a drop.
    static constexpr float maxDropSpeed = 1.5f;
    /// One entry for each `e_MoveType`, then the lengths of the three timed turns while flying.
    static constexpr int SPEED_TABLE_SIZE = 18;

    /// The latest hit.
    struct t_Damage {
        uint16_t uFlag = 0;  ///< `e_DamageFlag` bits and the `e_DamageKind`
        e_AttributeKind eAttrKind = e_AttributeKind::None;
        float fDamage = 0.0f;
        std::array<float, ATTRIBUTE_NUM> damages{};  ///< the numbers that pop up

        void initialize() { *this = {}; }
    };

    /// One hit sphere and its distance from a point.
    struct HitBound {
        Vec3 m_center;
        float m_radius = 0.0f;
        float m_distance = 0.0f;
    };

    /// Without a `shape` the character gets a node and an empty model of its own. See `CTaskMgr::make`.
    CChar(CTaskMgr& mgr, e_ObjectType eType, CCharShape* shape);
    ~CChar() override;

    /// Wakes the character on the ground at (x, z) with every timer and the hit points at 0.
    virtual void initialize(int area, e_Relation eRelation, uint64_t uid, float x, float z, int angBody);
    void release() override;
    void update() override;
    void lateUpdate() override;
    /// Also freezes or resumes the model's animation. This is the character's own flag: it sleeps while that is set
    /// or anybody holds its sleep.
    void setSleep(bool sleep) override;
    bool sleep() const override { return CTask::sleep() || m_sleepHold.isHeld(); }
    /// Holds the character asleep for `taker` (an area's block, the menu, a scene), or gives back `taker`'s hold.
    void holdSleep(bool sleep, const engine::Tracked& taker, std::string_view name);
    const Hold& sleepHold() const { return m_sleepHold; }
    /// Forgets the holders of its sleep that have ended, and wakes the model when none is left.
    void settleSleep();
    bool active() const;
    void setActive(bool active);

    /// Under an event scene a character neither turns nor walks by itself.
    void updateForEvent();
    void lateUpdateForEvent();
    bool isEventMode() const { return m_isEventMode; }
    void setEventMode(bool isEventMode) { m_isEventMode = isEventMode; }

    // Identity.

    uint64_t uid() const { return m_uid; }
    void setUid(uint64_t uid) { m_uid = uid; }
    e_ObjectType type() const override { return m_eCharType; }
    const std::string& name() const { return m_name; }
    e_Relation relation() const { return m_eRelation; }
    bool isEnemy(const CChar& other) const;
    int area() const { return m_area; }
    void setArea(int area) { m_area = area; }
    virtual bool isLockable() const { return false; }

    // Model and hit bounds.

    Node* gameObject() const { return m_gameObject; }
    Node* transform() const { return m_gameObject; }
    virtual CCharShape* shape() const { return m_cShape; }
    virtual void setCharShape(const t_CharShape& tShape);
    /// Flying characters play the flying form of `eAnimation`.
    void setAnimation(e_Animation eAnimation, float motionSpeed = 1.0f, float crossFade = TABLE_CROSS_FADE,
                      bool bForce = false);
    virtual float radius() const { return m_radius; }
    float scale() const { return m_scale; }
    /// Where the hit-point gauge hangs.
    Vec3 gagePosition() const;

    /// One for each body part; empty until the model is loaded.
    const std::vector<std::shared_ptr<CBaseHitBound>>& hitbounds() const { return m_aHitBound; }
    /// Rebuilds the hit bounds after a change of model, and moves them.
    virtual void updateHitBound();
    void updateHitPos();
    bool nearHitBound(HitBound& hb, Vec3 position) const;
    std::vector<CChar*> getTargetChar(e_TargetType eType);

    // As an effect emitter.

    uint32_t animationId() const override;
    Node* getTransform(uint32_t fcBone) override;
    bool bindable() const { return true; }

    // Position and facing.

    Vec3 position() const { return m_posNow; }
    void setPosition(Vec3 position) { m_posNow = position; }
    Vec3 positionOld() const { return m_posOld; }
    void setPositionOld(Vec3 position) { m_posOld = position; }
    Vec3 positionTo() const { return m_posTo; }
    void setPositionTo(Vec3 position) { m_posTo = position; }
    /// Puts the character on the ground there at once, without a walk.
    void setForcePosition(float x, float z);
    /// Moves the current position; a refusing map object cancels the push.
    void push(Vec3 velocity);

    /// The heading being turned to. Both setters turn the body at once.
    int angle() const;
    void setAngle(int angle);
    Quat rotation() const;
    void setRotation(const Quat& rotation);
    Quat bodyRotation() const { return m_toQuatBody; }
    bool isTurn() const;

    // Steering.

    /// Turns first, for as long as the speed table says for a turn of that size; answers that time.
    float moveTo(e_MoveType eMove, Vec3 posTo, int angBody, float knockbackLimit = 0.0f);
    /// `rotateSpeed` is the length of a timed turn in seconds (0 turns freely), `rotateK` the part already done.
    void moveTo(Vec3 posTo, int angBody, float rotateSpeed, float rotateK, e_MoveType eMove, e_MoveType eRotate);
    void moveTo(Vec3 posTo, Quat qtBody, float rotateSpeed, float rotateK, e_MoveType eMove, e_MoveType eRotate);
    void stop(bool bMotion);
    void stop(Vec3 pos, Quat qtBody, float rotateSpeed, bool bMotion);
    void stop(Vec3 pos, int angBody, float rotateSpeed, bool bMotion);
    /// False while a timed turn holds the character in place.
    virtual bool updateBodyAngle();
    /// True when a walk moved the character.
    bool updatePosition();
    /// One frame of a walk.
    virtual bool move(Vec3 nowpos);
    Vec3 velocity() const;
    float getMoveSpeed(e_MoveType eMove) const;
    float getMoveTime(Vec3 posTo) const;
    void setMoveAnimation(e_Animation eAnimation, e_MoveType eRotate);
    /// Of forward, back, left and right, the one that `vec` points to for a body turned so.
    static e_Animation selectDirectiveAnimation(const std::array<e_Animation, 4>& table, Vec3 vec, const Quat& qtBody);

    float speed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }
    e_MoveType moveType() const { return m_eMoveType; }
    void setMoveType(e_MoveType eMove) { m_eMoveType = eMove; }
    /// It moved in its last update.
    bool isMove() const { return m_bMove; }
    bool isStop() const { return !m_bMove; }
    bool isWalk() const { return m_eMoveType == e_MoveType::Walk; }
    bool isFly() const { return m_eMoveType == e_MoveType::FlyStop || m_eMoveType == e_MoveType::FlyMove; }
    bool isDrop() const { return m_eMoveType >= e_MoveType::DropTop && m_eMoveType <= e_MoveType::DropLast; }
    bool isKnockback() const { return m_eMoveType == e_MoveType::Knockback; }

    // The walk against the map.

    bool isEnter(Grid, float) const override { return true; }
    bool isAir() const override;
    bool isAquatic() const override { return false; }
    e_EnterResult enterResult() const { return m_eEnterResult; }
    void setEnterResult(e_EnterResult result) override { m_eEnterResult = result; }
    void setDamageHitData(const t_SkillHitData* hitData) override { m_shdDamage = hitData; }

    /// Tests one step from `pos`, and writes where it ends. A step over an edge starts a drop.
    e_CheckGridResult checkGrid(Vec3& result, Vec3 pos, Vec3 delta);
    /// Asks the map objects that a step from `pos` would touch; false when one refuses.
    bool checkCollision(Vec3 delta, Vec3 pos);
    void drop(Vec3& pos);
    /// True when the character has fallen below its cell, which ends the fall.
    bool dropProcess(Vec3 pos);
    void lieOnTheFloor(Vec3 pos, float floor);
    /// Dead on the floor of its cell, below the ground of a hole or of water, where nothing lets it fall further.
    bool liesOnTheFloor(Vec3 pos) const;
    void landing();
    /// After a drop it goes back to the last safe cell; otherwise it first looks where it is.
    void gotoSafePosition(bool bDrop);
    /// Searches a square spiral of that many legs around `base`.
    bool findSafePosition(Vec3& found, Vec3 base, int legs);

    // Timers. The setters only raise them, except `setSystemInvincible`.

    float noOperation() const { return m_tmNoOperation; }
    void setNoOperation(float time) { m_tmNoOperation = std::max(m_tmNoOperation, time); }
    float noMove() const { return m_tmNoMove; }
    void setNoMove(float time) { m_tmNoMove = std::max(m_tmNoMove, time); }
    float invincible() const { return m_tmInvincible; }
    void setInvincible(float time) { m_tmInvincible = std::max(m_tmInvincible, time); }
    float stun() const { return m_tmStun; }
    void setStun(float time);
    /// An invincibility that the model shows by blinking.
    float systemInvincible() const { return m_tmSystemInvincible; }
    void setSystemInvincible(float time);

    bool isStun() const { return m_tmStun > 0.0f; }
    bool isNoOperation() const { return m_tmNoOperation > 0.0f || isDead() || isStun(); }
    bool isNoMove() const { return m_tmNoMove > 0.0f || isDead() || isStun(); }
    bool isInvincible() const { return m_tmInvincible > 0.0f || m_tmSystemInvincible > 0.0f; }
    bool isCollision() const { return !isInvincible() && !isDead(); }

    // Status.

    virtual CCharStatus* status() const { return nullptr; }
    /// Recomputes the sheet with the character's magic effects; -1 without a sheet.
    int calcStatus();
    static int calcStatus(CCharStatus& status, const CMagicEffectBuffer* magic);
    e_AttributeKind attribute() const;
    virtual void setEquipSetIndex(int /*index*/, uint64_t /*flags*/) {}

    virtual float maxhp() const { return m_maxhp; }
    virtual void setMaxhp(float maxhp);
    virtual float hp() const { return m_hp; }
    virtual void setHp(float hp) { m_hp = std::min(hp, m_maxhp); }
    virtual float HPRecovery() const { return m_HPRecovery; }
    virtual void setHPRecovery(float recovery) { m_HPRecovery = recovery; }
    virtual float maxmp() const { return m_maxmp; }
    virtual void setMaxmp(float maxmp) { m_maxmp = maxmp; }
    virtual float mp() const { return std::max(m_mp, 0.0f); }
    virtual void setMp(float mp) { m_mp = mp; }
    virtual float MPRecovery() const { return m_MPRecovery; }
    virtual void setMPRecovery(float recovery) { m_MPRecovery = recovery; }
    /// Exactly 0 hit points is still alive.
    bool isDead() const { return hp() < 0.0f; }

    // Fighting.

    CBattle& battle() const { return *m_cBattle; }
    CMagicEffectBuffer& magic() { return m_cMEB; }
    const CMagicEffectBuffer& magic() const { return m_cMEB; }
    CAbnormalStateBuffer& abnormalstatebuffer() const { return *m_cAbnormalStateBuffer; }
    virtual bool isSuperArmor() const { return false; }
    bool isDown() const { return isDead() || m_isDown; }
    void setDown(bool isDown) { m_isDown = isDown; }
    float getupTime() const { return m_tmGetUp; }
    /// The hit that touching this character deals to the player now, or null.
    const t_SkillHitData* breakaway() const { return m_tmBreakaway > 0.0f ? nullptr : m_hdBreakaway; }
    virtual void setBreakawayInterval(float time) { m_tmBreakaway = time; }
    /// The running skill is charging through other characters.
    bool isSkillBreakaway() const;

    /// The one entry for all damage and healing. `posHit` is where the effect shows, `posAtk` where the knockback
    /// comes from. 0 when the hit was applied, -2 without a status sheet or for a failed heal, -4 for a failed formula.
    int damaged(CChar* cAttacker, int iPart, const t_SkillHitData& tHitData, Vec3 posHit, Vec3 posAtk);
    /// The attack formula, over all six attributes.
    int calcDamage(t_Damage& rDamage, int iPart, CChar* cAttacker, const t_SkillHitData& tHitData);
    /// The attack formula for one attribute.
    int calcDamage(t_Damage& rDamage, int iPart, CChar* cAttacker, const t_SkillHitData& tHitData, e_WeaponType eWT,
                   e_AttributeKind eAttrKind, float mag);
    /// The fixed formula, which needs no attacker.
    int calcDamage(t_Damage& rDamage, int iPart, const t_SkillHitData& tHitData, e_WeaponType eWT,
                   e_AttributeKind eAttrKind, float mag);
    int calcHeal(t_Damage& rDamage, int iPart, CChar* cAttacker, const t_SkillHitData& tHitData);
    /// Shows the latest hit: effect, numbers, reaction and knockback.
    int damageProcess(CChar* cAttacker, const t_SkillHitData& tHitData, Vec3 posHit, Vec3 posAtk);
    void knockback(Vec3 posTo, Vec3 posFrom, Quat qtBody, float fTime);
    const t_Damage& lastDamage() const { return m_tDamage; }

    /// Lowers the hit points and the reaction gauges.
    virtual e_DamageKind onDamaged(int iPart, float fDamage, float magDmgHd, float magDown);
    /// After every hit that leaves the hit points below 0: `onDead`, the attacker's `onDefeat`, then `dead`.
    virtual int onDead(CChar* cAttacker);
    virtual int onDefeat(CChar* /*cTarget*/) { return 0; }
    virtual void dead() {}

protected:
    /// Timers, abnormal states, hit bounds and outline: the last part of `update`.
    void updateCore();
    float& speedOf(e_MoveType eMove) { return m_aSpeed[static_cast<size_t>(eMove)]; }
    /// The speeds of the player and of town people.
    void usePersonSpeeds();
    void showInTargetWindow();

    uint64_t m_uid = 0;
    e_ObjectType m_eCharType;
    std::string m_name;
    Ref<Node> m_gameObject;
    e_Relation m_eRelation = e_Relation::SideA;
    int m_area = 0;
    bool m_isEventMode = false;
    Hold m_sleepHold{"sleep"};

    Vec3 m_posOld;  ///< where the last walk ended
    Vec3 m_posNow;
    Vec3 m_posTo;
    Vec3 m_posFrom;
    Grid m_grSafe;  ///< the last cell that was safe to stand on
    float m_speed = 0.0f;
    bool m_bMove = false;
    float m_tmMove = 0.0f;
    Vec3 m_vDrop;
    bool m_bDropEffect = false;  ///< this drop has splashed
    bool m_bPushed = false;
    Vec3 m_vecPush;
    e_MoveType m_eMoveType = e_MoveType::Stop;
    e_EnterResult m_eEnterResult = e_EnterResult::None;
    const t_SkillHitData* m_shdDamage = nullptr;

    Quat m_toQuatBody;
    Quat m_frQuatBody;
    float m_rotateK = 0.0f;      ///< seconds into the timed turn
    float m_rotateSpeed = 0.0f;  ///< its length; 0 turns freely
    std::array<float, SPEED_TABLE_SIZE> m_aSpeed{};
    float m_moveMotionSpeed = 1.0f;
    std::array<e_Animation, 4> m_aDirStepAnim{e_Animation::StepF, e_Animation::StepB, e_Animation::StepL,
                                              e_Animation::StepR};

    int m_kbAngle = 0;   ///< the knockback's ease counter
    float m_kbK = 0.0f;  ///< the part of it that is done
    float m_kbTime = 0.0f;

    float m_tmNoOperation = 0.0f;
    float m_tmNoMove = 0.0f;
    float m_tmStun = 0.0f;
    float m_tmInvincible = 0.0f;
    float m_tmSystemInvincible = 0.0f;
    int m_angBlink = 0;

    // How long the reactions take, and the skills that play them.
    float m_tmDmgHd = 0.5f;
    float m_tmFallOver = 0.6f;
    float m_tmGetUp = 0.6f;
    float m_tmDead = 2.0f;
    float m_tmDownNow = 1.0f;  ///< the next knock-down's time on the ground
    float m_tmDownMag = 1.0f;  ///< scales `m_tmDownNow` after each knock-down
    MulId m_mDownSkill;
    MulId m_mDmgHdSkill;
    MulId m_mDeadSkill;
    MulId m_mParrySkill;
    bool m_isDown = false;

    float m_maxhp = 0.0f;
    float m_hp = 0.0f;
    float m_HPRecovery = 0.0f;
    float m_maxmp = 0.0f;
    float m_mp = 0.0f;
    float m_MPRecovery = 0.0f;
    CMagicEffectBuffer m_cMEB;
    std::unique_ptr<CAbnormalStateBuffer> m_cAbnormalStateBuffer;
    std::unique_ptr<CBattle> m_cBattle;

    Ref<CCharShape> m_cShape;
    bool m_bUpdateShape = false;  ///< the hit bounds wait for a new model
    float m_radius = 0.6f;
    float m_scale = 1.0f;
    std::vector<std::shared_ptr<CBaseHitBound>> m_aHitBound;

    const t_SkillHitData* m_hdBreakaway = nullptr;  ///< contact damage
    float m_tmBreakaway = 0.0f;
    float m_tmDamagedSE = 0.0f;  ///< until the character's own hit effect may play again
    t_Damage m_tDamage;

private:
    struct Turn {
        e_MoveType type;
        float seconds;
    };

    /// Null for everybody else.
    CPlayer* asPlayer();
    void updateBlink();
    void updateOutline();
    void placeAt(Vec3 position);
    void playEffect(uint32_t mEffect);

    Turn turnFor(int angBody) const;
    void turnNode(const Quat& rotation);
    void animateMove(e_MoveType eMove, e_MoveType eRotate);
    bool updateTimedTurn();
    void updateFreeTurn();
    void updateKnockback();
    void keepHelpless();
    void comeToRest();
    /// Alive, and no skill has a say in its animation.
    bool isFreeToAnimate() const;

    CHookSkill* pullingHook();
    void walk(Vec3& pos, CHookSkill*& hook);
    e_CheckGridResult slide(Vec3& pos, Vec3 delta);
    e_CheckGridResult checkDropStep(Vec3& result, Vec3 pos, Vec3 delta);
    /// Whether an object that refuses a faller's step lies under him, with his own way sideways off it free of objects
    /// and cells.
    bool isComingDownOn(Vec3 delta, Vec3 pos);
    e_CheckGridResult checkGroundStep(Vec3& result, Vec3 pos, Vec3 delta);
    /// True when the fall has ended with the character put somewhere else.
    bool updateFall(Vec3& pos);
    void takeFallDamage(Vec3 pos);
    void crossWorldBlock(CPlayer& player, Vec3& pos);
    void rememberSafeCell(Vec3 pos);
    bool trySafePosition(Vec3& found, Vec3 candidate);

    int calcDamageByType(int iPart, CChar* cAttacker, const t_SkillHitData& tHitData);
    /// The factor of a critical hit, or 1.
    float rollCritical(t_Damage& rDamage, int iPart, const CCharStatus& attack) const;
    float rollAttribute(int iPart, const CChar& attacker, const t_SkillHitData& tHitData, e_WeaponType eWT,
                        e_AttributeKind eAttrKind) const;
    void finishDamage(t_Damage& rDamage, const t_SkillHitData& tHitData) const;
    void playHitEffect(const t_SkillHitData& tHitData, Vec3 posHit, e_AttributeKind eAttribute);
    void showDamageNumbers(Vec3 posHit);
    void react(const t_SkillHitData& tHitData, Vec3 posHit);
    void knockAway(const CChar* cAttacker, const t_SkillHitData& tHitData, Vec3 posAtk);
};

}  // namespace brisel
