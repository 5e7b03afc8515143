#pragma once

#include "characters/actor/collide_protocol.h"
#include "effects/effect_emitter.h"
#include "mapobjects/appearable_object.h"
#include "mapobjects/map_object_base.h"
#include "mapobjects/tint.h"

namespace brisel {

/// A plate that characters and objects press. It writes its flag in every frame in which it is shown.
/// Parameters: template, its flag, flags that make it appear.
class CSwitch : public CMapObjectBase, public ICollideObject, public IEffectEmitter {
public:
    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;
    void onActive() override { m_ao.update(); }
    void enter(IObject& obj, Vec3 power) override;
    Node* getTransform(uint32_t) override { return &node(); }
    bool isOn() const { return m_IsOn; }

    void readValues(const engine::Values& values) override;
    void created() override;
    void tick() override;
    /// Tests the pressure, after every character has moved.
    void lateTick() override;

    float m_radius = 0.0f;
    /// On only while pressed; otherwise it stays on for good.
    bool m_IsMomentary = false;

protected:
    /// False when the parameters end before `idxAppear`.
    bool setUp(uint32_t mMap, ObjectParams param, int idxAppear);

    bool m_isUsable = false;
    uint16_t m_idxFlag = 0;
    AppearableObject m_ao;
    bool m_IsOn = false;

private:
    Vec3 m_position;  ///< at rest
    Vec3 m_offsetCol;
    bool m_IsEnter = false;
};

/// A plate that characters are too light for.
class CSwitchOnAObject final : public CSwitch {
public:
    void enter(IObject& obj, Vec3 power) override;
};

/// A plate in one of the nine colours. Parameters: template, its flag, the colour, flags that make it appear.
class CColorSwitch final : public CSwitch {
public:
    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;
    void tick() override;

private:
    Tint m_tint;
    std::optional<Color32> m_colOn;
};

/// A silent plate that only the block of one number presses.
/// Parameters: template, its flag, the block's number, flags that make it appear.
class CSwitchOnTheBlock final : public CSwitch {
public:
    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;
    void lateTick() override;

private:
    bool isUnderItsBlock() const;

    uint16_t m_idObject = 0;
    Tint m_tint;
};

}  // namespace brisel
