// The walk from the old position to the current one, against map objects, cells and ground.

#include "characters/actor/char.h"
#include "characters/player/player.h"
#include "combat/battle.h"
#include "combat/hook_skill.h"
#include "combat/skill/battle_skill.h"
#include "core/config/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "map/floor_data.h"
#include "map/map.h"

namespace brisel {
namespace {

/// Crossing a seam, the player is drawn this part of the way to the cell's centre, and then runs on past it.
constexpr float SEAM_PULL = 0.25f;
constexpr float SEAM_OVERRUN = 1.2f;
/// No frame walks farther, whatever bad data asks for.
constexpr float LONGEST_WALK = 256.0f;

/// Where a player that has stepped on a seam cell stops, inside that cell's block.
Vec3 seamArrival(Grid cell, float height) {
    constexpr int LAST = t_Room::BLOCK_CELLS - 1;
    Vec3 arrival = cell.getPosition(height);
    if ((cell.x & LAST) == LAST) {
        arrival.x -= SEAM_OVERRUN;
    } else if ((cell.x & LAST) == 0) {
        arrival.x += SEAM_OVERRUN;
    } else if ((cell.y & LAST) == LAST) {
        arrival.z -= SEAM_OVERRUN;
    } else if ((cell.y & LAST) == 0) {
        arrival.z += SEAM_OVERRUN;
    }
    return arrival;
}

}  // namespace

CPlayer* CChar::asPlayer() {
    return m_eCharType == e_ObjectType::Player ? static_cast<CPlayer*>(this) : nullptr;
}

bool CChar::isAir() const {
    if (isFly() || isDrop() || m_eMoveType == e_MoveType::Hook || m_eMoveType == e_MoveType::Jump) return true;
    const CBattleSkill* skill = m_cBattle->current();
    return skill && skill->isLanding();
}

void CChar::push(Vec3 velocity) {
    m_posNow += velocity;
    m_vecPush = velocity;
    m_bPushed = true;
}

CHookSkill* CChar::pullingHook() {
    const CPlayer* player = asPlayer();
    CHookSkill* hook = player ? player->hookskill() : nullptr;
    return hook && hook->isHooking() ? hook : nullptr;
}

void CChar::lateUpdate() {
    if (m_isEventMode) {
        lateUpdateForEvent();
        return;
    }
    if (!CMap::Instance()) return;
    if (m_bPushed) {
        updateHitBound();
        m_bPushed = false;
    }

    Vec3 pos = m_posOld;
    if (isFly()) pos.y = m_posNow.y;
    CHookSkill* hook = pullingHook();
    if (m_posNow != pos) {
        walk(pos, hook);
    } else if (!isDrop() && checkGrid(pos, pos, {}) == e_CheckGridResult::Faile) {
        // A fallen body that a door or an object has come down on lies where it is: the way to a safe spot would stand
        // it up.
        if (!isDead()) gotoSafePosition(false);
        return;
    }
    if (isTerminate() || (isDrop() && updateFall(pos))) return;

    if (CPlayer* player = asPlayer()) crossWorldBlock(*player, pos);
    if (hook) {
        pos.y = hook->chrHeight();
    } else if (!isAir()) {
        rememberSafeCell(pos);
    }
    placeAt(pos);
    // A map object has pushed during the walk: the next frame walks that.
    if (m_bPushed) m_posNow = pos + m_vecPush;
}

void CChar::walk(Vec3& pos, CHookSkill*& hook) {
    const float whole = distance(m_posNow, pos);
    if (!(whole > 0.0f && std::isfinite(whole))) return;
    const Vec3 direction = (m_posNow - pos) / whole;

    for (float left = std::min(whole, LONGEST_WALK); left > 0.0f && !isTerminate(); left -= DELTA) {
        const Vec3 delta = direction * std::min(left, DELTA);
        e_CheckGridResult result = checkGrid(pos, pos, delta);
        if (result == e_CheckGridResult::Faile) {
            const bool isStopped = m_eEnterResult == e_EnterResult::Stop;
            if (isStopped) m_tmMove = 0.0f;
            if (hook) {
                std::exchange(hook, nullptr)->setStopResult();
            } else if (!isStopped) {
                result = slide(pos, delta);
            }
        }
        if (result != e_CheckGridResult::Success) return;
    }
}

e_CheckGridResult CChar::slide(Vec3& pos, Vec3 delta) {
    Vec3 first{delta.x, delta.y, 0.0f};
    Vec3 second{0.0f, delta.y, delta.z};
    if (std::abs(delta.x) <= std::abs(delta.z)) std::swap(first, second);

    e_CheckGridResult result = checkGrid(pos, pos, first);
    if (result == e_CheckGridResult::Faile) result = checkGrid(pos, pos, second);
    if (result == e_CheckGridResult::Faile && isDrop()) {
        // Nothing holds a fall up.
        result = checkGrid(pos, pos, {0.0f, delta.y, 0.0f});
        if (result == e_CheckGridResult::Faile) pos.y += delta.y;
    }
    return result;
}

e_CheckGridResult CChar::checkGrid(Vec3& result, Vec3 pos, Vec3 delta) {
    if (!CMap::Instance()) return e_CheckGridResult::Faile;
    if (!checkCollision(delta, pos)) {
        if (!isDrop()) return e_CheckGridResult::Faile;
        // Mend: only an object that he comes down on, with his own way sideways off it free, holds his height. One
        // beside him, one he is inside, or one he is wedged on against a wall held him in the air for good: he falls
        // on past it, straight down.
        if (!isComingDownOn(delta, pos)) {
            m_eEnterResult = e_EnterResult::None;
            return checkDropStep(result, pos, {0.0f, delta.y, 0.0f});
        }
        // It has come down on an object, and slides off sideways.
        result.x = pos.x + delta.x;
        result.z = pos.z + delta.z;
        m_vDrop.y = 0.0f;
        return e_CheckGridResult::Success;
    }
    if (m_eEnterResult == e_EnterResult::Stop) return e_CheckGridResult::Success;
    return isDrop() ? checkDropStep(result, pos, delta) : checkGroundStep(result, pos, delta);
}

bool CChar::isComingDownOn(Vec3 delta, Vec3 pos) {
    constexpr float PARALLEL = 1e-3f;
    const Vec2 aside{delta.x, delta.z};
    const Vec2 fall{m_vDrop.x, m_vDrop.z};
    const bool isOwnWay = aside != Vec2(0.0f) && dot(aside, fall) > 0.0f &&
                          std::abs(aside.x * fall.y - aside.y * fall.x) <= PARALLEL * length(aside) * length(fall);
    if (!isOwnWay) return false;
    // The two asks are probes: the refusal stands, and no belt or floor pushes twice.
    const e_EnterResult refusal = m_eEnterResult;
    const Vec3 posNow = m_posNow;
    const Vec3 vecPush = m_vecPush;
    const bool isPushed = m_bPushed;
    const Vec3 sideways{delta.x, 0.0f, delta.z};
    const bool isUnder = !checkCollision({0.0f, delta.y, 0.0f}, pos) && checkCollision(sideways, pos) &&
                         CMap::Instance()->checkGrid(*this, pos + sideways, radius());
    m_eEnterResult = refusal;
    m_posNow = posNow;
    m_vecPush = vecPush;
    m_bPushed = isPushed;
    return isUnder;
}

e_CheckGridResult CChar::checkDropStep(Vec3& result, Vec3 pos, Vec3 delta) {
    const CMap& map = *CMap::Instance();
    const Vec3 next = pos + delta;
    const bool isFree = map.checkGrid(*this, next, radius());
    if (!isFree && !map.checkGrid(*this, {next.x, pos.y, next.z}, radius())) return e_CheckGridResult::Faile;
    result = next;
    return isFree ? e_CheckGridResult::Success : e_CheckGridResult::Landing;
}

e_CheckGridResult CChar::checkGroundStep(Vec3& result, Vec3 pos, Vec3 delta) {
    const CMap& map = *CMap::Instance();
    const Vec3 next = pos + delta;
    float height = 0.0f;
    const e_CheckGround ground = map.checkGround(height, *this, next, radius());
    if (ground == e_CheckGround::False) return e_CheckGridResult::Faile;

    result = next;
    if (ground == e_CheckGround::True) {
        result.y = height;
        return e_CheckGridResult::Success;
    }
    // The step that first reaches a hole does not fall in yet, unless a moving floor has carried it there.
    if (ground == e_CheckGround::DropHole && m_eEnterResult != e_EnterResult::Dropable && delta != Vec3(0.0f)) {
        const e_CheckGround behind = map.checkGround(height, *this, pos, radius());
        if (behind != e_CheckGround::DropHole && behind != e_CheckGround::Drop) return e_CheckGridResult::Success;
    }
    // Mend: a body that lies dead on the floor of a hole or of water stays there; a drop would sink it out of the
    // world.
    if (liesOnTheFloor(result)) return e_CheckGridResult::Success;
    drop(result);
    return e_CheckGridResult::Success;
}

bool CChar::checkCollision(Vec3 delta, Vec3 pos) {
    m_eEnterResult = e_EnterResult::None;
    const Vec3 center = pos + engine::VEC3_UP * radius();
    const auto touched =
        engine::physics::overlapSphere(center + delta, radius(), e_Layer::Object | e_Layer::EnterableObject);
    for (engine::Collider* collider : touched) {
        if (!collider->isRunning()) continue;
        m_eEnterResult = e_EnterResult::None;
        Node& object = collider->node();
        object.deliver<ICollideObject>([&](ICollideObject& receiver) { receiver.enter(*this, delta); });

        if (m_eEnterResult == e_EnterResult::Stop || m_eEnterResult == e_EnterResult::Sliding) {
            if (m_bPushed) m_vecPush = {};
            m_bPushed = false;
            return false;
        }
        if (m_eEnterResult == e_EnterResult::Damaged) {
            if (m_shdDamage) {
                damaged(nullptr, 0, *m_shdDamage, (object.position() + center) * 0.5f, object.position());
            } else {
                m_eEnterResult = e_EnterResult::Stop;
            }
            return true;
        }
    }
    return true;
}

void CChar::crossWorldBlock(CPlayer& player, Vec3& pos) {
    CMap& map = *CMap::Instance();
    const Grid cell(pos);
    const Grid block(cell.x / t_Room::BLOCK_CELLS, cell.y / t_Room::BLOCK_CELLS);
    if (map.getGrid(cell).isMapJoint() && !player.blockInput()) {
        map.createWorldMap(block.x, block.y);
        const Vec3 arrival = seamArrival(cell, pos.y);
        pos = engine::lerp(pos, cell.getPosition(pos.y), SEAM_PULL);
        map.changeArea(player, arrival, -1);
    } else if (!map.isChangeArea() && map.mapState() == e_MapState::WorldMap && !player.blockInput() &&
               MulId::Id(CMap::WORLD, block.x, block.y) != map.id()) {
        // Something has carried the player over the seam. A walk that holds him, a chest's or a warp's, crosses only
        // once he is free again: the change would end what holds him behind its back.
        map.createWorldMap(block.x, block.y);
        map.changeArea(player, m_posNow, -1);
    }
}

void CChar::rememberSafeCell(Vec3 pos) {
    const t_Grid cell = CMap::Instance()->getGrid(pos);
    const bool isPlainGround = cell.m_type >= CellCodes::GRID_TYPE_FLOOR && cell.m_type <= CellCodes::GRID_TYPE_SLOPE;
    if (isPlainGround && !cell.isDrop() && !cell.isMapJoint()) m_grSafe = Grid(pos);
}

}  // namespace brisel
