// A monster's reactions to hits, its death and what it leaves behind.

#include "characters/model/char_shape.h"
#include "characters/monster/npc.h"
#include "characters/spawn/npc_pop.h"
#include "characters/task/char_mgr.h"
#include "combat/battle.h"
#include "effects/play_effect.h"
#include "items/catalogue/drop.h"
#include "items/field/pop_disp.h"
#include "map/area/area.h"
#include "story/scene/event_scene.h"

namespace brisel {
namespace {

constexpr MulId PART_BREAK_EFFECT{53, 0, 10000};
constexpr float DEFAULT_GET_UP = 0.6f;
constexpr float DEFAULT_FALL_OVER = 0.6f;
constexpr float DEFAULT_FLINCH = 0.5f;
constexpr float STILL_AFTER_DEATH = 1.0f;

}  // namespace

e_DamageKind CNpc::onDamaged(int iPart, float fDamage, float magDmgHd, float magDown) {
    takeReactionTimesFromModel();
    e_DamageKind kind = CChar::onDamaged(iPart, fDamage, magDmgHd, magDown);
    if (kind == e_DamageKind::Broken) {
        kind = breakPart(iPart);
    } else if (isAir()) {
        kind = e_DamageKind::None;
    }
    if (CArea* area = m_cNpcPop ? m_cNpcPop->area() : nullptr) area->onDamaged(m_mNpcSrcId, hp() / maxhp());
    return kind;
}

void CNpc::takeReactionTimesFromModel() {
    if (!m_cShape || !m_cShape->isLoaded()) return;
    const auto fill = [this](float& time, e_Animation animation, float fallback) {
        const engine::AnimationState* state = m_cShape->getAnimationState(animation);
        if (time == 0.0f) time = state ? state->length() : fallback;
    };
    fill(m_tmGetUp, e_Animation::GetUp, DEFAULT_GET_UP);
    fill(m_tmFallOver, e_Animation::Down, DEFAULT_FALL_OVER);
    fill(m_tmDmgHd, e_Animation::HardDamage, DEFAULT_FLINCH);
}

e_DamageKind CNpc::breakPart(int iPart) {
    // Only put off: the part stays used up, and the next hit on it reports the break again.
    if (isStun()) return e_DamageKind::None;
    m_cStatus->setBrokenPart(iPart);
    setCharShape(m_mNpcSrcId, m_uid, m_cStatus->brokenParts());
    brisel::playEffect(PART_BREAK_EFFECT, this);
    return e_DamageKind::Broken;
}

int CNpc::onDead(CChar* cAttacker) {
    // One arrow or tackle can strike several parts, each of which ends up here.
    if (!std::exchange(m_hasReportedDeath, true) && m_cNpcPop) {
        if (CArea* area = m_cNpcPop->area()) area->onKilled(m_mNpcSrcId);
        if (const CDrop* table = m_cNpcPop->drop()) drop(*table);
    }
    prepareFade();
    return CChar::onDead(cAttacker);
}

void CNpc::dead() {
    CChar::dead();
    m_cShape->setCollision(false);
    setNoOperation(STILL_AFTER_DEATH);
    if (std::exchange(m_hasLeftSlot, true)) return;
    // In the air no death skill takes the place of the attacks that the monster had lined up.
    if (isAir()) battle().cancel(true, false);
    if (m_cNpcPop) m_cNpcPop->remove(this);
}

void CNpc::destruct() {
    setHp(DEAD_HP);
    dead();
    // No blow, so no `onDead` switches to the blended shader: under the opaque one the fade would not show, and the
    // monster would vanish all at once.
    prepareFade();
    battle().cancel(true, false);
    // Without a stun the death skill would give its motion up at once.
    setStun(m_tmDead);
    battle().useSkill(m_mDeadSkill, Vec3(0.0f), 1.0f);
}

void CNpc::dieWithParent() {
    if (m_cParent.isDestroyed() || (m_cParent && m_cParent->isDead())) expire();
}

void CNpc::expire() {
    m_cParent.reset();
    // The blow under way finishes, and the fade waits for it; those still waiting would be new attacks by the dead.
    if (!isDead()) battle().dropWaiting();
    setHp(DEAD_HP);
    onDead(nullptr);
}

void CNpc::prepareFade() {
    m_cShape->setShader(CCharMgr::Instance()->shaderAlpha());
}

bool CNpc::fadeOut() {
    if (CEventScene::Instance()) return false;
    m_cShape->setShadowCastMode(engine::ShadowCasting::Off);
    Color color = m_cShape->ambientColor();
    color.a -= deltaTime();
    if (color.a <= 0.0f) {
        CCharMgr::Instance()->disappear(*this, true);
        return true;
    }
    m_cShape->setAmbientColor(color);
    return false;
}

void CNpc::drop(const CDrop& table) {
    CPopDisp* field = CPopDisp::Instance();
    if (!field) {
        log::error("pop disp == null");
        return;
    }
    t_DropResult loot;
    table.drop(m_level, loot);
    if (loot.nGold > 0) field->createGold(loot.nGold, m_posNow);
    for (int i = 0; i < loot.nHeart; ++i) field->createHeart(m_posNow);
    for (int i = 0; i < loot.nPotion; ++i) field->createPotion(m_posNow);
    for (int i = 0; i < loot.nBomb; ++i) field->createBomb(m_posNow);
    if (loot.ido) field->createDropItem(std::move(loot.ido), m_posNow);
}

}  // namespace brisel
