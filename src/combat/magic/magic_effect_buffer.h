#pragma once

#include <array>

#include "combat/magic/magic_effect_kinds.h"

namespace brisel {

class CMagicEffectSrc;

/// The four summed terms of one modifier kind.
struct t_MagicEffectOne {
    float k0 = 0.0f;
    float f0 = 0.0f;
    float k1 = 0.0f;
    float f1 = 0.0f;
};

/// The sum of any number of magic effects, and the formulas that turn a base value into a modified one.
class CMagicEffectBuffer {
public:
    void clear() { m_aMEO = {}; }
    t_MagicEffectOne get(e_MagicEffect eKind) const;

    /// f1 + (k1 + 1) * (f0 + (k0 + 1) * base): without modifiers the base stays.
    float calc(float fBase, e_MagicEffect eKind) const { return calc(fBase, get(eKind)); }
    static float calc(float fBase, const t_MagicEffectOne& one) {
        return one.f1 + (one.k1 + 1.0f) * (one.f0 + (one.k0 + 1.0f) * fBase);
    }

    /// f1 + (k1 + 1) * (f0 + k0 * base): without modifiers nothing of the base is left.
    float calc2(float fBase, e_MagicEffect eKind) const { return calc2(fBase, get(eKind)); }
    static float calc2(float fBase, const t_MagicEffectOne& one) {
        return one.f1 + (one.k1 + 1.0f) * (one.f0 + one.k0 * fBase);
    }

    int add(const CMagicEffectSrc& cMES);
    CMagicEffectBuffer& operator+=(const CMagicEffectSrc& cMES);
    CMagicEffectBuffer& operator+=(const CMagicEffectBuffer& other);

private:
    std::array<t_MagicEffectOne, MAGIC_EFFECT_NUM> m_aMEO{};
};

}  // namespace brisel
