#pragma once

#include <array>
#include <memory>
#include <vector>

#include "items/field/damage_pop.h"
#include "items/field/drop_object.h"

namespace brisel {

class CBillboardSprite;
class CCharShape;
class CCubeParticles;
class CTextureResource;
class CTreasure4Drop;

/// Shows damage numbers and keeps what defeated monsters leave on the field. It exists only in the main scene.
class CPopDisp : public engine::Tracked {
public:
    static constexpr int GOLD_FRAME_NUM = 8;

    /// Takes loaded textures: the digits, the gauge (not used) and the pickups.
    CPopDisp(const std::shared_ptr<CTextureResource>& trDamagePop, const std::shared_ptr<CTextureResource>& trGage,
             const std::shared_ptr<CTextureResource>& trDrop);
    ~CPopDisp() override;
    CPopDisp(const CPopDisp&) = delete;
    CPopDisp& operator=(const CPopDisp&) = delete;

    static CPopDisp* Instance() { return m_instance; }
    void update();
    /// Ends every drop chest and drops every pickup; damage numbers run on.
    void clear();
    void release();

    /// Adds a number near `pos` and, given the model that was struck, a burst of shards in its colours.
    void damagePop(const Vec3& pos, const CCharShape* shape, float fDamage, e_AttributeKind eKind, bool bCritical);
    /// Where the next number goes, so that a run of hits spreads out.
    Vec3 calcRandomPos(const Vec3& pos);
    /// The size of a number at that distance from the camera: 1 at a usual distance, less close to it.
    static float scaleAtDistance(float distance);
    /// Lifts a new number above those still shown that it would cover.
    void keepClear(CDamagePop& number) const;

    /// Throws the amount as the fewest coins.
    void createGold(int nGold, const Vec3& pos);
    void createHeart(const Vec3& pos) { m_lstDropObject.emplace_back(e_DropType::Heart, pos); }
    void createPotion(const Vec3& pos) { m_lstDropObject.emplace_back(e_DropType::Potion, pos); }
    void createBomb(const Vec3& pos) { m_lstDropObject.emplace_back(e_DropType::Bomb, pos); }
    /// Sets down a chest that holds the item.
    void createDropItem(std::shared_ptr<CItemDataOne> ido, const Vec3& pos);
    /// Forgets a chest that has ended and gives its node back to the map.
    bool releaseDropItem(CTreasure4Drop* cTreasure4Drop);
    const std::vector<CDropObject>& dropObjects() const { return m_lstDropObject; }
    size_t popObjectCount() const { return m_lstPopObject.size(); }

    /// The camera's right and up axes.
    Vec3 axisX() const;
    Vec3 axisY() const;
    Vec4 getDropUV(uint32_t mPart) const;
    /// Each queues one quad for this frame.
    void draw(e_DamagePop eDP, const Vec3& pos, WinColor color, const Vec2& size, const Vec2& offset);
    void drawGold(const Vec3& pos, float sz, int idx, WinColor color);
    void drawDrop(const Vec3& pos, float sz, const Vec4& uv, WinColor color);

private:
    void updatePickups();
    void updateChests(bool visible);

    static inline CPopDisp* m_instance = nullptr;

    std::array<Vec4, static_cast<size_t>(e_DamagePop::Num)> m_aDamagePopUV;
    std::array<Vec4, GOLD_FRAME_NUM> m_aGoldUV;
    Ref<CBillboardSprite> m_cDamagePopMesh;
    Ref<CCubeParticles> m_cCubeParticles;
    Ref<CBillboardSprite> m_cDropMesh;
    size_t m_cycleDamagePop = 0;
    std::vector<std::unique_ptr<IPopObject>> m_lstPopObject;
    std::vector<CDropObject> m_lstDropObject;
    std::vector<Ref<CTreasure4Drop>> m_lstDropTreasure;
};

}  // namespace brisel
