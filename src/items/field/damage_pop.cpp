/*
 * Splits a damage value into digits and draws them growing and rising from the point of a hit.
 * initialize() sets the digits, colours, size and animation that update() then plays. overlap()
 * compares numbers by their final size and place, so a new one can be moved aside before it has
 * grown.
 */
#include "items/field/damage_pop.h"

#include "core/maths/angle.h"
#include "items/field/pop_disp.h"

namespace brisel {
namespace {

constexpr float POP_SECONDS = 1.0f;
/// The number is fully grown when the easing has come a third of its way.
constexpr float GROWTH_RATE = 3.0f;
constexpr Vec2 DIGIT_SIZE_START{0.1f, 0.1f};
constexpr Vec2 DIGIT_SIZE{0.7f, 1.05f};
constexpr Vec2 DIGIT_SIZE_CRITICAL{1.0f, 1.5f};
/// Between numbers side by side, and between one and the next above it: without it, 128 and 47 read as 12847.
constexpr Vec2 PILE_GAP{0.3f, 0.1f};

// Each colour starts with alpha 128 and becomes opaque as the number grows.
constexpr std::array<WinColor, ATTRIBUTE_NUM> DIGIT_COLORS = {{{127, 127, 127, 128},
                                                               {127, 16, 16, 128},
                                                               {32, 32, 127, 128},
                                                               {32, 127, 32, 128},
                                                               {127, 127, 32, 128},
                                                               {127, 32, 127, 128}}};

}  // namespace

bool CDamagePop::initialize(const Vec3& pos, uint32_t uDamage, e_AttributeKind eKind, bool bCritical) {
    m_aNum.clear();
    // The body runs at least once, so 0 still yields a digit. 128 is stored as 8, 2, 1.
    do {
        m_aNum.push_back(static_cast<e_DamagePop>(uDamage % 10));
        uDamage /= 10;
    } while (uDamage > 0);

    const auto attribute = static_cast<uint8_t>(eKind);
    m_colFrom = DIGIT_COLORS[attribute < DIGIT_COLORS.size() ? attribute : 0];
    m_colTo = m_colFrom;
    m_colTo.a = 255;
    m_pos = pos;
    m_szTo = bCritical ? DIGIT_SIZE_CRITICAL : DIGIT_SIZE;
    m_angAnim = Angle::InitLerpFactor();
    return true;
}

bool CDamagePop::update(CPopDisp& cPopDisp) {
    // Reaches 1 at a third of the easing; from there on the number stands at full size.
    const float grown = std::min(1.0f, GROWTH_RATE * Angle::LerpFactor(m_angAnim, POP_SECONDS));
    const Vec2 size = engine::lerp(DIGIT_SIZE_START, m_szTo, grown) * m_scale;
    const WinColor color = WinColor::Lerp(m_colFrom, m_colTo, grown);
    // Starts at the rightmost digit, since the least significant comes first. Three digits of
    // width 0.7 sit at 0.7, 0 and -0.7, centred on the point.
    Vec2 offset(size.x * static_cast<float>(m_aNum.size() - 1) / 2.0f, grown * m_szTo.y * m_scale);
    for (const e_DamagePop digit : m_aNum) {
        cPopDisp.draw(digit, m_pos, color, size, offset);
        offset.x -= size.x;
    }
    return isFinished();
}

Vec4 CDamagePop::footprint(const Vec3& right, const Vec3& up) const {
    const Vec2 size = m_szTo * m_scale;
    // Grown, the number has risen by its height.
    return {dot(m_pos, right), dot(m_pos, up) + size.y, size.x * static_cast<float>(m_aNum.size()), size.y};
}

float CDamagePop::overlap(const CDamagePop& other, const Vec3& right, const Vec3& up) const {
    const Vec4 mine = footprint(right, up);
    const Vec4 theirs = other.footprint(right, up);
    // Centres must be half of both widths plus the gap apart: at full scale 128 and 47 are 2.1 and
    // 1.4 wide and need 2.05.
    const bool isAcross = std::abs(mine.x - theirs.x) < (mine.z + theirs.z) * 0.5f + PILE_GAP.x * m_scale;
    const bool isAlong = mine.y < theirs.y + theirs.w && theirs.y < mine.y + mine.w;
    // The lift includes a gap that the test above leaves out, so rounding cannot make a lifted
    // number count as covering again. With the other's bottom at 2, its height 1.05 and this
    // bottom at 2.5, the lift is 0.65.
    return isAcross && isAlong ? theirs.y + theirs.w + PILE_GAP.y * m_scale - mine.y : 0.0f;
}

}  // namespace brisel
