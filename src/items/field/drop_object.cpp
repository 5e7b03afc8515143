/*
 * Moves a pickup through three modes: thrown, landed and homing. In each frame update() first lets
 * the player attract or take it, then draws it, then counts down its rest or lets it fall and
 * bounce. The first landing is what makes it attractable, and homing is never left again. What is
 * taken goes to the player's health or to the saved possessions.
 */
#include "items/field/drop_object.h"

#include "characters/player/player.h"
#include "characters/task/char_mgr.h"
#include "core/save/own_data.h"
#include "effects/play_effect.h"
#include "engine/maths/random.h"
#include "items/field/pop_disp.h"
#include "items/inventory/item_data_one.h"
#include "map/map.h"

namespace brisel {
namespace {

constexpr float FALL_ACCELERATION = 9.8f;
/// The share of its speed that a pickup keeps when it bounces.
constexpr float BOUNCE = 0.5f;
/// A bounce slower than this is the last.
constexpr float REST_SPEED = 0.7f;
constexpr float REST_SECONDS = 10.0f;
/// Higher above the ground than this, a pickup stays within its cell.
constexpr float HIGH_FLIGHT = 1.0f;
// Counts only where the map reports no ground; elsewhere the ground stops the fall.
constexpr float LOWEST_HEIGHT = -4.0f;
constexpr float ATTRACTION_RANGE = 4.0f;
constexpr float TAKING_RANGE = 1.0f;
constexpr float HOMING_SPEED = 8.0f;
/// How much of its old course a homing pickup keeps in each frame.
constexpr float HOMING_INERTIA = 0.2f;
constexpr float HEART_HP = 100.0f;

constexpr WinColor COIN_GOLD{128, 128, 0, 255};
constexpr WinColor COIN_SILVER{100, 100, 100, 255};
constexpr WinColor COIN_COPPER{94, 34, 0, 255};
constexpr MulId SOUND_COIN{53, 200, 400};
constexpr MulId SOUND_HEART{53, 200, 410};
constexpr MulId SOUND_SUPPLY{53, 200, 420};

// A `gold` above 0 marks a coin, which is drawn from the animated frames; the rest use a fixed
// picture.
struct PickupKind {
    int gold;
    FiveCC part;
    float size;
    WinColor tint;
    MulId sound;
};

/// By `e_DropType`.
constexpr PickupKind PICKUP_KINDS[] = {
    {1, {}, 1.0f, COIN_COPPER, SOUND_COIN},
    {5, {}, 1.0f, COIN_SILVER, SOUND_COIN},
    {10, {}, 1.0f, COIN_GOLD, SOUND_COIN},
    {50, {}, 1.5f, COIN_SILVER, SOUND_COIN},
    {100, {}, 1.5f, COIN_GOLD, SOUND_COIN},
    {0, FiveCC("heart"), 1.0f, WinColor::white, SOUND_HEART},
    {0, FiveCC("potin"), 1.0f, WinColor::white, SOUND_SUPPLY},
    {0, FiveCC("bomb"), 1.0f, WinColor::white, SOUND_SUPPLY},
    {0, {}, 1.0f, WinColor::white, SOUND_SUPPLY},
};

// The index is not checked, so a new drop type needs its own row at the same place in the table.
const PickupKind& kindOf(e_DropType type) {
    return PICKUP_KINDS[static_cast<size_t>(type)];
}

Vec4 pickupPicture(uint32_t part) {
    return CPopDisp::Instance() ? CPopDisp::Instance()->getDropUV(part) : Vec4();
}

}  // namespace

CDropObject::CDropObject(e_DropType eType, const Vec3& pos) {
    initialize(eType, pos);
    // Differs from coin to coin, so that coins thrown together do not turn in step.
    m_spdAnim = 3.0f + 3.0f * engine::randomValue();
    m_uv = pickupPicture(kindOf(eType).part);
}

CDropObject::CDropObject(std::shared_ptr<CItemDataOne> ido, const Vec3& pos) : m_ido(std::move(ido)) {
    initialize(e_DropType::Item, pos);
    // Reads `m_ido` because the parameter has been moved from. The item must not be null.
    m_uv = pickupPicture(m_ido->isdo().iconId());
}

void CDropObject::initialize(e_DropType eType, const Vec3& pos) {
    m_eType = eType;
    m_pos = pos;
    m_vec.x = 6.0f * engine::randomValue() - 3.0f;
    m_vec.y = engine::randomValue() + 4.0f;
    m_vec.z = 6.0f * engine::randomValue() - 3.0f;
    m_player = currentPlayer();
}

int CDropObject::goldOf(e_DropType eType) {
    return kindOf(eType).gold;
}

bool CDropObject::update() {
    CPopDisp* display = CPopDisp::Instance();
    // Without a display the pickup is kept but stands still.
    if (!display) return true;
    // Comes before drawing, so a pickup is no longer shown in the frame in which it is taken.
    if (m_player && approach(*m_player)) {
        giveTo(*m_player);
        return false;
    }
    draw(*display);
    if (m_wait > 0.0f) {
        m_wait -= deltaTime();
        // The end of the rest is the end of the pickup: false makes the display erase it.
        return m_wait > 0.0f;
    }
    // A homing pickup has already been moved by approach(), and fly() would move it twice and add
    // gravity. Should the player be gone, it falls again.
    return (m_mode == e_Mode::Homing && m_player) || fly();
}

bool CDropObject::approach(CPlayer& player) {
    const Vec3 toPlayer = player.position() - m_pos;
    if (m_mode == e_Mode::Homing) {
        if (engine::lengthSquared(toPlayer) < TAKING_RANGE * TAKING_RANGE) return true;
        // The course turns most of the way to the player in each frame but keeps a part of its old
        // direction, which bends the path into a curve.
        m_vec = engine::slerp(engine::normalized(toPlayer), m_vec, HOMING_INERTIA);
        m_pos += m_vec * deltaTime() * HOMING_SPEED;
    } else if (m_mode == e_Mode::Landed &&
               engine::lengthSquared(engine::flattened(toPlayer)) < ATTRACTION_RANGE * ATTRACTION_RANGE) {
        // The range is measured over the ground, leaving out height, while taking needs the full
        // distance. From here on the vector is a direction of length 1, and HOMING_SPEED gives the
        // speed.
        m_vec = engine::normalized(toPlayer);
        m_mode = e_Mode::Homing;
    }
    return false;
}

void CDropObject::giveTo(CPlayer& player) const {
    COwnData& own = *COwnData::Instance();
    switch (m_eType) {
    case e_DropType::Heart: player.setHp(player.hp() + HEART_HP); break;
    case e_DropType::Potion: own.setPotion(own.potion() + 1); break;
    case e_DropType::Bomb: own.setBomb(own.bomb() + 1); break;
    case e_DropType::Item: own.itembox().insert(m_ido); break;
    // All coins come here; a new type without a case of its own would too.
    default: own.addMoney(gold());
    }
    playSE(kindOf(m_eType).sound);
}

void CDropObject::draw(CPopDisp& display) {
    const PickupKind& kind = kindOf(m_eType);
    if (kind.gold == 0) {
        display.drawDrop(m_pos, kind.size, m_uv, kind.tint);
        return;
    }
    // The wrap keeps the value below the number of frames, so the cast gives a valid index for
    // drawGold().
    m_idxAnim = std::fmod(m_idxAnim + deltaTime() * m_spdAnim, static_cast<float>(CPopDisp::GOLD_FRAME_NUM));
    display.drawGold(m_pos, kind.size, static_cast<int>(m_idxAnim), kind.tint);
}

bool CDropObject::fly() {
    const Vec3 from = m_pos;
    m_pos += m_vec * deltaTime();
    m_vec.y -= FALL_ACCELERATION * deltaTime();

    float ground = 0.0f;
    const CMap* map = CMap::Instance();
    // Over a place without ground the pickup falls on until it is below LOWEST_HEIGHT, and is then
    // dropped.
    if (!map || !map->getHeight(ground, m_pos)) return m_pos.y >= LOWEST_HEIGHT;
    if (m_pos.y - ground > HIGH_FLIGHT) bounceOffCellEdges(from);
    if (ground >= m_pos.y) land(ground);
    return true;
}

// Treats the edges of a cell as walls, each axis on its own; the grid's y is the world's z. A
// sideways speed of 2 becomes -1, and that coordinate goes back to where the frame began, so the
// pickup stays in its cell.
void CDropObject::bounceOffCellEdges(const Vec3& from) {
    const Grid before(from);
    const Grid after(m_pos);
    if (after.x != before.x) {
        m_vec.x *= -BOUNCE;
        m_pos.x = from.x;
    }
    if (after.y != before.y) {
        m_vec.z *= -BOUNCE;
        m_pos.z = from.z;
    }
}

void CDropObject::land(float ground) {
    // Turns the fall into a weaker jump: -3 becomes 1.5, the next landing gives about 0.75, and
    // the one after about 0.375, which is below REST_SPEED and starts the rest.
    m_vec *= Vec3(BOUNCE, -BOUNCE, BOUNCE);
    m_pos.y = ground;
    // The effect plays at the first landing only, not at later bounces.
    if (m_mode == e_Mode::Thrown) {
        playEffect(kindOf(m_eType).sound, m_pos);
        m_mode = e_Mode::Landed;
    }
    if (m_vec.y < REST_SPEED) m_wait = REST_SECONDS;
}

}  // namespace brisel
