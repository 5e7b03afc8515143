/*
 * Runs the player's character: equipment and hit points, steering, chained attacks, guarding,
 * death and revival. The status sheet belongs to the equipment box, and `updateEquip` fetches it,
 * so many methods have an answer for the time before it exists. Steering and attacks first ask
 * whether input is blocked. They share the index and timer of the attack chain and the time locks
 * that a step sets.
 */
#include "characters/player/player.h"

#include "characters/camera/follow_camera.h"
#include "characters/model/player_shape.h"
#include "characters/task/char_mgr.h"
#include "combat/abnormal_state.h"
#include "combat/battle.h"
#include "combat/combination_attack.h"
#include "combat/hook_skill.h"
#include "combat/skill/battle_skill.h"
#include "combat/skill_mgr.h"
#include "core/maths/angle.h"
#include "core/save/own_data.h"
#include "engine/render/camera.h"
#include "items/inventory/equip_item_box.h"
#include "map/map.h"
#include "screens/system/win_resurrection.h"

namespace brisel {
namespace {

/// The shares of the maximum hit points that make the player reel and fall.
constexpr float HOLD_GAUGE_SHARE = 0.1f;
constexpr float DOWN_GAUGE_SHARE = 0.3f;
// Multiplies with the guard's factor, so a blocked hit on a fallen player shrinks twice.
constexpr float DAMAGE_SHARE_WHILE_DOWN = 0.2f;
/// After a longer pause the chain of attacks starts again.
constexpr float CHAIN_PAUSE_SECONDS = 1.2f;
constexpr float HIGHEST_CLIMB = 1.0f;
constexpr float HOOK_CLEARANCE = 0.2f;

t_PlayerSave* playerSave() {
    COwnData* own = COwnData::Instance();
    return own ? &own->savedata().m_tPlayeSave : nullptr;
}

// Reached both from a death and from `updateEquip` with a dead player, so it first looks for a
// window that is already open.
void openRevivalWindow() {
    if (CWindowMgr::Instance() && !findWindow<CWinResurrection>()) CWinResurrectionBase::create(nullptr);
}

}  // namespace

// Without a main camera `m_cCamera` stays null, and `isReadyForSkill` then refuses every skill.
CPlayer::CPlayer(CTaskMgr& mgr, e_ObjectType eType) : CChar(mgr, eType, nullptr) {
    if (const engine::Camera* camera = engine::Camera::main()) m_cCamera = camera->node().component<CFollowCamera>();
}

void CPlayer::initialize(int area, e_Relation eRelation, uint64_t uid, float x, float z, int angBody) {
    CChar::initialize(area, eRelation, uid, x, z, angBody);
    usePersonSpeeds();
    m_cOperation.initialize();
}

bool CPlayer::initialize() {
    const t_PlayerSave* save = playerSave();
    if (!save) return false;
    updateEquip();
    m_cAbnormalStateBuffer->set(save->m_aASO);
    return true;
}

void CPlayer::updateEquip() {
    COwnData* own = COwnData::Instance();
    CEquipItemBox* equipment = own ? own->getEquipItemBox(-1) : nullptr;
    if (!equipment) return;

    // The save record knows nothing of the damage and regeneration since it was last written.
    const float carriedHp = m_cStatus ? hp() : playerSave()->m_hp;
    equipment->update();
    m_haveShiled = equipment->get(e_EquipPart::Shield) != nullptr;
    m_cStatus = &equipment->status();
    calcStatus();
    // Comes after `calcStatus`, which settles the new maximum. Carrying 800 over to equipment that
    // allows 600 leaves 600, and `setHp` writes that to the save record too.
    setHp(std::min(carriedHp, maxhp()));

    CCharMgr::createShape(m_tShape, equipment->enumrate(true).value_or(EquipItems{}));
    setCharShape(m_tShape);
    m_cShape->setAttribute(m_cStatus->attribute());
    m_cShape->setUid(m_uid);

    m_cStatus->initializeDmgHd(HOLD_GAUGE_SHARE, 0.0f);
    m_cStatus->initializeDown(DOWN_GAUGE_SHARE, 0.0f);
    m_cAbnormalStateBuffer->recalc();
    // The hit points carried over may be those of a dead player, for whom `onDead` does not run
    // here; the pose and the window have to be restored.
    if (isDead()) {
        setAnimation(e_Animation::Dead);
        openRevivalWindow();
    }
}

void CPlayer::update() {
    if (m_isEventMode) {
        updateForEvent();
        return;
    }
    // Time since the last chained attack. It stands still during events, so an event does not
    // break the chain.
    m_tmCA += deltaTime();
    m_cOperation.update();
    CChar::update();
    if (m_cStatus) m_cStatus->update();
}

bool CPlayer::isReadyForSkill() const {
    if (isDead() || isKnockback() || isDrop() || blockInput() || !m_cCamera) return false;
    // Lets a skill in before a step's lock has ended. With a rising time of 0.2 and a movement of
    // 0.4 seconds the lock starts at 0.6, and skills are refused until less than 0.4 of it is
    // left.
    return !(isNoOperation() && m_tmSkillPrecedInput > 0.0f && m_tmNoOperation >= m_tmSkillPrecedInput);
}

int CPlayer::chainLength() const {
    const t_CombinationAttack* chain = m_cStatus ? m_cStatus->combinationAttack() : nullptr;
    return chain ? static_cast<int>(chain->m_aCombination.size()) : 0;
}

// While a skill is running, one more is accepted if `Count()` is 1 and the chain still has an
// attack at the index.
bool CPlayer::checkSkill() const {
    if (!isReadyForSkill()) return false;
    return !m_cBattle->current() || (m_cBattle->Count() == 1 && m_idxCA < chainLength());
}

// Unlike a chained attack this does not wait for its turn in the chain: the running skill must
// allow being cancelled.
bool CPlayer::checkChargeSkill() const {
    const CBattleSkill* running = m_cBattle->current();
    return isReadyForSkill() && (!running || running->isEnableToCancel());
}

// Keeps the index within the present chain: 5 becomes 2 in a chain of three, and 0 without a
// chain.
void CPlayer::setIdxCombinationAttack(int index) {
    m_idxCA = chainLength() > 0 ? std::min(index, chainLength() - 1) : 0;
}

void CPlayer::doCombinationAttack(Vec3 posTgt) {
    const CSkillMgr* skills = CSkillMgr::Instance();
    if (blockInput() || !skills) return;
    // Has to precede `checkSkill`, which compares the index with the length of the chain.
    if (m_tmCA > CHAIN_PAUSE_SECONDS) m_idxCA = 0;
    const int length = chainLength();
    if (!checkSkill() || length == 0) return;

    // New equipment may have brought a shorter chain than the index was counted for; the attack
    // then starts from the first.
    const int index = m_idxCA > 0 && m_idxCA < length ? m_idxCA : 0;
    const t_SkillSrcData* attack = skills->find(m_cStatus->combinationAttack()->m_aCombination[index]);
    if (!attack || mp() < static_cast<float>(attack->m_mp)) return;
    if (!useSkill(*attack, posTgt, m_cStatus->get(0, e_CharStatus::AttackSpeed))) return;
    // Reached only if the attack came about, so a refused one costs neither the place in the chain
    // nor the time. A chain of three runs 0, 1, 2 and back to 0.
    m_tmCA = 0.0f;
    if (++m_idxCA >= length) m_idxCA = 0;
}

bool CPlayer::useSkill(const t_SkillSrcData& tSSD, Vec3 posTgt, float magSpd) {
    const CBattleSkill* running = m_cBattle->current();
    // Only a negative priority can be refused here, and only while another skill runs. Against a
    // running -2, both -3 and -2 are turned down, while -1 passes.
    if (running && tSSD.m_combinationPriority < 0 && tSSD.m_combinationPriority <= running->priority()) return false;
    const Vec3 direction = engine::flattened(posTgt - m_posNow);
    // The player faces the target before the skill starts. A target on the player's own spot gives
    // no direction, so the facing stays.
    if (!engine::nearlyEqual(direction, Vec3(0.0f))) setRotation(engine::lookRotation(direction));
    return m_cBattle->useSkill(tSSD, posTgt, magSpd);
}

void CPlayer::headAlong(Vec3 nowpos, Vec3 delta, float distance, e_MoveType eMove) {
    moveTo(nowpos + engine::normalized(delta) * distance, engine::lookRotation(delta), 0.0f, 0.0f, eMove,
           e_MoveType::Stop);
}

// Blocked input also answers true. Otherwise walking on ends the early admission of skills that a
// step had opened.
bool CPlayer::move(Vec3 nowpos, Vec3 delta) {
    if (blockInput()) return true;
    m_tmSkillPrecedInput = 0.0f;
    headAlong(nowpos, delta, STEERING_REACH, e_MoveType::Run);
    return true;
}

bool CPlayer::step(Vec3 nowpos, Vec3 delta) {
    if (blockInput()) return true;
    const float stepSpeed = getMoveSpeed(e_MoveType::Step);
    // Also protects the division below from a speed of 0.
    if (!m_cStatus || stepSpeed <= 0.0f) return false;

    // A length of 4 at a speed of 8 takes 0.5 seconds; with a rising time of 0.2 the player is
    // locked for 0.7. The step also sends the attack chain back to its start.
    const float seconds = m_cStatus->stepLength() / stepSpeed;
    setNoOperation(m_cStatus->stepRisingTime() + seconds);
    setNoMove(m_cStatus->stepRisingTime() + seconds);
    setInvincible(m_cStatus->stepInvincibleTime(stepSpeed));
    m_idxCA = 0;
    m_tmSkillPrecedInput = seconds;
    headAlong(nowpos, delta, m_cStatus->stepLength(), e_MoveType::Step);
    return true;
}

// The share of the damage that gets through. A parry lets nothing through and uses up the charge;
// a block divides, so a `BlockMag` of 4 leaves a quarter.
float CPlayer::guardFactor(e_ChargeType guard) {
    if (guard == e_ChargeType::Parry) {
        m_cOperation.clearCharge();
        return 0.0f;
    }
    if (guard != e_ChargeType::Block) return 1.0f;
    const float blockMag = m_cStatus->get(0, e_CharStatus::BlockMag);
    if (blockMag != 0.0f) return 1.0f / blockMag;
    log::error("block mag is illegal:{}", blockMag);
    return 0.0f;
}

e_DamageKind CPlayer::onDamaged(int iPart, float fDamage, float magDmgHd, float magDown) {
    if (!m_cStatus) return CChar::onDamaged(iPart, fDamage, magDmgHd, magDown);
    const bool hasSuperArmor = m_cStatus->get(0, e_CharStatus::SuperArmor) > 0.0f;
    // Must be read before `guardFactor`, which clears the charge on a parry; the answer at the end
    // still depends on it.
    const e_ChargeType guard = m_cOperation.chargeType();
    const float factor = guardFactor(guard) * (isDown() ? DAMAGE_SHARE_WHILE_DOWN : 1.0f);
    // The numbers on display get the same factor as the hit points, so the two agree.
    for (float& shown : m_tDamage.damages) shown *= factor;

    // Someone stunned or already down is not made to reel or fall again by this hit, so both
    // amounts are passed as 0.
    const bool isHelpless = isStun() || isDown();
    const float down = isHelpless ? 0.0f : m_cStatus->get(iPart, e_CharStatus::DownMag) * magDown;
    const float hold = isHelpless ? 0.0f : m_cStatus->get(iPart, e_CharStatus::DmgHdMag) * magDmgHd;
    const e_DamageKind kind = m_cStatus->damaged(iPart, fDamage * factor, down, hold);

    if (guard != e_ChargeType::Block && guard != e_ChargeType::Parry) return hasSuperArmor ? e_DamageKind::None : kind;
    // A guard replaces the lighter outcomes, but death is passed on.
    if (kind == e_DamageKind::Dead) return kind;
    return guard == e_ChargeType::Block ? e_DamageKind::Block : e_DamageKind::Parry;
}

int CPlayer::onDead(CChar* cAttacker) {
    CChar::onDead(cAttacker);
    openRevivalWindow();
    return 0;
}

// The order matters: the abnormal states go first, then the live values are taken afresh from the
// base and the magic effects applied. Only then is `MaxHP` the figure to fill up to. The locks are
// lifted so that the player can act at once.
void CPlayer::resurrection() {
    m_cAbnormalStateBuffer->clear();
    m_cAbnormalStateBuffer->update();
    if (m_cStatus) {
        m_cStatus->copy();
        m_cStatus->affectMagicEffect(m_cMEB);
        m_cStatus->setNowHP(m_cStatus->get(0, e_CharStatus::MaxHP));
    }
    m_tmNoOperation = m_tmNoMove = m_tmStun = 0.0f;
}

bool CPlayer::isEnter(Grid g, float h) const {
    const CMap* map = CMap::Instance();
    if (!map) return false;
    const t_Grid cell = map->getGrid(g);
    const float top = Grid::SIZE * static_cast<float>(cell.height());
    // On the hook, height alone decides and the cell's type is not consulted.
    if (const CHookSkill* hook = hookskill(); hook && hook->isHooking())
        return hook->chrHeight() > top - HOOK_CLEARANCE;
    if (cell.m_type >= CellCodes::GRID_TYPE_CANNOT_ENTER) return false;
    // A slope can be entered from any height. Otherwise the cell may rise at most 1 above the
    // player: a top of 3 is open from a height of 2, but not from 1.9.
    return cell.m_type == CellCodes::GRID_TYPE_SLOPE || top - HIGHEST_CLIMB <= h;
}

float CPlayer::hp() const {
    return m_cStatus ? m_cStatus->nowHP() : 0.0f;
}

// Without a status sheet nothing is written, which leaves the saved hit points intact for the
// first `updateEquip`.
void CPlayer::setHp(float hp) {
    if (!m_cStatus) return;
    m_cStatus->setNowHP(hp);
    if (t_PlayerSave* save = playerSave()) save->m_hp = hp;
}

float CPlayer::maxhp() const {
    return m_cStatus ? m_cStatus->maxHP() : 0.0f;
}

void CPlayer::setMaxhp(float maxhp) {
    if (m_cStatus) m_cStatus->setMaxHP(maxhp);
}

float CPlayer::HPRecovery() const {
    return m_cStatus ? m_cStatus->get(0, e_CharStatus::HPRecovery) : 0.0f;
}

void CPlayer::setHPRecovery(float recovery) {
    if (m_cStatus) m_cStatus->set(e_CharStatus::HPRecovery, recovery);
}

// The cast is unchecked, so `m_cShape` must be a `CPlayerShape` whenever it is set.
CHookSkill* CPlayer::hookskill() const {
    return m_cShape ? static_cast<CPlayerShape*>(m_cShape.get())->hookskill() : nullptr;
}

Vec3 CPlayer::lookPosition() const {
    return m_posNow + Angle::LookVector(m_toQuatBody);
}

}  // namespace brisel
