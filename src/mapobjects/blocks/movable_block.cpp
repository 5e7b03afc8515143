/*
 * Runs a block through pressing, holding and stepping. Presses arrive through enter, which starts
 * a grab and counts it down until take hands the player over to the block. From then on tick
 * drives both: it carries on a running step or reads the stick for the next one, and moves the
 * player along with the block. letGo ends the hold. m_tm serves both the countdown and the step,
 * so it has to be cleared between them.
 */
#include "mapobjects/blocks/movable_block.h"

#include <algorithm>
#include <cmath>

#include "characters/model/char_shape.h"
#include "characters/player/player.h"
#include "combat/hook_skill.h"
#include "core/config/layers.h"
#include "core/save/own_data.h"
#include "effects/play_effect.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/scene/values.h"
#include "map/map.h"
#include "mapobjects/field.h"
#include "resources/sound/sound_ids.h"

namespace brisel {
namespace {

/// A grab needs a push this near to the block's centre line, and this straight.
constexpr float GRAB_HALF_WIDTH = 0.5f;
constexpr float GRAB_DEGREES = 30.0f;

// The sweep for obstacles: it starts at the block, or just behind a pulling player.
constexpr float SWEEP_RADIUS = 0.1f;
constexpr float SWEEP_HEIGHT = 0.2f;
constexpr float SWEEP_LENGTH = 1.0f;
constexpr float SWEEP_PAST_PLAYER = 1.3333334f;
constexpr float STRAIGHT_AHEAD = 0.5f;

/// The unit vector along x or z that is nearest to a direction. A diagonal counts as z.
Vec3 nearestAxis(const Vec3& dir) {
    if (std::abs(dir.x) > std::abs(dir.z)) return {dir.x > 0.0f ? 1.0f : -1.0f, 0.0f, 0.0f};
    return {0.0f, 0.0f, dir.z > 0.0f ? 1.0f : -1.0f};
}

}  // namespace

void CMovableBlock::readValues(const engine::Values& values) {
    values.read("m_weight", m_weight);
}

bool CMovableBlock::initialize(uint32_t mMap, uint8_t, int, ObjectParams param) {
    m_mMap = mMap;
    // A refusal leaves m_param empty, and touch and check test for that before they let the block
    // be grabbed or moved.
    if (param.size() < 2) return false;
    m_param.assign(param.begin(), param.end());
    // This is the slot that check writes, so the block comes back where its last step was to end.
    if (COwnData* own = COwnData::Instance()) setPosition(own->getGimmickPosition(position(), param[1]));
    return true;
}

bool CMovableBlock::isMovable() const {
    const COwnData* own = COwnData::Instance();
    return own && own->getTreasureLevel(e_Treasure::PowerRing) >= m_weight;
}

void CMovableBlock::hook(CHookSkill& hook) {
    hook.setStopResult();
}

void CMovableBlock::enter(IObject& obj, Vec3 power) {
    if (auto* shot = dynamic_cast<CHookSkill*>(&obj)) {
        hook(*shot);
    } else if (CPlayer* player = field::asPlayerEvenFallen(obj)) {
        // While the block is held, updatePushOrPull places the player, so contact with him is
        // ignored.
        if (m_eBlockState != e_BlockState::PushOrPull) touch(*player, power);
    } else if (obj.type() != e_ObjectType::Bomb) {
        obj.setEnterResult(e_EnterResult::Sliding);
    }
}

void CMovableBlock::touch(CPlayer& player, const Vec3& power) {
    // Stop stands unless a later branch replaces it, so a player whose input is blocked is simply
    // halted.
    player.setEnterResult(e_EnterResult::Stop);
    if (engine::nearlyEqual(power, Vec3())) {
        if (m_player != &player) pushOut(player);
    } else if (player.blockInput() || m_param.empty()) {
        return;
    } else if (player.isDead()) {
        // A fallen hero takes no hold of the block, but a slanted press slides along it as the living hero's does. A
        // block that has come on over him pushes him out, and that way out is let through, so that he lies at its
        // face and not inside it.
        if (dot(power, player.positionOld() - node().position()) > 0.0f) {
            player.setEnterResult(e_EnterResult::None);
        } else if (m_eBlockState == e_BlockState::None && pressOf(player, power) == e_Press::Slanted) {
            player.setEnterResult(e_EnterResult::Sliding);
        }
    } else if (m_eBlockState == e_BlockState::None) {
        beginPressing(player, power);
    } else {
        keepPressing(player, power);
    }
}

void CMovableBlock::pushOut(CPlayer& player) const {
    const Vec3 away = player.position() - node().position();
    // A player exactly at the centre still gets a way out, because nearestAxis answers -z for a
    // zero vector.
    const Vec3 side = nearestAxis(away);
    player.setEnterResult(e_EnterResult::None);
    // The push covers just the depth still inside: with a half size of 1 and the player 0.4 from
    // the centre, it is 0.6.
    player.push(side * (Grid::HALFSIZE - dot(away, side)));
}

CMovableBlock::e_Press CMovableBlock::pressOf(const CPlayer& player, const Vec3& power) const {
    const Vec3 toBlock = node().position() - player.position();
    // The offset is measured across the press. Pressing along x with the block 1.2 ahead and 0.6
    // aside in z is Aside; with 0.3 aside the angle is about 14 degrees and the press is Straight.
    const float across = nearestAxis(power).x != 0.0f ? toBlock.z : toBlock.x;
    if (std::abs(across) > GRAB_HALF_WIDTH) return e_Press::Aside;
    return engine::angleBetween(power, toBlock) >= GRAB_DEGREES ? e_Press::Slanted : e_Press::Straight;
}

void CMovableBlock::beginPressing(CPlayer& player, const Vec3& power) {
    const e_Press press = pressOf(player, power);
    if (press == e_Press::Slanted) player.setEnterResult(e_EnterResult::Sliding);
    if (press != e_Press::Straight) return;

    m_eBlockState = e_BlockState::Grab;
    m_tm = tmGrab;
    // Without this mark the next tick would take the press as ended and drop the grab.
    m_bPush = true;
}

void CMovableBlock::keepPressing(CPlayer& player, const Vec3& power) {
    // Once the grab has begun only the angle counts; the distance from the centre line is not
    // tested again.
    if (engine::angleBetween(power, node().position() - player.position()) >= GRAB_DEGREES) {
        m_eBlockState = e_BlockState::None;
        return;
    }
    // The countdown stands still for a block that is too heavy, so pressing it goes on in Grab and
    // never reaches take.
    if (isMovable()) m_tm -= deltaTime();
    if (m_tm >= 0.0f) {
        m_bPush = true;
    } else {
        take(player, power);
    }
}

void CMovableBlock::take(CPlayer& player, const Vec3& power) {
    // The offset points against the press: pushing toward +x gives (-1.75, 0, 0), which puts the
    // player on the -x side.
    m_oftGrab = nearestAxis(power) * (GRAB_OFFSET - moveLength);
    m_eBlockState = e_BlockState::PushOrPull;
    m_tm = 0.0f;
    m_player = &player;
    // Input, weapon and hold are taken together here and given back together in letGo, so a new
    // way out of the hold has to go through letGo.
    player.setBlockInput(true, *this, "the movable block");
    player.shape()->setHideWeapon(true);
    player.shape()->setMotion(CPlayer::ANIMID_GRAB);
}

void CMovableBlock::tick() {
    if (m_eBlockState == e_BlockState::PushOrPull) {
        updatePushOrPull();
    } else if (!std::exchange(m_bPush, false)) {
        m_eBlockState = e_BlockState::None;
    }
}

void CMovableBlock::updatePushOrPull() {
    const bool isStepping = move(tmMove);
    // A step under way runs to its end even with no player, and only then is the block free again.
    if (!m_player) {
        if (!isStepping) m_eBlockState = e_BlockState::None;
        return;
    }
    // The stick is ignored during a step. On the frame a step ends move answers false, so the next
    // step can start without a pause.
    const uint32_t motion = isStepping ? 0 : steer(m_player->operation().inputDelta(true));
    m_player->setPosition(node().position() + m_oftGrab);
    // A player knocked loose in mid-step is let go while the state stays PushOrPull, so the block
    // still reaches the cell already saved for it.
    if (m_eBlockState == e_BlockState::None || m_player->isKnockback() || m_player->isDead()) {
        letGo();
    } else if (motion != 0) {
        m_player->shape()->setMotion(motion);
    }
}

uint32_t CMovableBlock::steer(const Vec3& stick) {
    if (engine::nearlyEqual(stick, Vec3())) return CPlayer::ANIMID_GRAB;

    // The sign tells the direction. With the player on the -x side, a stick toward +x gives -1.75,
    // a push; toward -x gives 1.75, a pull; along z gives 0 and lets go.
    const float towardPlayer = dot(nearestAxis(stick), m_oftGrab);
    const bool isPull = towardPlayer > 0.0f;
    if (towardPlayer == 0.0f || (isPull && !canBePulled())) {
        m_eBlockState = e_BlockState::None;
        return 0;
    }
    if (check(stick, isPull ? m_oftGrab : Vec3())) {
        m_tm = tmMove;
        playEffect(c_SE::Drag, this);
    }
    // The motion is answered even when check refuses the step, so the player strains against a
    // stuck block.
    return isPull ? CPlayer::ANIMID_PULL : CPlayer::ANIMID_PUSH;
}

void CMovableBlock::letGo() {
    m_player->setBlockInput(false, *this, "the movable block");
    m_player->shape()->setHideWeapon(false);
    m_player.reset();
}

bool CMovableBlock::check(const Vec3& dir, const Vec3& offset) {
    const Vec3 from = node().position();
    const Vec3 step = nearestAxis(dir) * moveLength;
    // A push tests the cell 2 ahead of the block. A pull tests the point 3.75 away, behind the
    // player, since the block itself only takes the cell he leaves.
    if (m_param.empty() || !isEnter(Grid(from + step + offset), from.y) || isObstructed(step, offset)) return false;

    m_posFrom = from;
    m_posTo = {engine::roundEven(from.x + step.x), from.y, engine::roundEven(from.z + step.z)};
    // The end is saved before the block moves, so a step that is broken off counts as done when
    // the block is next loaded.
    if (COwnData* own = COwnData::Instance()) own->setGimmickPosition(m_posTo, m_param[1]);
    return true;
}

bool CMovableBlock::isObstructed(const Vec3& step, const Vec3& offset) const {
    const Vec3 origin = node().position() + offset * SWEEP_PAST_PLAYER + Vec3(0.0f, SWEEP_HEIGHT, 0.0f);
    std::vector<engine::physics::Hit> hits;
    engine::physics::sphereCastAll(origin, SWEEP_RADIUS, step, SWEEP_LENGTH, e_Layer::Object, hits);
    // The block itself is skipped, and so is anything 60 degrees or more off the step's direction,
    // such as a neighbour standing beside it.
    return std::ranges::any_of(hits, [&](const engine::physics::Hit& hit) {
        const Node& other = hit.collider->node();
        return &other != &node() &&
               dot(engine::normalized(other.position() - origin), engine::normalized(step)) > STRAIGHT_AHEAD;
    });
}

bool CMovableBlock::isEnter(Grid g, float) const {
    const CMap* map = CMap::Instance();
    if (!map) return false;
    const t_Grid target = map->getGrid(g);
    // The comparison relies on the order of the cell types: CANNOT_ENTER and those after it are
    // refused. Heights must be equal, so a block neither climbs nor drops.
    return target.m_type != t_Room::GRID_TYPE_NONE && target.m_type != t_Room::GRID_TYPE_CHANGE_AREA_DOOR &&
           target.m_type < t_Room::GRID_TYPE_CANNOT_ENTER && target.floor() != t_Room::FLOOR_TYPE_BLOCK_CANNOT_ENTER &&
           target.height() == map->getGrid(node().position()).height() && !target.isMapJoint();
}

bool CMovableBlock::move(float tmLength) {
    if (m_tm <= 0.0f) return false;
    m_tm = std::max(m_tm - deltaTime(), 0.0f);
    // The fraction is the time left, so the ends are given in reverse: 1.5 left is the old cell,
    // 0.75 halfway, and 0 exactly the new one.
    node().setPosition(engine::lerp(m_posTo, m_posFrom, m_tm / tmLength));
    return m_tm > 0.0f;
}

}  // namespace brisel
