// A monster's set-up and its frame.

#include "characters/monster/npc.h"

#include <cmath>

#include "characters/model/char_shape.h"
#include "characters/monster/npc_status_src_mgr.h"
#include "characters/spawn/npc_pop.h"
#include "combat/battle.h"
#include "combat/skill/battle_skill.h"
#include "combat/skill_mgr.h"
#include "core/maths/angle.h"
#include "core/system/main_system_base.h"
#include "map/map.h"
#include "ui/messages/message.h"

namespace brisel {
namespace {

/// A chase ends this much further out than it begins.
constexpr float RELEASE_RANGE = 1.2f;

}  // namespace

CNpc::CNpc(CTaskMgr& mgr, CCharShape* shape) : CNpcBase(mgr, e_ObjectType::Npc, shape) {
    // The first hit takes these from the lengths of the model's motions.
    m_tmDmgHd = m_tmFallOver = m_tmGetUp = 0.0f;
}

// Looks up the record, then the shape it names, and has the base class build the model. m_cShape
// must exist already. On a missing shape the id, name and flags have been replaced, but the model
// has not.
bool CNpc::setCharShape(uint32_t mNpcId, uint64_t uid, uint32_t flgBrokenPart) {
    m_mNpc = mNpcId;
    m_flgBrokenPart = flgBrokenPart;
    const CNpcStatusSrcMgr* table = CNpcStatusSrcMgr::Instance();
    const t_NpcSrcDataOne* record = table ? table->find(mNpcId) : nullptr;
    if (!record) {
        log::error("can't find npc char shape:{}", MulId(mNpcId));
        return false;
    }
    m_name = CMessage::name->text(record->m_mName);
    m_flgNpc = record->m_flag;
    // The shape remembers its layer and applies it again whenever the model is built, so it can be
    // set before there is one.
    if (hasFlag(t_NpcFlag::NoSheer)) m_cShape->setLayer(e_LayerId::NpcNoSheer);

    m_tNpcShape = table->findShape(record->m_mShapeId);
    if (!m_tNpcShape) {
        log::error("can't find npc shape:{}", record->m_mShapeId);
        return false;
    }
    m_scale = m_tNpcShape->m_scale;
    m_radius = m_tNpcShape->m_gridR;
    m_aSpeed = record->m_aSpeed;
    setCharShape(createShape(*m_tNpcShape, flgBrokenPart));
    m_aHitBound.clear();

    m_cShape->setAttribute(strongestAttribute(*record));
    m_cShape->setUid(uid);
    m_cShape->setShadowCastMode(engine::ShadowCasting::On);
    return true;
}

int CNpc::initialize(std::shared_ptr<CNpcPop> slot, const CNpcStatus& sheet) {
    m_cNpcPop = std::move(slot);
    return initialize(sheet);
}

int CNpc::initialize(CChar& parent, const CNpcStatus& sheet, float range, std::span<const float>) {
    m_cParent = &parent;
    // The sheet comes first because it sets the radius with which findPlaceAround tests the
    // ground. An error is passed on before the monster is placed.
    if (const int error = initialize(sheet)) return error;
    const Vec3 place = findPlaceAround(parent.position(), range);
    initialize(parent.area(), e_Relation::Enemy, m_uid, place.x, place.z, parent.angle());
    return 0;
}

int CNpc::initialize(const CNpcStatus& sheet) {
    // The monster owns a copy of the sheet. It must be in place before calcStatus and setHp, since
    // hit points are kept in the sheet once there is one.
    m_cStatus = std::make_unique<CNpcStatus>(sheet);
    m_mNpcSrcId = sheet.id();
    if (!sheet.nsdo()) {
        log::error("t_NpcSrcDataOne == NULL");
        return -1;
    }
    const t_NpcSrcDataOne& record = *sheet.nsdo();
    m_aSpeed = record.m_aSpeed;
    m_level = sheet.level();
    calcStatus();
    m_radius = sheet.radius();

    m_aLandSkillInfo = makeSkillTables(record.m_aLandSkill);
    m_aFlySkillInfo = makeSkillTables(record.m_aFlySkill);
    // The land tables must not be empty here. Both pointers refer into the vectors just replaced,
    // so they are reset together with them, and before rangeMax reads the current table.
    m_CurrentSkillInfo = &m_aLandSkillInfo.front();
    m_cReserveUseSkills = nullptr;
    setUpReactions(record);
    setUpContactAttack(record);
    setHp(maxhp());
    m_hasReportedDeath = m_hasLeftSlot = false;

    m_tmChaseBySkill = 0.0f;
    m_fChaseBySkillRangeMax = rangeMax();
    dropPath();
    // Ranges are kept squared. A hate range of 10 gives 100 to begin a chase and 100 * 1.2 * 1.2 =
    // 144 to end it, which is a distance of 12; the gap stops the monster from flickering between
    // modes at the border.
    m_rgHateSq = record.m_hateRange * record.m_hateRange;
    m_rgHateRemoveSq = m_rgHateSq * RELEASE_RANGE * RELEASE_RANGE;
    change(e_AIMode::Stand);
    if (moveKind() == t_NpcFlag::MoveKind_Inertia) searchIneritaNextPosition();
    return 0;
}

float CNpc::hateRange() const {
    return std::sqrt(m_rgHateSq);
}

void CNpc::setUpReactions(const t_NpcSrcDataOne& record) {
    m_cStatus->initializeDown(record.m_rateDown, record.m_magDown);
    m_cStatus->initializeDmgHd(record.m_rateDmgHd, record.m_magDmgHd);
    // A 0 in the record leaves the reaction skill that is already set.
    if (record.m_mDownSkill != 0) m_mDownSkill = record.m_mDownSkill;
    if (record.m_mDmgHdSkill != 0) m_mDmgHdSkill = record.m_mDmgHdSkill;
    m_tmDownNow = record.m_tmDown;
    m_tmDownMag = record.m_magDownTime;
}

void CNpc::setUpContactAttack(const t_NpcSrcDataOne& record) {
    if (record.m_mBreakaway == 0) return;
    const CSkillMgr* skills = CSkillMgr::Instance();
    const t_SkillSrcData* skill = skills ? skills->find(record.m_mBreakaway) : nullptr;
    if (skill && !skill->m_aHitData.empty()) {
        // Borrowed from the skill's own hit list, so it is valid only as long as that record. Just
        // the first hit counts for contact.
        m_hdBreakaway = &skill->m_aHitData.front();
    } else {
        log::error("can't find breakaway hitdata:{}", record.m_mBreakaway);
    }
}

// Tries up to PLACEMENT_TRIES points on the circle of radius `range` and falls back to the centre
// if none has floor and ground. The height found stays in onCell; the returned point keeps the
// centre's height, and the caller uses only x and z.
Vec3 CNpc::findPlaceAround(Vec3 center, float range) {
    for (int attempt = 0; attempt < PLACEMENT_TRIES; ++attempt) {
        const Vec3 candidate = center + randomDirection() * range;
        const Grid grid(candidate);
        const t_Grid cell = CMap::Instance()->Item(grid.x, grid.y);
        Vec3 onCell{candidate.x, static_cast<float>(cell.height()) * Grid::SIZE, candidate.z};
        if (cell.m_type == CellCodes::GRID_TYPE_FLOOR && hasGroundAt(onCell)) return candidate;
    }
    return center;
}

Vec3 CNpc::randomDirection() {
    // The cast keeps the low 16 bits, so whatever integer the generator returns becomes a valid
    // heading.
    return Angle::LookVector(static_cast<uint16_t>(CMainSystemBase::randi()));
}

bool CNpc::hasGroundAt(Vec3& pos) {
    float height = pos.y;
    const e_CheckGround ground = CMap::Instance()->checkGround(height, *this, pos, radius());
    // The height is written back even when the answer is false, so pass a copy if the old one
    // still matters.
    pos.y = height;
    return ground == e_CheckGround::True || ground == e_CheckGround::Drop;
}

bool CNpc::canStandAt(Vec3& pos) {
    // The order matters: the collision test uses the height that hasGroundAt has just corrected.
    return hasGroundAt(pos) && checkCollision(Vec3(0.0f), pos) && enterResult() == e_EnterResult::None;
}

void CNpc::update() {
    if (m_isEventMode) {
        updateForEvent();
        return;
    }
    // Runs before the check for death, so that a monster that follows its summoner is treated as a
    // corpse in the same frame.
    dieWithParent();
    if (isDead()) {
        // A running skill is finished before the fade begins, as fadeOut isn't called while the
        // battle is active. Once fadeOut returns true the monster has been removed, and nothing
        // more may be done with it.
        if (battle().isActive() || !fadeOut()) CChar::update();
        return;
    }

    updateRepopAnim();
    // Both sets cool down, including the one not in use, so a change of table finds its skills
    // ready in time.
    updateSkillInterval(m_aLandSkillInfo, deltaTime());
    updateSkillInterval(m_aFlySkillInfo, deltaTime());
    think();
    CChar::update();
    if (moveKind() == t_NpcFlag::MoveKind_Inertia && battle().isActive()) {
        // The glide goes on from the skill at half its top speed.
        m_vInertia = Angle::LookVector(angle()) * m_vecInertia * 0.5f;
    }
}

// Flattens the model to height 0 and blocks movement, actions and damage for just as long as the
// growth lasts.
void CNpc::repop() {
    m_tmRepopAnim = tmRepopAnim;
    setNoMove(tmRepopAnim);
    setNoOperation(tmRepopAnim);
    setInvincible(tmRepopAnim);
    transform()->setLocalScale({1.0f, 0.0f, 1.0f});
}

void CNpc::updateRepopAnim() {
    if (m_tmRepopAnim <= 0.0f) return;
    // Clamped at 0 so that the last frame ends on a scale of exactly 1. With 0.4 of the 0.5
    // seconds left, the height is 1 - 0.4 / 0.5 = 0.2.
    m_tmRepopAnim = std::max(m_tmRepopAnim - deltaTime(), 0.0f);
    transform()->setLocalScale({1.0f, 1.0f - m_tmRepopAnim / tmRepopAnim, 1.0f});
}

int CNpc::moveKind() const {
    // The kind is a value spread over the masked bits, so compare it with == rather than testing
    // it as a flag.
    return m_flgNpc & t_NpcFlag::MoveKind_Mask;
}

bool CNpc::isSuperArmor() const {
    const CBattleSkill* running = battle().current();
    return hasFlag(t_NpcFlag::SuperArmor) || (running && running->isSuperArmor());
}

bool CNpc::isAquatic() const {
    return hasFlag(t_NpcFlag::Aquatic);
}

bool CNpc::isLockable() const {
    return hasFlag(t_NpcFlag::Lockable);
}

float CNpc::maxhp() const {
    return m_cStatus ? m_cStatus->maxHP() : CChar::maxhp();
}

void CNpc::setMaxhp(float value) {
    // With a sheet the maximum comes from there, and the value passed in is ignored.
    if (!m_cStatus) CChar::setMaxhp(value);
}

float CNpc::hp() const {
    return m_cStatus ? m_cStatus->nowHP() : CChar::hp();
}

void CNpc::setHp(float value) {
    m_cStatus ? m_cStatus->setNowHP(value) : CChar::setHp(value);
}

}  // namespace brisel
