/*
 * Creates characters, places them and runs the part of each frame that they share. In a normal
 * update the battle goes first, then the turn and the walk, then updateCore with timers, blinking,
 * abnormal states, hit bounds and outline; while an event scene exists, a shorter path leaves out
 * walking and most timers. A character sleeps by its own flag or by somebody's hold, and each
 * change of either is passed on to the model's animation.
 */
#include "characters/actor/char.h"

#include "characters/camera/target_camera.h"
#include "characters/model/char_anim_mgr.h"
#include "characters/model/player_shape.h"
#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "combat/abnormal_state.h"
#include "combat/battle.h"
#include "combat/hit/hit_bound.h"
#include "combat/skill/battle_skill.h"
#include "combat/skill_data.h"
#include "core/maths/angle.h"
#include "effects/effect_mgr.h"
#include "engine/physics/collider.h"
#include "map/map.h"
#include "story/scene/event_scene.h"

namespace brisel {
namespace {

/// Ground searches that start this high find the ground on any level.
constexpr float FROM_THE_SKY = 65536.0f;
constexpr float EVENT_GROUND_SEARCH = 0.3f;
constexpr float BLINK_DEGREES_PER_SECOND = 3600.0f;
constexpr float GAUGE_ABOVE_HEAD = 1.0f;
constexpr Color32 PLAIN_OUTLINE{0, 0, 0, 255};
constexpr Color32 TARGET_OUTLINE{128, 0, 0, 255};

// Stops at exactly 0: a timer of 0.01 s in a frame of 0.016 s ends at 0, not at -0.006.
void countDown(float& timer) {
    if (timer > 0.0f) timer = std::max(timer - deltaTime(), 0.0f);
}

/// The point at the height of the ground under it; unchanged where there is none.
Vec3 onGround(Vec3 pos, float radius, float searchFrom) {
    if (const CMap* map = CMap::Instance()) map->getHeight(pos, radius, searchFrom);
    return pos;
}

CCharShape& makeEmptyModel(e_ObjectType eType) {
    Node& node = Node::create("chr");
    const bool isPlayer = eType == e_ObjectType::Player;
    CCharShape& shape = isPlayer ? node.addComponent<CPlayerShape>() : node.addComponent<CCharShape>();
    shape.setLayer(isPlayer ? e_LayerId::Player : e_LayerId::NpcSheer);
    return shape;
}

}  // namespace

// Members are initialised in the order of their declaration, so CBattle receives the character
// before m_cShape is set and its constructor must not touch the model. The abnormal states are
// initialised in the body, once the model and the node are known.
CChar::CChar(CTaskMgr& mgr, e_ObjectType eType, CCharShape* shape)
    : CTask(&mgr, 0),
      m_eCharType(eType),
      m_mDownSkill(SkillConst::Down),
      m_mDmgHdSkill(SkillConst::DamageHard),
      m_mDeadSkill(SkillConst::Dead),
      m_mParrySkill(SkillConst::Parry),
      m_cAbnormalStateBuffer(std::make_unique<CAbnormalStateBuffer>()),
      m_cBattle(std::make_unique<CBattle>(*this)),
      m_cShape(shape ? shape : &makeEmptyModel(eType)) {
    m_gameObject = &m_cShape->node();
    m_cAbnormalStateBuffer->initialize(this);
}

// Defined here because the header only declares CBattle and CAbnormalStateBuffer, and unique_ptr
// needs the full types to delete them.
CChar::~CChar() = default;

// Leaves the maximum hit points at 0, and setHp caps at the maximum, so setMaxhp has to come
// before setHp: on a fresh character setHp(80) alone gives 0.
void CChar::initialize(int area, e_Relation eRelation, uint64_t uid, float x, float z, int angBody) {
    m_area = area;
    m_eRelation = eRelation;
    m_uid = uid;
    m_isEventMode = false;
    setActive(true);

    setForcePosition(x, z);
    // setForcePosition only computes the place on the ground; this moves the node there too.
    placeAt(m_posNow);
    m_grSafe = Grid(m_posNow);
    setAngle(angBody);
    m_eMoveType = e_MoveType::Stop;
    m_bMove = false;
    m_speed = m_tmMove = m_rotateK = m_kbK = m_kbTime = 0.0f;
    m_kbAngle = m_angBlink = 0;
    m_tmNoOperation = m_tmNoMove = m_tmStun = m_tmInvincible = m_tmSystemInvincible = 0.0f;

    if (m_cShape) {
        setAnimation(e_Animation::Idle);
        m_cShape->setCollision(true);
    }
    m_cBattle->clear();
    // Not through the setters: a monster's sheet has been filled by now.
    m_maxhp = m_hp = m_HPRecovery = m_maxmp = m_mp = m_MPRecovery = 0.0f;
}

void CChar::release() {
    m_cBattle->cancel(true, false);
    // Gives null when the manager is not a CCharMgr, and then there is no registry to leave.
    if (auto* registry = dynamic_cast<CCharMgr*>(mgr())) registry->remove(*this);
}

void CChar::setSleep(bool sleep) {
    CTask::setSleep(sleep);
    // Asks sleep() rather than the argument: after setSleep(false) the model stays frozen while
    // anybody still holds the character asleep.
    if (m_cShape) m_cShape->setAnimationEnabled(!this->sleep());
}

void CChar::settleSleep() {
    // The last who held it asleep has ended without a word: the model moves again.
    if (m_sleepHold.settle() && m_cShape) m_cShape->setAnimationEnabled(!sleep());
}

void CChar::holdSleep(bool sleep, const engine::Tracked& taker, std::string_view name) {
    m_sleepHold.set(sleep, taker, name);
    if (m_cShape) m_cShape->setAnimationEnabled(!this->sleep());
}

bool CChar::active() const {
    return m_gameObject && m_gameObject->isActive();
}

void CChar::setActive(bool active) {
    setSleep(!active);
    if (m_gameObject) m_gameObject->setActive(active);
}

void CChar::update() {
    // Once terminated, a monster's model may already belong to another.
    if (isTerminate()) return;
    if (CEventScene::Instance()) {
        updateForEvent();
        return;
    }
    m_cBattle->update();
    // The battle's update may have terminated the character, and its model must not be touched
    // after that.
    if (isTerminate()) return;
    // While a timed turn holds the character in place, it counts as moving if it has any speed, so
    // isMove() can be true without a step.
    m_bMove = updateBodyAngle() ? updatePosition() : m_speed != 0.0f;
    updateCore();
}

void CChar::updateCore() {
    countDown(m_tmNoOperation);
    countDown(m_tmNoMove);
    // A dead character's stun does not run down.
    if (!isDead()) countDown(m_tmStun);
    countDown(m_tmInvincible);
    updateBlink();
    if (m_hdBreakaway && m_tmBreakaway > 0.0f) m_tmBreakaway -= deltaTime();
    m_cAbnormalStateBuffer->update();
    updateHitBound();
    updateOutline();
}

void CChar::updateBlink() {
    if (m_tmSystemInvincible <= 0.0f) return;
    m_tmSystemInvincible -= deltaTime();
    if (m_tmSystemInvincible <= 0.0f) {
        // The blink may end in its hidden half, so this shows the model again and also clears the
        // time that went below 0.
        setSystemInvincible(0.0f);
        return;
    }
    // At 3600 degrees per second the model blinks ten times a second, about 0.05 s visible and
    // 0.05 s hidden. A frame of 1/60 s advances the angle by 60 degrees.
    m_angBlink = Angle::Normalize(m_angBlink + Angle::Deg2Ang(deltaTime() * BLINK_DEGREES_PER_SECOND));
    if (m_cShape) m_cShape->setRenderer(Angle::Sin(m_angBlink) >= 0.0f);
}

// The width is divided by the scale, so a model at scale 2 is given half the width. Only the
// player's current target gets the red outline, and only while a target camera exists.
void CChar::updateOutline() {
    const CPlayer* player = currentPlayer();
    if (!m_cShape || !player) return;
    const CTargetCamera* camera = CTargetCamera::Instance();
    if (camera && player->targetUID() == m_uid) {
        m_cShape->setOutline(TARGET_OUTLINE, camera->outline() / m_scale);
    } else {
        m_cShape->setOutline(PLAIN_OUTLINE, CTargetCamera::kOutlineWidth / m_scale);
    }
}

void CChar::updateForEvent() {
    m_cBattle->update();
    if (isTerminate()) return;
    m_cAbnormalStateBuffer->update();
    updateHitBound();
}

void CChar::lateUpdateForEvent() {
    // In the air the character keeps its height; otherwise it is set on the ground under it.
    placeAt(isAir() ? m_posNow : onGround(m_posNow, radius(), EVENT_GROUND_SEARCH));
}

void CChar::setCharShape(const t_CharShape& tShape) {
    // The new model may take some frames to load, so the hit bounds are rebuilt later, in
    // updateHitBound. Until then the old ones stay where they are.
    m_bUpdateShape = true;
    if (m_cShape) m_cShape->setCharShape(tShape);
}

void CChar::updateHitBound() {
    if (m_bUpdateShape && m_cShape && m_cShape->isLoaded() && m_cShape->root()) {
        m_bUpdateShape = false;
        m_aHitBound = {std::make_shared<CSpheresHitBound>(m_cShape->root()->components<engine::SphereCollider>())};
    }
    updateHitPos();
}

void CChar::updateHitPos() {
    // Also returns while a rebuild is pending, which holds back the countdown of m_tmDamagedSE
    // below.
    if (m_bUpdateShape || !m_cShape || !m_cShape->isLoaded() || m_aHitBound.empty()) return;
    for (const auto& bound : m_aHitBound) bound->update();
    countDown(m_tmDamagedSE);
}

Vec3 CChar::gagePosition() const {
    const Node* head = m_cShape ? m_cShape->getTransform(CCharAnimMgr::BONE_Head) : nullptr;
    return head ? head->position() + engine::VEC3_UP * GAUGE_ABOVE_HEAD : m_posNow;
}

uint32_t CChar::animationId() const {
    return m_cShape ? m_cShape->playingId() : 0;
}

Node* CChar::getTransform(uint32_t fcBone) {
    return m_cShape ? m_cShape->getTransform(fcBone) : transform();
}

void CChar::playEffect(uint32_t mEffect) {
    if (CEffectMgr* effects = CEffectMgr::Instance()) effects->play(mEffect, this);
}

void CChar::setForcePosition(float x, float z) {
    // Setting all four positions alike leaves no way between old and new for lateUpdate to walk.
    // Without a map the height stays 0.
    m_posTo = m_posFrom = m_posOld = m_posNow = onGround({x, 0.0f, z}, radius(), FROM_THE_SKY);
}

void CChar::placeAt(Vec3 position) {
    m_posOld = m_posNow = position;
    if (m_gameObject) m_gameObject->setPosition(position);
}

bool CChar::isEnemy(const CChar& other) const {
    // Middle is nobody's enemy, whatever the other side is.
    return m_eRelation != other.m_eRelation && m_eRelation != e_Relation::Middle &&
           other.m_eRelation != e_Relation::Middle;
}

bool CChar::isSkillBreakaway() const {
    const CBattleSkill* skill = m_cBattle->current();
    return skill && skill->isBreakaway();
}

void CChar::setStun(float time) {
    // A stun that is not longer than the present one changes nothing: with 2 s left, a new one of
    // 1 s is ignored.
    if (time > m_tmStun) m_tmStun = m_tmNoOperation = m_tmNoMove = time;
}

void CChar::setSystemInvincible(float time) {
    m_tmSystemInvincible = time;
    if (m_cShape) m_cShape->setRenderer(true);
}

int CChar::calcStatus() {
    CCharStatus* sheet = status();
    if (!sheet) return -1;
    calcStatus(*sheet, &m_cMEB);
    setMaxhp(sheet->maxHP());
    return 0;
}

int CChar::calcStatus(CCharStatus& status, const CMagicEffectBuffer* magic) {
    // The order matters: the magic effects are applied before the maximum is read back, so the
    // maximum includes them.
    status.copy();
    if (magic) status.affectMagicEffect(*magic);
    status.setMaxHP(status.get(0, e_CharStatus::MaxHP));
    return 0;
}

e_AttributeKind CChar::attribute() const {
    const CCharStatus* sheet = status();
    return sheet ? sheet->attribute() : e_AttributeKind::None;
}

void CChar::setMaxhp(float maxhp) {
    m_maxhp = maxhp;
    // A lower maximum cuts the hit points, a higher one does not heal: 80 of 100 becomes 50 of 50,
    // and then 50 of 100.
    m_hp = std::min(m_hp, maxhp);
}

}  // namespace brisel
