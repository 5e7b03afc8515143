#pragma once

#include <memory>
#include <span>

#include "core/save/save_data.h"
#include "items/inventory/item_box.h"
#include "items/treasure_kinds.h"

namespace brisel {

class CEquipItemBox;
class CMap;
class CPlayer;
class CPlayerStatus;

/// What a shortcut slot holds: a treasure, an equipment set or nothing.
struct t_ShortCutInfo {
    t_ShortCutInfo() = default;
    explicit t_ShortCutInfo(e_Treasure eTreasure) : m_eTreasure(eTreasure) {}
    explicit t_ShortCutInfo(int idxEquipset) : m_idxEquipset(idxEquipset) {}
    bool operator==(const t_ShortCutInfo&) const = default;

    e_Treasure m_eTreasure = e_Treasure::None;
    int m_idxEquipset = -1;
};

/// Everything that the player has done and owns, and the save file that keeps it.
/// The save record, the inventory and the sets keep their addresses through a new game and a load.
class COwnData {
public:
    static constexpr int FRAGMENTS_PER_HEART = 4;

    COwnData();
    ~COwnData();
    COwnData(const COwnData&) = delete;
    COwnData& operator=(const COwnData&) = delete;

    static COwnData* Instance() { return m_instance; }
    void release();
    /// The state of a new game. Only the name survives.
    void clear();
    /// Forgets the local flags and the positions of unsaved map objects.
    void clearLocalData();

    // Flags (see `t_Flag`) and quest states.

    /// Sets the flag, or clears it when the identifier is negated. `t_Flag::None` and negative values do nothing.
    void setFlag(int index);
    /// A negative value always holds.
    bool checkFlag(int index) const;
    /// Whether every flag from `idxBegin` on holds.
    bool checkFlags(std::span<const uint16_t> param, int idxBegin = 0) const;
    int countFlagRange(int eBeginId, int eEndId) const;
    static bool checkFlag(const std::vector<int32_t>& flags, int index);
    static void setFlag(std::vector<int32_t>& flags, int index, bool val);
    e_QuestState getQuestState(int index) const;
    void setQuestState(int index, e_QuestState eState);
    /// Whether the map has been visited; one-room maps always count as visited.
    bool checkMapFlag(uint32_t mapId) const;
    void setMapFlag(uint32_t mapId, bool value);

    // Treasure levels and what follows from them.

    /// Recounts the levels from the flags. With `updateEquipItemBox`, a change also reaches the sets and the player,
    /// and a larger bottle or bag is filled.
    void calcTreasureLevel(bool updateEquipItemBox);
    /// For `Life` the number of hearts.
    int getTreasureLevel(e_Treasure eTreasure) const;
    int maxPotion() const;
    int maxBomb() const;
    float hpBase() const;
    float atkBase(e_AttributeKind eAttribute) const;
    float defBase(e_AttributeKind eAttribute) const;

    // Counters.

    int potion() const;
    void setPotion(int value);
    int bomb() const;
    void setBomb(int value);
    /// The keys held for the current map's dungeon.
    int keynum() const;
    void setKeynum(int value);
    int money() const { return m_tSaveData.m_money; }
    void setMoney(int value);
    /// Adds or takes money without overflowing.
    void addMoney(int64_t amount);

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    t_SaveData& savedata() { return m_tSaveData; }
    const t_SaveData& savedata() const { return m_tSaveData; }
    CMap* map() const { return m_cMap; }
    void setMap(CMap* map) { m_cMap = map; }
    CPlayerStatus& status() const { return *m_cStatus; }
    uint32_t mapId() const { return m_mMapId; }

    // Inventory and equipment.

    CItemBox& itembox() { return m_cItemBox; }
    const CItemBox& itembox() const { return m_cItemBox; }
    int equipset() const { return m_tSaveData.m_idxEIB; }
    void setEquipset(int value);
    /// The current set.
    CEquipItemBox& equipitembox();
    /// A negative index gives the current set; one past the ninth gives null.
    CEquipItemBox* getEquipItemBox(int iSelected);
    /// False when the inventory is overfull, in which case the windows for selling have been opened.
    bool verifyItemBoxCapacity();

    t_ShortCutInfo getShortCutInfo(int index) const;
    void setShortCutInfo(const t_ShortCutInfo& tSCI, int idx);

    // Movable map objects: numbers above 0x8000 are not saved.

    /// Valid until the next call; null for an illegal number.
    t_GimmickSave* getGimmickSave(uint16_t param);
    /// The stored position at the height of `pos`; the first call stores `pos` itself.
    Vec3 getGimmickPosition(const Vec3& pos, uint16_t param);
    void setGimmickPosition(const Vec3& pos, uint16_t param);

    void setResurrectionInfo(uint32_t mMap, const Vec3& pos, uint8_t dir);

    // The save file.

    /// Gathers the live state into the save record: 0, or negative without a map or a character manager.
    int buildSavedata();
    /// Applies the save record to the live state.
    void initialize();
    /// 0, or -1 with the previous file left as it was.
    int save();
    /// 0, or negative with nothing changed.
    int load();
    bool isExistSaveFile() const;
    std::string saveFilePath() const;
    /// Warps to the saved place, or in a new game to the start.
    bool restore();

private:
    const std::vector<int32_t>* flagStore(int kind) const;
    int storedLevel(e_Treasure eTreasure) const;
    void countTreasures();
    void applyTreasureLevels();
    void gatherBelongings();
    void gatherPlace(const CMap& map, const CPlayer* player);
    void gatherPlayer(const CPlayer* player);

    static inline COwnData* m_instance = nullptr;

    t_SaveData m_tSaveData;
    std::string m_name;
    int m_saveslot = 0;
    uint32_t m_mMapId = 0;
    CMap* m_cMap = nullptr;
    std::unique_ptr<CPlayerStatus> m_cStatus;
    std::array<int, TREASURE_NUM> m_aTreasureLevel{};
    std::vector<int32_t> m_aLocalFlags;
    std::array<t_GimmickSave, 256> m_aLocalGimmickSave{};
    CItemBox m_cItemBox;
    std::array<std::unique_ptr<CEquipItemBox>, EQUIP_SET_NUM> m_aEquipItemBox;
};

}  // namespace brisel
