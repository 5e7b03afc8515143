#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "characters/monster/npc_status.h"
#include "core/maths/grid.h"
#include "core/prelude.h"

namespace brisel {

class CArea;
class CChar;
class CDrop;
class CNpc;
class CNpcPopCtrl;
struct t_NpcPop;
struct t_PopSaveData;

/// One slot of a spawn group: the living monsters of one entry. It must be held by a `shared_ptr`.
class CNpcPop : public std::enable_shared_from_this<CNpcPop> {
public:
    static constexpr int NO_RECORD = -123;
    static constexpr int SET_UP_FAILED = -122;

    CNpcPop(const t_NpcPop& entry, CNpcPopCtrl& ctrl, std::shared_ptr<t_PopSaveData> save, size_t index);

    /// Makes one monster: 1, or 0 when the slot is full, or an error.
    int pop(bool first);
    /// Runs the respawn countdown.
    void update(float dt);
    /// Takes a dead monster off the slot.
    int remove(CNpc* npc);
    /// A free point of the area between `rmin` and `rmax` from the monster, or else where it stands.
    Vec3 getRectRandomPos(CNpc& npc, float rmin, float rmax) const { return getRectRandomPos(m_rect, npc, rmin, rmax); }
    static Vec3 getRectRandomPos(const GridRect& rect, CNpc& npc, float rmin, float rmax);
    /// Sets each monster down in the middle of the nearest cell on which it can stand.
    void optimize();
    void destruct();
    void release();

    bool empty() const { return m_dicNpc.empty() && !isRepop(); }
    bool isRepop() const { return m_tmRepop > 0.0f; }
    CArea* area() const;
    CNpcPopCtrl* ctrl() const;
    const CDrop* drop() const { return m_drop; }

private:
    bool initialize(uint32_t mNpcId, uint16_t level);
    bool isFull() const { return static_cast<int>(m_dicNpc.size()) >= m_maxPop; }
    std::optional<Vec3> fixedPosition() const;
    Vec3 randomPosition(const CNpc& npc) const;
    static float awayFrom(const CChar& chr, Grid grid);
    std::optional<Grid> farthestFrom(const CChar& hero, const CChar* placed = nullptr) const;

    int m_maxPop = 0;
    uint16_t m_noPopPos = 0;
    float m_tmRepop = 0.0f;
    float m_tmCountdown = 0.0f;
    std::vector<Ref<CNpc>> m_dicNpc;  ///< The living ones, oldest first.
    CNpcStatus m_cStatus;             ///< Every monster of the slot starts from a copy.
    bool m_hasStatus = false;
    const CDrop* m_drop = nullptr;
    Ref<CNpcPopCtrl> m_cCtrl;
    Ref<CArea> m_area;
    GridRect m_rect;
    std::shared_ptr<t_PopSaveData> m_tSaveData;
    size_t m_idx;  ///< Of the entry, and of its count in the saved kills.
};

}  // namespace brisel
