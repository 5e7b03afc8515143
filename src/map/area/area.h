#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/records/mul_id.h"
#include "core/system/hold.h"
#include "map/map_types.h"

namespace brisel {

class CAreaMesh;
class CChar;
class CNpcPopCtrl;
struct t_FloorSaveData;
struct t_PopData;
struct t_PopTownNpc;

/// Runs one area of the map: its clock, its spawn groups and its town people. Only the current area runs.
class CArea : public Component {
public:
    /// Seconds spent in other areas after which the monsters of a cleared one come back.
    static constexpr float WipeRepopInterval = 300.0f;

    bool initialize(e_MapState state, CAreaMesh& am, int no, MulId mId, const Vec3& offset, const t_PopData* pd,
                    std::shared_ptr<t_FloorSaveData> tSaveData);
    void tick() override;
    void destroyed() override;

    int no() const { return m_no; }
    MulId id() const { return m_mId; }
    CAreaMesh* areamesh() const { return m_am; }
    int gridOffsetX() const { return m_oftGx; }
    int gridOffsetY() const { return m_oftGy; }
    /// Seconds since the area was entered.
    float time() const { return m_fTime; }
    void setTime(float time) { m_fTime = time; }
    /// Null for an area without spawn groups.
    t_FloorSaveData* floorsavedata() const;
    bool isLocked() const { return true; }
    /// No spawn group of the current area is left.
    bool isWipeout() const;

    bool active() const { return node().isActiveInTree(); }
    void setActive(bool active);
    void setActiveDoors(bool active) const;
    /// Squashes the area's models to this share of their height.
    void setScale(float scale) const;
    /// Whether everything but the player is frozen, for a window or a conversation.
    bool block() const { return m_bSleep; }
    /// Freezes the area while anybody holds it: a talk, a close look, the menu, the share, a banner, a lesson. Each
    /// gives back only its own; the last give-back wakes it, unless the item box is over its capacity, which leaves
    /// it frozen for the menu that the sale opens. A taker that is a character of the area stays awake: the speaker.
    void setBlock(bool block, const engine::Tracked& taker, std::string_view name);
    const Hold& blockHold() const { return m_block; }
    /// Wakes the area once its last taker has ended without giving back: called every step by the map.
    void settleBlock();
    /// Lets one character act under the block: the speaker of a talk, an actor of a scene.
    void exemptFromBlock(CChar& chr);
    /// Puts one who was let act under the block back to sleep with the rest.
    void joinBlock(CChar& chr);

    bool popTownNpc(const t_PopTownNpc& person);

    /// Makes the area's own spawn groups anew, as its save record has them.
    void setPopData();
    /// Replaces the spawn groups. Without a save record they get one that nobody keeps.
    void setPopData(const t_PopData* pd, std::shared_ptr<t_FloorSaveData> fsd);
    /// One step of the spawn control: wakes, runs and removes groups, and notices when the area is cleared.
    void updateQuest(float deltaTime);
    /// Starts the sleeping group at that position.
    bool activePopCtrl(int iIndex = 0);
    /// Moves monsters that have no ground onto some.
    void optimizePopCtrl();
    void onDamaged(uint32_t mNpcId, float fHpRate);
    void onKilled(uint32_t mNpcId);

private:
    using Group = std::shared_ptr<CNpcPopCtrl>;

    void wakeGroups(const std::function<bool(CNpcPopCtrl&)>& wakes);
    void runGroups(float deltaTime);
    bool hasGroups() const { return !m_lstPopSleep.empty() || !m_lstPopActive.empty(); }
    void onCleared();
    void freeze(const engine::Tracked& taker);
    void thaw();
    void applyBlock(bool block);
    std::string blockName() const;

    Ref<CAreaMesh> m_am;
    int m_no = 0;
    MulId m_mId;
    int m_oftGx = 0;
    int m_oftGy = 0;
    float m_fTime = 0.0f;
    bool m_bSleep = false;
    Hold m_block{"an area's block"};
    const t_PopData* m_popdata = nullptr;
    std::shared_ptr<t_FloorSaveData> m_floorsavedata;
    std::vector<Group> m_dicPopCtrl;  ///< Every group that was made, in the order of their numbers.
    std::vector<Group> m_lstPopSleep;
    std::vector<Group> m_lstPopActive;
    std::vector<uint64_t> m_lstNpcTown;
};

}  // namespace brisel
