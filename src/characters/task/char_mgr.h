#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "characters/char_types.h"
#include "characters/task/task.h"
#include "core/records/ordered_map.h"

namespace engine {
struct Shader;
}

namespace brisel {

class CChar;
class CCharShape;
class CItemDataOne;
class CNpc;
class CNpcBase;
class CPlayer;
struct t_CharShape;
enum class e_TargetType : uint8_t;

/// The registry of every character in the scene: it creates them, runs them, pushes them apart and releases them.
class CCharMgr : public CTaskMgr {
public:
    static CCharMgr* Instance() { return m_instance; }

    /// Makes or reuses a character of type `Player`, `Npc`, `Event` or `Town`, on the ground at the x and z of `pos`.
    /// `mId` names the monster's or the town person's record.
    CChar* create(e_ObjectType eType, uint64_t uid, Vec3 pos, int area, uint32_t mId);
    /// Terminates a registered character.
    void disappear(CChar& chr, bool bForce = false);
    /// For `CChar::release` alone: unregisters the character and destroys or caches its node.
    void remove(CChar& chr);
    /// Unregisters a monster and keeps its model for the next one of its kind.
    void moveNpcCache(CNpc& npc);
    /// Releases every character and every cached model.
    void release() override;

    CChar* find(uint64_t uid) const;
    /// Every monster and town person.
    std::vector<CNpcBase*> findNpcs() const;
    int count(e_ObjectType eType) const;
    /// How many monsters that character has summoned.
    int countChild(const CChar* parent) const;
    /// The living character, other than the player, that is nearest on the ground.
    CChar* searchNearTarget(const CChar& own, e_TargetType eType) const;

    CPlayer* player() const { return m_cPlayer; }
    /// In the order of registration. A terminated character leaves at once: walk `charList` if that can happen.
    const OrderedMap<uint64_t, CChar*>& chars() const { return m_dicChar; }
    std::vector<CChar*> charList() const;
    /// Gives back the sleep that `taker` holds of anybody, in whatever area: whoever else holds one keeps it asleep.
    void giveBackSleep(const engine::Tracked& taker) const;
    const engine::Shader* shaderNormal() const { return m_shNormal; }
    /// The shader that lets the alpha of the ambient colour fade a character.
    const engine::Shader* shaderAlpha() const { return m_shAlpha; }

    /// Dresses the player's model description in these items; null entries are skipped. With an empty list (not one
    /// of empty slots) the description gets no head or body and keeps its weapon type and motion list.
    static void createShape(t_CharShape& shape, std::span<const std::shared_ptr<CItemDataOne>> aItem);

    /// Pushes overlapping characters apart and deals contact damage.
    void collideCheck();

    void created() override;
    void tick() override;
    void destroyed() override;

private:
    CChar& createMonster(CChar* registered, uint64_t uid, uint32_t mId);
    CCharShape* takeCachedShape(uint32_t mId);

    static inline CCharMgr* m_instance = nullptr;

    OrderedMap<uint64_t, CChar*> m_dicChar;
    std::vector<CChar*> m_lstCollide;  ///< valid only inside `collideCheck`
    OrderedMap<uint32_t, std::vector<Ref<CCharShape>>> m_cacheNpcShape;
    CPlayer* m_cPlayer = nullptr;
    const engine::Shader* m_shNormal = nullptr;
    const engine::Shader* m_shAlpha = nullptr;
};

/// The scene's player, or null when there is no registry or no player.
inline CPlayer* currentPlayer() {
    return CCharMgr::Instance() ? CCharMgr::Instance()->player() : nullptr;
}

}  // namespace brisel
