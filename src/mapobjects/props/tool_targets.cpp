/*
 * Changes objects when the right kind of blow reaches them and stores that in a flag. hit()
 * filters by tool and shape, then struck() decides when to call change(), which sets the flag and
 * refreshes the look through show(). Most targets change at once, but a burnable one does so when
 * its fade ends.
 */
#include "mapobjects/props/tool_targets.h"

#include "combat/hit/collide.h"
#include "combat/skill_data.h"
#include "core/config/layers.h"
#include "effects/effect_ids.h"
#include "effects/play_effect.h"
#include "engine/physics/collider.h"
#include "mapobjects/field.h"
#include "resources/sound/sound_ids.h"

namespace brisel {
namespace {

constexpr MulId BOMB_MODEL{5, 2, 30};
constexpr MulId FLAME_EFFECT{9, 0, 14};
constexpr float BURN_SECONDS = 1.5f;

}  // namespace

bool CToolTarget::initialize(uint32_t mMap, uint8_t, int, ObjectParams param) {
    m_mMap = mMap;
    // With -1, hit() ignores every blow, so change() never writes a flag that was not given.
    m_idxFlag = param.size() >= 2 ? param[1] : -1;
    updateState();
    return true;
}

void CToolTarget::hit(CChar*, const CCollide& collide, const t_SkillHitData& tSHD) {
    if (m_idxFlag >= 0 && isRightTool(tSHD) && isStruck(collide)) struck();
}

bool CToolTarget::isStruck(const CCollide& collide) const {
    return field::isStruck(node(), collide);
}

bool CToolTarget::isChanged() const {
    return field::checkFlag(m_idxFlag);
}

void CToolTarget::change() {
    // The flag has to be set first, since updateState() reads it back to choose the look.
    field::setFlag(static_cast<uint16_t>(m_idxFlag));
    updateState();
}

void CToolTarget::updateState() {
    if (isGimmickActive()) show(isChanged());
}

void CBreakable::created() {
    node().setLayer(e_LayerId::Object);
}

bool CBreakable::initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) {
    CToolTarget::initialize(mMap, type, dir, param);
    // The base skips show() while the area is not active; this call hides a broken obstacle from
    // the start.
    show(isChanged());
    return true;
}

bool CBreakable::isRightTool(const t_SkillHitData& tSHD) const {
    return tSHD.m_missileEffectId == BOMB_MODEL;
}

void CBreakable::struck() {
    change();
    playSE(c_SE::FindOut);
}

bool CBlockHammer::isRightTool(const t_SkillHitData& tSHD) const {
    return tSHD.m_eDamageType == e_DamageType::Hammer;
}

void CBlockHammer::struck() {
    change();
    // change() may have deactivated the node by now, so the effect gets a position instead of an
    // emitter.
    playEffect(c_Effect::HammerBreak, node().position());
}

void CBurnable::created() {
    node().setLayer(e_LayerId::Object);
    m_cAlphaFade = CAlphaFade(node());
}

bool CBurnable::isRightTool(const t_SkillHitData& tSHD) const {
    return tSHD.m_eAttrKind == e_AttributeKind::Fire;
}

void CBurnable::struck() {
    // The flag is not set yet, so leaving during these 1.5 seconds leaves the obstacle unburnt.
    // Another fire hit meanwhile restarts the fade from the present alpha.
    m_cAlphaFade.start(BURN_SECONDS, 0.0f);
    setEffectone(playEffect(FLAME_EFFECT, this));
    playSE(c_SE::FindOut);
}

void CBurnable::setEffectone(IEffectOne* fire) {
    releaseEffect(m_effectone);
    m_effectone = fire;
}

void CBurnable::tick() {
    if (m_cAlphaFade.update()) change();
}

bool CCandleStick::isRightTool(const t_SkillHitData& tSHD) const {
    return tSHD.m_eAttrKind == e_AttributeKind::Fire;
}

bool CCandleStick::isStruck(const CCollide& collide) const {
    const auto* sphere = node().componentInTree<engine::SphereCollider>();
    // Tests the candle's own sphere collider; without one no blow counts.
    return sphere && collide.intersect(node().position() + sphere->center, sphere->radius);
}

void CCandleStick::show(bool isLit) {
    if (!isLit) {
        releaseEffect(m_iEffect);
    } else if (!m_iEffect && active()) {
        m_iEffect = playEffect(FLAME_EFFECT, this);
    }
}

}  // namespace brisel
