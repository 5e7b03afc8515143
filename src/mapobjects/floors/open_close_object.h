#pragma once

#include "characters/actor/collide_protocol.h"
#include "mapobjects/map_object_base.h"
#include "resources/sound/sound_ids.h"

namespace engine {
class Collider;
class Renderer;
}  // namespace engine

namespace brisel {

/// A piece of ground that moves between a closed and an open end as its lock changes. It pauses with its area.
class COpenCloseObject : public CMapObjectBase, public ICollideObject {
public:
    enum class e_State { Open, Close };

    /// Starts at the end that matches the lock.
    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;
    bool block() const override { return !isEnabled(); }
    void setBlock(bool block) override { setEnabled(!block); }

    void open() { m_eState = e_State::Open; }
    void close() { m_eState = e_State::Close; }
    virtual bool isLocked() const;
    /// 0 closed, 1 open.
    float animationK() const { return m_tmAnim / tmOpen; }
    bool hide() const;
    void setHide(bool hide);

    void readValues(const engine::Values& values) override;
    void created() override;

    /// The seconds from one end to the other.
    float tmOpen = 1.0f;

protected:
    /// The flags that unlock it follow this parameter's place.
    virtual int firstFlagParam() const { return 1; }
    /// One frame toward the end that the lock asks for.
    void updateOpenClose();
    bool isPassable() const { return !isLocked() && animationK() >= 1.0f; }
    /// Switches the colliders that characters stand on.
    void setGroundEnabled(bool enabled);
    /// The level that parameter 1 gives, as cells store it; 0 without one.
    int levelParam() const;
    void setHeight(float y) { setPosition({position().x, y, position().z}); }

    e_State m_eState = e_State::Close;
    float m_tmAnim = 0.0f;
    std::vector<uint16_t> m_param;
    Vec3 m_basepos;

private:
    Ref<engine::Renderer> m_renderer;
    std::vector<Ref<engine::Collider>> m_colliders;
    bool m_oldLock = false;
    uint32_t m_mSE = c_SE::FindOut;  ///< 0 keeps the first unlocking silent
};

/// A block that sinks into the floor while its flags hold. Parameters: template, flags.
class CBlock : public COpenCloseObject {
public:
    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;
    void enter(IObject& obj, Vec3 power) override;
    void tick() override { updateSinkObject(); }

private:
    void updateSinkObject();
};

/// The same in one of the nine colours. Parameters: template, the colour, flags.
class CBlockColor final : public CBlock {
public:
    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;

private:
    int firstFlagParam() const override { return 2; }
};

}  // namespace brisel
