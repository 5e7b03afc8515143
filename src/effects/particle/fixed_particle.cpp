#include "effects/particle/fixed_particle.h"

#include "core/records/mul_id.h"
#include "effects/play_effect.h"
#include "engine/scene/values.h"

namespace brisel {

void CFixedParticle::readValues(const engine::Values& values) {
    values.read("Upper", Upper);
    values.read("Middle", Middle);
    values.read("Lower", Lower);
}

// Not in `created`: a copy of a template is put in its place only after that.
void CFixedParticle::started() {
    m_iEffect = playEffect(MulId::Id(Upper, Middle, Lower), this);
}

void CFixedParticle::showEffect(bool show) {
    Node* effect = m_iEffect ? m_iEffect->transform() : nullptr;
    if (effect) {
        effect->setActive(show);
    } else {
        m_iEffect.reset();
    }
}

// A hidden effect would never get to end.
void CFixedParticle::destroyed() {
    showEffect(true);
    releaseEffect(m_iEffect);
}

}  // namespace brisel
