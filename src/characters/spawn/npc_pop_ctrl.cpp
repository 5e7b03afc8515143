/*
 * Keeps a spawn group's state in the save data and moves it between sleeping, active and
 * destructed. Time, damage, kills and the end of the group before are tested against the condition
 * taken from the record, and a match calls `wake`, which changes the state alone. `begin` is what
 * makes the monsters and starts the music; `update` then drops used-up slots and ticks the rest.
 */
#include "characters/spawn/npc_pop_ctrl.h"

#include <algorithm>

#include "characters/spawn/npc_pop.h"
#include "core/maths/saturate.h"
#include "core/save/floor_save_data.h"
#include "map/area/area.h"
#include "map/map.h"
#include "resources/sound/sound_effect_mgr.h"

namespace brisel {

CNpcPopCtrl::CNpcPopCtrl(uint32_t id, CArea& area, const t_NpcPops& record, std::shared_ptr<t_PopSaveData> save)
    : m_mId(id),
      m_mBgm(record.m_mBGM),
      m_ePopCondition(record.condition()),
      m_autoDestruct(record.autoDestruct()),
      m_params(record.m_params),
      m_area(&area),
      m_tSaveData(std::move(save)) {
    // A save may be older than the group's record.
    auto& kills = m_tSaveData->m_aNpcKilledNum;
    // Only ever grows: a save with 2 counters and a record of 3 entries gets a third, while a
    // longer save keeps its extra ones.
    kills.resize(std::max(kills.size(), record.m_aPop.size()));
    for (const t_NpcPop& entry : record.m_aPop) {
        m_lstNpcPop.push_back(std::make_shared<CNpcPop>(entry, *this, m_tSaveData, m_lstNpcPop.size()));
    }
}

bool CNpcPopCtrl::isActive(float areaSeconds) {
    if (isAwake()) return true;
    const bool timeHasCome =
        m_ePopCondition == e_PopCondition::Time && !m_params.empty() && areaSeconds >= static_cast<float>(m_params[0]);
    // The call that wakes the group still answers false, so the caller can tell a fresh waking
    // from a group already running.
    if (m_ePopCondition == e_PopCondition::Always || timeHasCome) wake();
    return false;
}

bool CNpcPopCtrl::wipeOut() {
    // A group fought down stays so, and is not made again, though the one before it goes on respawning.
    if (m_ePopCondition == e_PopCondition::WipeOut && !isDestruct()) {
        log::info("wipe out!!");
        wake();
    }
    return isAwake();
}

bool CNpcPopCtrl::damaged(uint32_t mNpcId, float hpRatio) {
    // With 30 as the second parameter, a ratio of 0.25 gives 25 and wakes the group. The 64-bit
    // type keeps the comparison signed; a negative 32-bit value would turn into a huge unsigned
    // one.
    if (m_ePopCondition == e_PopCondition::Damaged && watches(mNpcId) && m_params.size() > 1 &&
        saturate<int64_t>(hpRatio * 100.0f) <= m_params[1]) {
        wake();
    }
    return isAwake();
}

bool CNpcPopCtrl::killed(uint32_t mNpcId) {
    if (m_ePopCondition == e_PopCondition::Killed && watches(mNpcId)) {
        ++m_uConditionKillCount;
        // `watches` has shown that there is a first parameter. Without a second one the first kill
        // is enough; with a 3 there, the third is.
        if (m_params.size() == 1 || m_uConditionKillCount >= m_params[1]) wake();
    }
    // A death counts as damage down to 0 percent, so a group that waits for damage also wakes when
    // its monster dies at one blow.
    return damaged(mNpcId, 0.0f);
}

int CNpcPopCtrl::begin(bool first) {
    for (const auto& slot : m_lstNpcPop) {
        while (slot->pop(first) > 0) {
        }
    }
    wake();
    if (m_mBgm == 0) {
        CMap::Instance()->playBgm();
    } else if (CSoundEffectMgr* sound = CSoundEffectMgr::Instance()) {
        sound->playBgm(m_mBgm, true, 1.0f);
    }
    return 0;
}

void CNpcPopCtrl::update(float dt) {
    // `empty` relies on this step: a used-up slot counts as left until it is erased here.
    std::erase_if(m_lstNpcPop, std::mem_fn(&CNpcPop::empty));
    for (const auto& slot : m_lstNpcPop) slot->update(dt);
}

void CNpcPopCtrl::destruct() {
    // The member list is emptied before the first slot is destructed, so nothing that a death sets
    // off can change the list being walked.
    for (const auto& slot : std::exchange(m_lstNpcPop, {})) slot->destruct();
    m_tSaveData->m_state = e_PopState::Destruct;
}

void CNpcPopCtrl::optimize() {
    for (const auto& slot : m_lstNpcPop) slot->optimize();
}

void CNpcPopCtrl::release() {
    for (const auto& slot : m_lstNpcPop) slot->release();
}

bool CNpcPopCtrl::isDestruct() const {
    return m_tSaveData->m_state == e_PopState::Destruct;
}

bool CNpcPopCtrl::empty() const {
    return isAwake() && m_lstNpcPop.empty();
}

bool CNpcPopCtrl::isWipeout() const {
    // `all_of` holds for an empty list, so a group without slots counts too, and so does a
    // destructed one, as only sleep is ruled out.
    return m_tSaveData->m_state != e_PopState::Sleep && std::ranges::all_of(m_lstNpcPop, &CNpcPop::isRepop);
}

CArea* CNpcPopCtrl::area() const {
    return m_area;
}

bool CNpcPopCtrl::isAwake() const {
    return m_tSaveData->m_state == e_PopState::Active;
}

void CNpcPopCtrl::wake() {
    m_tSaveData->m_state = e_PopState::Active;
}

}  // namespace brisel
