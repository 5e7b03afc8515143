#pragma once

#include "effects/effect_emitter.h"

namespace brisel {

/// An invisible emitter at a point of the world. It returns to the dispatcher's pool when its last effect ends.
class CEffectEmitter final : public Component, public IEffectEmitter {
public:
    void addRefEmitter() override { ++m_cntRef; }
    void releaseEmitter() override;
    Node* getTransform(uint32_t) override { return &node(); }

    Vec3 position() const { return node().position(); }
    void setPosition(const Vec3& position) { node().setPosition(position); }

private:
    int m_cntRef = 0;
};

}  // namespace brisel
