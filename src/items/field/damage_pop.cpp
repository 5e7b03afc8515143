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

constexpr std::array<WinColor, ATTRIBUTE_NUM> DIGIT_COLORS = {{{127, 127, 127, 128},
                                                               {127, 16, 16, 128},
                                                               {32, 32, 127, 128},
                                                               {32, 127, 32, 128},
                                                               {127, 127, 32, 128},
                                                               {127, 32, 127, 128}}};

}  // namespace

bool CDamagePop::initialize(const Vec3& pos, uint32_t uDamage, e_AttributeKind eKind, bool bCritical) {
    m_aNum.clear();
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
    const float grown = std::min(1.0f, GROWTH_RATE * Angle::LerpFactor(m_angAnim, POP_SECONDS));
    const Vec2 size = engine::lerp(DIGIT_SIZE_START, m_szTo, grown);
    const WinColor color = WinColor::Lerp(m_colFrom, m_colTo, grown);
    Vec2 offset(size.x * static_cast<float>(m_aNum.size() - 1) / 2.0f, grown * m_szTo.y);
    for (const e_DamagePop digit : m_aNum) {
        cPopDisp.draw(digit, m_pos, color, size, offset);
        offset.x -= size.x;
    }
    return isFinished();
}

}  // namespace brisel
