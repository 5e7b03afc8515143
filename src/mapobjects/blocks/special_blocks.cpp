/*
 * Varies the movable block by wrapping its initialize and tick: each variant checks or records
 * what it needs before the base sets up, and acts on its extra parameters after the base has
 * ticked.
 */
#include "mapobjects/blocks/special_blocks.h"

#include "engine/scene/values.h"
#include "map/map.h"
#include "mapobjects/field.h"

namespace brisel {
namespace {

constexpr float GLOW_DEGREES_PER_SECOND = 180.0f;

}  // namespace

bool CPushOnlyBlock::initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) {
    // Taken before the base can replace it with the saved position, so that reset returns to where
    // the block was placed.
    m_posInit = position();
    return CMovableBlock::initialize(mMap, type, dir, param);
}

void CMovableHeavyBlock::tick() {
    CMovableBlock::tick();
    // The size test keeps a block without flags from being checked. While the flags hold, the
    // reset is repeated each tick, after the base has moved the block.
    if (m_param.size() > 2 && field::checkFlags(m_param, 2)) reset();
}

void CMovableSoukoBlock::readValues(const engine::Values& values) {
    CMovableBlock::readValues(values);
    values.read("m_colOn", m_colOn);
    values.read("m_colOff", m_colOff);
}

bool CMovableSoukoBlock::initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) {
    if (param.size() < 3) {
        log::error("souko block param error:{}", param.size());
        // The empty list makes the base refuse, and tick then stops at its empty test before it
        // reads m_param[2].
        return CPushOnlyBlock::initialize(mMap, type, dir, {});
    }
    m_tint = Tint(node());
    return CPushOnlyBlock::initialize(mMap, type, dir, param);
}

void CMovableSoukoBlock::tick() {
    CMovableBlock::tick();
    if (m_param.empty() || !CMap::Instance()) return;

    const Grid under(node().position());
    const bool isOnGoal = CMap::Instance()->Item(under.x, under.y).floor() == t_Room::FLOOR_TYPE_SOUKOBAN;
    field::setFlag(m_param[2], isOnGoal);
    // PI gives a cosine of -1 and so exactly m_colOff. On a goal the angle turns half a circle per
    // second, one full pulse in two seconds.
    m_angAnim = isOnGoal ? Angle::Normalize(m_angAnim + Angle::Deg2Ang(GLOW_DEGREES_PER_SECOND * deltaTime())) : Angle::PI;
    m_tint.set(0, engine::lerp(m_colOff, m_colOn, (Angle::Cos(m_angAnim) + 1.0f) * 0.5f));
}

bool CMovableTheBlock::initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) {
    if (param.size() < 3) return false;
    m_idObject = param[2];
    // An unknown id returns before the base stores the parameters, so such a block cannot be
    // grabbed.
    const std::optional<Color32> color = DazudIvuzuz::find(m_idObject);
    if (!color) {
        log::error("fairy stone id is illegal!!:{}", m_idObject);
        return false;
    }
    Tint(node()).set(0, *color);
    return CMovableBlock::initialize(mMap, type, dir, param);
}

}  // namespace brisel
