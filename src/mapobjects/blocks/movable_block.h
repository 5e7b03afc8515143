#pragma once

#include "characters/actor/collide_protocol.h"
#include "effects/effect_emitter.h"
#include "mapobjects/map_object_base.h"

namespace brisel {

class CHookSkill;
class CPlayer;

/// A block that the player grabs by pressing against it, and then pushes or pulls one cell at a time.
/// Parameters: template, the save slot of its position.
class CMovableBlock : public CMapObjectBase, public IHaveEnter, public ICollideObject, public IEffectEmitter {
public:
    /// In `Grab` the player is still pressing; in `PushOrPull` it holds the block.
    enum class e_BlockState { None, Grab, PushOrPull };

    static constexpr float moveLength = 2.0f;
    /// The player holds the block from this much nearer than the centre of the next cell.
    static constexpr float GRAB_OFFSET = 0.25f;
    static constexpr float tmMove = 1.5f;
    static constexpr float tmGrab = 0.3f;

    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;
    void enter(IObject& obj, Vec3 power) override;
    void hook(CHookSkill& hook);
    void bomb(int /*lvl*/) {}

    bool isEnter(Grid g, float h) const override;
    bool isAir() const override { return false; }
    bool isAquatic() const override { return false; }
    Node* getTransform(uint32_t) override { return &node(); }

    /// The player's power ring is strong enough.
    bool isMovable() const;
    e_BlockState state() const { return m_eBlockState; }
    /// Prepares a step along the larger part of `dir` and saves its end, unless the way is blocked. For a pull `offset`
    /// leads to the player, who is the one to need room.
    bool check(const Vec3& dir, const Vec3& offset);
    /// One frame of a step; false when none is running.
    bool move(float tmLength);

    void readValues(const engine::Values& values) override;
    void tick() override;

    /// The level of power ring that it takes.
    int m_weight = 0;

protected:
    virtual bool canBePulled() const { return true; }

    /// Empty for a block that refused its parameters, and never moves.
    std::vector<uint16_t> m_param;

private:
    void touch(CPlayer& player, const Vec3& power);
    void pushOut(CPlayer& player) const;
    /// How a press meets the face: beside it, slanted so that it slides along, or straight enough to grab.
    enum class e_Press { Aside, Slanted, Straight };
    e_Press pressOf(const CPlayer& player, const Vec3& power) const;
    void beginPressing(CPlayer& player, const Vec3& power);
    void keepPressing(CPlayer& player, const Vec3& power);
    void take(CPlayer& player, const Vec3& power);
    void updatePushOrPull();
    /// Acts on the stick; answers the motion to play, or 0.
    uint32_t steer(const Vec3& stick);
    void letGo();
    bool isObstructed(const Vec3& step, const Vec3& offset) const;

    e_BlockState m_eBlockState = e_BlockState::None;
    bool m_bPush = false;  ///< pressed since the last frame
    float m_tm = 0.0f;     ///< left of the pressing, or of the step
    Vec3 m_posTo;
    Vec3 m_posFrom;
    Vec3 m_oftGrab;  ///< from the block to the player who holds it
    Ref<CPlayer> m_player;
};

}  // namespace brisel
