#pragma once

#include <memory>
#include <vector>

#include "characters/spawn/npc_pops.h"
#include "core/prelude.h"

namespace brisel {

class CArea;
class CNpcPop;
struct t_PopSaveData;

/// One spawn group of an area: sleeps until its condition holds, then keeps its slots filled. The area drives it.
class CNpcPopCtrl : public engine::Tracked {
public:
    CNpcPopCtrl(uint32_t id, CArea& area, const t_NpcPops& record, std::shared_ptr<t_PopSaveData> save);

    // Each of these may mark the group active. The reports answer whether it is now; `isActive`, whether it was.
    bool isActive(float areaSeconds);
    /// The group before this one is gone.
    bool wipeOut();
    bool damaged(uint32_t mNpcId, float hpRatio);
    bool killed(uint32_t mNpcId);

    /// Fills the slots and plays the group's music. Unless `first`, the monsters grow out of the ground.
    int begin(bool first);
    void update(float dt);
    /// Kills every monster and ends the group for good.
    void destruct();
    /// Puts the monsters back on valid ground.
    void optimize();
    /// Ends the monsters without a death, as the scene ends.
    void release();

    uint32_t id() const { return m_mId; }
    bool isDestruct() const;
    /// Woken, and no slot is left.
    bool empty() const;
    /// Woken, and only slots that respawn are left.
    bool isWipeout() const;
    bool autoDestruct() const { return m_autoDestruct; }
    CNpcPopCtrl* next() const { return m_next; }
    void setNext(CNpcPopCtrl* next) { m_next = next; }
    CArea* area() const;

private:
    bool isAwake() const;
    void wake();
    bool watches(uint32_t mNpcId) const { return !m_params.empty() && m_params[0] == mNpcId; }

    uint32_t m_mId;
    uint32_t m_mBgm;
    e_PopCondition m_ePopCondition;
    bool m_autoDestruct;
    std::vector<uint32_t> m_params;
    uint32_t m_uConditionKillCount = 0;
    Ref<CNpcPopCtrl> m_next;
    Ref<CArea> m_area;
    std::shared_ptr<t_PopSaveData> m_tSaveData;
    std::vector<std::shared_ptr<CNpcPop>> m_lstNpcPop;  ///< Shared with the monsters, whose corpses outlast it.
};

}  // namespace brisel
