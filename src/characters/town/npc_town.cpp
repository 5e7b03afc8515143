// A town person's model and wandering.

#include "characters/town/npc_town.h"

#include "characters/model/char_shape.h"
#include "characters/monster/npc_status_src_mgr.h"
#include "combat/battle.h"
#include "core/maths/angle.h"
#include "core/save/own_data.h"
#include "core/system/main_system_base.h"
#include "engine/maths/random.h"
#include "map/map.h"
#include "mapobjects/camera_animation.h"
#include "ui/messages/message.h"

namespace brisel {
namespace {

/// A standing person thinks about a walk this often, and stays three times out of four.
constexpr float STAND_SECONDS = 1.0f;
constexpr float STAY_CHANCE = 0.75f;
// Bounds the search, so a person hemmed in by walls gives up and stands.
constexpr int WANDER_TRIES = 32;
constexpr float SHORTEST_WANDER = 1.0f;
constexpr float SMALL_CIRCLE = 2.0f;
constexpr uint16_t CIRCLE_ABOVE = 32768;

}  // namespace

CNpcTown::CNpcTown(CTaskMgr& mgr, CCharShape* shape) : CNpcBase(mgr, e_ObjectType::Town, shape) {
    usePersonSpeeds();
}

CNpcTown::~CNpcTown() = default;

// Both records must be found before a shape is created. On a false return the id, and perhaps the
// name, have already changed, but the model has not.
bool CNpcTown::setCharShape(uint32_t mNpcId, uint64_t uid) {
    m_mNpc = mNpcId;
    const CNpcStatusSrcMgr* table = CNpcStatusSrcMgr::Instance();
    m_tTown = table ? table->findTown(mNpcId) : nullptr;
    if (!m_tTown) {
        log::error("can't find npc[town]:{}", MulId(mNpcId));
        return false;
    }
    m_name = CMessage::name->text(m_tTown->m_mName);
    m_tNpcShape = table->findShape(m_tTown->m_mShapeId);
    if (!m_tNpcShape) {
        log::error("can't find npc[town] shape:{}", m_tTown->m_mShapeId);
        return false;
    }
    m_scale = m_tNpcShape->m_scale;
    m_radius = m_tNpcShape->m_gridR;
    setCharShape(createShape(*m_tNpcShape, 0));
    m_cShape->setUid(uid);
    // While this list is empty, the contact check in CCharMgr finds no body here and skips the
    // person.
    m_aHitBound.clear();
    return true;
}

void CNpcTown::initialize(int area, e_Relation eRelation, uint64_t uid, float x, float z, int angBody) {
    CNpcBase::initialize(area, eRelation, uid, x, z, angBody);
    change(e_AIMode::Stand);
    // Home is the position held once the base class has run, so this line must stay after that
    // call.
    m_center = m_posNow;
}

void CNpcTown::setRect(uint16_t w, uint16_t h) {
    m_xRect = Grid::SIZE * w;
    // The test is strict: 32768 still gives a rectangle, 32769 a circle. The -1 marks the circle
    // for drawWanderTarget(), and it also keeps a circle of radius 0 from counting as no area in
    // the next line.
    m_yRect = h > CIRCLE_ABOVE ? -1.0f : Grid::SIZE * h;
    m_isSuperArmor = m_xRect == 0.0f && m_yRect == 0.0f;
}

void CNpcTown::update() {
    if (!COwnData::Instance()) return;
    if (m_isEventMode) {
        updateForEvent();
        return;
    }
    if (!isTalking()) {
        think();
    } else if (m_tTalk) {
        updateTalk();
    }
    CNpcBase::update();
}

int CNpcTown::change(e_AIMode mode) {
    if (isNoMove() || isNoOperation()) return -1;
    if (m_cBattle->isActive()) return -2;
    // Set before startWander(), which falls back to Stand when it finds no target. Setting it
    // afterwards would leave the person in Walk without a destination. The result is 0 in that
    // case too.
    m_eAIMode = mode;
    if (mode == e_AIMode::Stand) m_tmStand = STAND_SECONDS;
    if (mode == e_AIMode::Walk) startWander();
    return 0;
}

void CNpcTown::think() {
    if (m_eAIMode != e_AIMode::Sleep && !isNoMove() && !isNoOperation() && !m_cBattle->isActive()) lateExec();
}

void CNpcTown::lateExec() {
    if (m_eAIMode == e_AIMode::Walk && isStop()) {
        change(e_AIMode::Stand);
    } else if (m_eAIMode == e_AIMode::Stand && m_tmStand > 0.0f) {
        m_tmStand -= deltaTime();
    } else if (m_eAIMode == e_AIMode::Stand) {
        // Rewound before the draw, so a person who stays waits another full second before the next
        // one.
        m_tmStand = STAND_SECONDS;
        if (engine::randomValue() >= STAY_CHANCE) change(e_AIMode::Walk);
    }
}

void CNpcTown::startWander() {
    const CMap* map = CMap::Instance();
    const bool hasRoom = m_xRect > 0.0f || m_yRect > 0.0f;
    for (int tries = 0; map && hasRoom && tries < WANDER_TRIES; ++tries) {
        const Vec3 target = drawWanderTarget();
        // Measured from where the person stands now, not from home. A target that is too near uses
        // up one of the tries.
        if (engine::lengthSquared(target - m_posNow) < SHORTEST_WANDER * SHORTEST_WANDER) continue;
        float ground = 0.0f;
        if (map->checkGround(ground, *this, target, radius()) != e_CheckGround::True) continue;
        moveTo(e_MoveType::Walk, target, Angle::Atan(target - m_posNow));
        return;
    }
    change(e_AIMode::Stand);
}

Vec3 CNpcTown::drawWanderTarget() const {
    const Vec3 home{m_center.x, m_posNow.y, m_center.z};
    if (m_yRect < 0.0f) {
        // A circle is drawn as a heading and a reach. With a radius of 6 the reach lies between 3
        // and 6, so the targets keep to the outer half.
        const int heading = Angle::Normalize(CMainSystemBase::randi());
        const float reach = CMainSystemBase::randf(m_xRect > SMALL_CIRCLE ? m_xRect * 0.5f : SMALL_CIRCLE, m_xRect);
        return home + Angle::LookVector(heading) * reach;
    }
    const float x = CMainSystemBase::randf(-m_xRect, m_xRect);
    const float z = CMainSystemBase::randf(-m_yRect, m_yRect);
    return home + Vec3(x, 0.0f, z);
}

}  // namespace brisel
