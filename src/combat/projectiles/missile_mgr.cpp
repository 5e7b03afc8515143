/*
 * Keeps the flying missiles and the laid bombs and steps both lists in every tick. A projectile is
 * stored only if its `initialize` succeeds, and it is released and dropped once its `update`
 * returns something other than 0. A stop hold switches the whole component, so it affects bombs as
 * well as missiles.
 */
#include "combat/projectiles/missile_mgr.h"

#include <algorithm>

#include "combat/projectiles/bomb.h"
#include "combat/projectiles/missile.h"
#include "core/records/uid.h"

namespace brisel {
namespace {

template <class Projectile>
void updateAll(std::vector<std::shared_ptr<Projectile>>& projectiles) {
    // Walks a copy because an `update` may change the list. The copy keeps removed projectiles
    // alive until the pass ends, the lookup skips them, and additions wait for the next pass.
    for (const auto& projectile : std::vector(projectiles)) {
        const bool wasCancelled = std::ranges::find(projectiles, projectile) == projectiles.end();
        if (wasCancelled || projectile->update() == 0) continue;
        projectile->release();
        std::erase(projectiles, projectile);
    }
}

}  // namespace

void CBattleSkillMissileMgr::created() {
    if (m_instance) {
        log::error("already exist battle skill missile mgr manager");
        return;
    }
    m_instance = this;
}

void CBattleSkillMissileMgr::destroyed() {
    clear();
    for (const auto& bomb : std::exchange(m_dcBomb, {})) bomb->release();
    if (m_instance == this) m_instance = nullptr;
}

void CBattleSkillMissileMgr::setStop(bool stop, const engine::Tracked& taker, std::string_view name) {
    m_stop.set(stop, taker, name);
    // With two takers holding the stop, one letting go changes nothing; updates resume when the
    // last does.
    setEnabled(!m_stop.isHeld());
}

void CBattleSkillMissileMgr::tick() {
    updateAll(m_dcMissile);
    updateAll(m_dcBomb);
}

bool CBattleSkillMissileMgr::shootMissile(CChar& cChar, Vec3 posStart, int angDir, Vec3 posTgt,
                                          const t_SkillHitData& tSHD) {
    return launch(std::make_shared<CBattleSkillMissile>(UID::create(), tSHD), cChar, posStart, angDir, posTgt);
}

bool CBattleSkillMissileMgr::shootHorming(CChar& cChar, CChar* cTarget, Vec3 posStart, int angDir, Vec3 posTgt,
                                          const t_SkillHitData& tSHD) {
    return launch(std::make_shared<CBattleSkillHorming>(UID::create(), tSHD, cTarget), cChar, posStart, angDir, posTgt);
}

// The missile keeps a reference to its hit data, so that record must outlive the flight.
bool CBattleSkillMissileMgr::launch(std::shared_ptr<CBattleSkillMissile> missile, CChar& cChar, Vec3 posStart,
                                    int angDir, Vec3 posTgt) {
    if (missile->initialize(cChar, posStart, angDir, posTgt) != 0) return false;
    m_dcMissile.push_back(std::move(missile));
    return true;
}

bool CBattleSkillMissileMgr::setBomb(CChar& cChar, Vec3 posStart, const t_SkillHitData& tSHD) {
    auto bomb = std::make_shared<CBattleSkillBomb>(UID::create(), tSHD);
    if (bomb->initialize(cChar, posStart) != 0) return false;
    m_dcBomb.push_back(std::move(bomb));
    return true;
}

// Fires no link skill, since that happens only inside the missile's own step. An unknown id is
// ignored.
void CBattleSkillMissileMgr::cancel(uint64_t uid) {
    const auto missile = std::ranges::find(m_dcMissile, uid, &CBattleSkillMissile::uid);
    if (missile == m_dcMissile.end()) return;
    (*missile)->release();
    m_dcMissile.erase(missile);
}

void CBattleSkillMissileMgr::clear() {
    // The list is emptied before the first release, so anything that looks at it meanwhile finds
    // no missiles.
    for (const auto& missile : std::exchange(m_dcMissile, {})) missile->release();
}

}  // namespace brisel
