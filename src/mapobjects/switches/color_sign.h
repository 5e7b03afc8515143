#pragma once

#include "effects/effect_emitter.h"
#include "effects/effect_one.h"
#include "mapobjects/map_object_base.h"
#include "mapobjects/tint.h"

namespace brisel {

/// A panel that glows in its colour while its flags hold. Parameters: template, the colour, flags.
class CColorSign final : public CMapObjectBase, public IEffectEmitter {
public:
    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;
    void onActive() override { updateState(); }
    Node* getTransform(uint32_t) override { return &node(); }
    bool isGlowing() const { return m_iEffect != nullptr; }

    void tick() override { updateState(); }
    void deactivated() override { releaseEffect(m_iEffect); }

private:
    void updateState();

    std::vector<uint16_t> m_param;
    Tint m_tint;
    std::optional<Color32> m_colOn;
    uint32_t m_mEffect = 0;
    Ref<IEffectOne> m_iEffect;
};

}  // namespace brisel
