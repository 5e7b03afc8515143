/*
 * Sums rolled magic effects per modifier kind, so that the header's formulas can apply them all at
 * once.
 */
#include "combat/magic/magic_effect_buffer.h"

#include "combat/magic/magic_effect_src.h"
#include "core/prelude.h"

namespace brisel {

t_MagicEffectOne CMagicEffectBuffer::get(e_MagicEffect eKind) const {
    if (eKind >= e_MagicEffect::Num) {
        log::error("e_MagicEffect is illegal:{}", nameOf(eKind));
        // Slot 0 belongs to None, which CMagicEffectSrc::set() drops, so rolled effects add
        // nothing to it.
        return m_aMEO[0];
    }
    return m_aMEO[static_cast<size_t>(eKind)];
}

int CMagicEffectBuffer::add(const CMagicEffectSrc& cMES) {
    for (int i = 0; i < cMES.Length(); ++i) {
        // Needs no range check, because set() has dropped kinds from Num upwards.
        t_MagicEffectOne& one = m_aMEO[static_cast<size_t>(cMES.effect(i))];
        switch (cMES.term(i)) {
        case e_MagicEffectTerm::K0: one.k0 += cMES.value(i); break;
        case e_MagicEffectTerm::F0: one.f0 += cMES.value(i); break;
        case e_MagicEffectTerm::K1: one.k1 += cMES.value(i); break;
        case e_MagicEffectTerm::F1: one.f1 += cMES.value(i); break;
        }
    }
    return 0;
}

CMagicEffectBuffer& CMagicEffectBuffer::operator+=(const CMagicEffectSrc& cMES) {
    add(cMES);
    return *this;
}

// Terms add up rather than compound: k0 of 0.1 and 0.2 make 0.3, so calc() turns 100 into 130, not
// 132.
CMagicEffectBuffer& CMagicEffectBuffer::operator+=(const CMagicEffectBuffer& other) {
    for (size_t kind = 0; kind < m_aMEO.size(); ++kind) {
        m_aMEO[kind].k0 += other.m_aMEO[kind].k0;
        m_aMEO[kind].f0 += other.m_aMEO[kind].f0;
        m_aMEO[kind].k1 += other.m_aMEO[kind].k1;
        m_aMEO[kind].f1 += other.m_aMEO[kind].f1;
    }
    return *this;
}

}  // namespace brisel
