#pragma once

#include "effects/effect_emitter.h"
#include "effects/effect_one.h"

namespace brisel {

/// Plays one effect at its node for as long as that is active: a torch's flame, a fountain.
class CFixedParticle final : public Component, public IEffectEmitter {
public:
    Node* getTransform(uint32_t) override { return &node(); }

    void readValues(const engine::Values& values) override;
    void started() override;
    void activated() override { showEffect(true); }
    void deactivated() override { showEffect(false); }
    void destroyed() override;

    /// The parts of the effect's identifier.
    uint32_t Upper = 0;
    uint32_t Middle = 0;
    uint32_t Lower = 0;

private:
    void showEffect(bool show);

    Ref<IEffectOne> m_iEffect;
};

}  // namespace brisel
