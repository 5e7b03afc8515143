#pragma once

#include "characters/actor/collide_protocol.h"
#include "effects/effect_emitter.h"
#include "mapobjects/doors/door_interface.h"
#include "mapobjects/map_object_base.h"

namespace engine {
class AnimationState;
class Animator;
}  // namespace engine

namespace brisel {

class CChar;

/// Something with an "open" clip that follows a lock rule. It is built either from a cell, and then moves by itself,
/// or as the door of a passage, which moves it.
class CDoor : public CMapObjectBase, public IDoor, public ICollideObject, public IEffectEmitter {
public:
    /// The first is for a cell's door, the second for a passage's: only the type of the first argument tells them apart.
    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;
    bool initialize(int noArea, uint8_t type, int dir, ObjectParams param) override;

    void open() override;
    void close() override;
    void setDoorState(bool isOpen) override;
    void setEventSceneOpen(bool isOpen) override;
    /// Also while it is still opening.
    bool isOpen() const { return m_isOpen; }

    void enter(IObject& obj, Vec3 power) override;
    Node* getTransform(uint32_t) override { return &node(); }

    void created() override;
    void tick() override;

protected:
    /// Answers a character's touch.
    virtual void touch(CChar&) {}
    virtual uint32_t seOpen() const;
    virtual uint32_t seClose() const;
    bool isFullyOpen() const;

    std::vector<uint16_t> m_param;
    int m_noArea = -1;
    int m_dir = 0;

private:
    void move(bool isOpen);

    bool m_bEventSceneMode = false;
    Ref<engine::Animator> m_animation;
    Ref<engine::AnimationState> m_animState;
    bool m_isOpen = false;
};

}  // namespace brisel
