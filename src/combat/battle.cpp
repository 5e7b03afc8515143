/*
 * Runs one character's skills one after another, one step for each `update`. A new skill goes
 * through `insert`, which starts it at once when nothing runs and queues it otherwise. `update`
 * steps the running skill and, when that ends or is outranked, starts the front of the queue or
 * returns to idle. Link skills live in a list of their own and are stepped first, whether or not a
 * main skill runs. A step can call back into this object, so local shared pointers hold the skills
 * in use and the running one is compared again after its step.
 */
#include "combat/battle.h"

#include "characters/actor/char.h"
#include "characters/model/char_shape.h"
#include "characters/player/player.h"
#include "combat/skill/battle_skill.h"
#include "combat/skill_mgr.h"

namespace brisel {
namespace {

constexpr FiveCC fcRunAnim("run");
constexpr float LINK_SKILL_SPEED = 1.0f;

const t_SkillSrcData* findSkillOrLog(MulId id) {
    const CSkillMgr* table = CSkillMgr::Instance();
    const t_SkillSrcData* record = table ? table->find(id) : nullptr;
    if (!record) log::error("ca'nt find skill id:{}", id);
    return record;
}

}  // namespace

bool CBattle::useSkill(uint32_t mSkill, Vec3 posTgt, float magSpd) {
    const t_SkillSrcData* record = findSkillOrLog(mSkill);
    return record && useSkill(*record, posTgt, magSpd);
}

bool CBattle::useSkill(const t_SkillSrcData& tSSD, Vec3 posTgt, float magSpd) {
    m_cChar.setSystemInvincible(0.0f);
    return insert(std::make_shared<CBattleSkill>(m_cChar, tSSD, posTgt, magSpd));
}

bool CBattle::useSkill(uint32_t mSkill, uint64_t uidTarget, int angCorrect, float magSpd) {
    const t_SkillSrcData* record = findSkillOrLog(mSkill);
    if (!record) return false;
    m_cChar.setSystemInvincible(0.0f);
    return insert(std::make_shared<CBattleSkill>(m_cChar, *record, uidTarget, angCorrect, magSpd));
}

bool CBattle::insert(std::shared_ptr<CBattleSkill> skill) {
    // A queued skill is answered with true before it has started, so a later refusal in `start`
    // never reaches the caller.
    if (!m_cCurrent) return start(std::move(skill));
    m_lstBattleSkill.push_back(std::move(skill));
    return true;
}

bool CBattle::linkSkill(uint32_t mSkill, Vec3 posLink, int ang) {
    const t_SkillSrcData* record = findSkillOrLog(mSkill);
    if (!record) return false;
    m_lstLinkBattleSkill.push_back(std::make_shared<CBattleSkill>(m_cChar, posLink, ang, *record, LINK_SKILL_SPEED));
    return true;
}

void CBattle::cancel(bool bCancelAll, bool bMotion) {
    // The member is emptied before `finish` runs, so a nested `cancel` or `clear` cannot end the
    // same skill twice.
    if (const auto running = std::exchange(m_cCurrent, nullptr)) running->finish();
    setSkillPrecedInputTime(0.0f);
    if (bCancelAll) m_lstBattleSkill.clear();
    if (bMotion) m_cChar.setAnimation(e_Animation::Idle, 1.0f, 0.0f, true);
}

void CBattle::clear() {
    m_lstBattleSkill.clear();
    m_lstLinkBattleSkill.clear();
    dropCurrent();
}

void CBattle::update() {
    updateLinkSkills();
    if (!isActive()) return;

    std::vector<uint64_t> alreadyHit;
    if (const auto running = m_cCurrent) {
        const bool ended = running->update() != 0;
        // Its own hit, or its hook, may have cancelled it and started something else.
        if (m_cCurrent != running) return;
        if (!ended && !isOutranked(*running)) return;
        // Taken before the drop, for the skill that follows from the queue in this same call.
        alreadyHit = running->hitobjects();
        dropCurrent();
    }
    if (m_lstBattleSkill.empty()) {
        returnToIdle();
        return;
    }

    // Taken off the queue before it starts, because a refused start goes through `cancel`, which
    // empties the queue.
    const auto next = std::move(m_lstBattleSkill.front());
    m_lstBattleSkill.pop_front();
    if (start(next)) next->setHitobjects(std::move(alreadyHit));
}

void CBattle::setMotion(uint32_t motion, float speed, float crossFade, bool force) {
    if (CCharShape* shape = m_cChar.shape()) shape->setMotion(motion, speed, crossFade, force);
    m_fcAnimId = motion;
}

void CBattle::setSkillPrecedInputTime(float seconds) {
    if (auto* player = dynamic_cast<CPlayer*>(&m_cChar)) player->setSkillPrecedInputTime(seconds);
}

bool CBattle::isEnableToCancel() const {
    return !m_cCurrent || (m_lstBattleSkill.empty() && m_cCurrent->isEnableToCancel());
}

void CBattle::updateLinkSkills() {
    // By index: a step may add link skills, which run in this same pass, or clear the list.
    for (size_t i = 0; i < m_lstLinkBattleSkill.size(); ++i) {
        const auto skill = m_lstLinkBattleSkill[i];
        // An ended skill leaves a null in its place so that the indices of the others hold. It is
        // looked up by value because its own step may have cleared the list.
        if (skill->update() != 0) std::ranges::replace(m_lstLinkBattleSkill, skill, nullptr);
    }
    std::erase(m_lstLinkBattleSkill, nullptr);
}

// With a cancellable skill of priority 3 running, a waiting 5 takes over, a waiting 3 stays in the
// queue, and a negative priority takes over whatever runs.
bool CBattle::isOutranked(const CBattleSkill& running) const {
    if (m_lstBattleSkill.empty() || !running.isEnableToCancel()) return false;
    const int waiting = m_lstBattleSkill.front()->priority();
    return waiting < 0 || waiting > running.priority();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy keeps the skill alive if starting it drops m_cCurrent.
bool CBattle::start(std::shared_ptr<CBattleSkill> skill) {
    // Set before the skill's own `start`, which therefore already sees itself as the current one.
    m_cCurrent = skill;
    if (skill->start() < 0) {
        cancel(true, true);
        return false;
    }
    const CCharShape* shape = m_cChar.shape();
    m_fcAnimId = shape ? shape->animId() : 0;
    return true;
}

void CBattle::dropCurrent() {
    if (const auto running = std::exchange(m_cCurrent, nullptr)) running->abandon();
}

void CBattle::returnToIdle() {
    const CCharShape* shape = m_cChar.shape();
    // Idle replaces only the motion remembered for the skill. A motion that came from elsewhere,
    // death and the run motion are left alone.
    if (shape && shape->animId() == m_fcAnimId && !m_cChar.isDead() && m_fcAnimId != fcRunAnim) {
        m_cChar.setAnimation(e_Animation::Idle);
    }
    m_fcAnimId = 0;
    setSkillPrecedInputTime(0.0f);
}

}  // namespace brisel
