#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "combat/magic/magic_effect_kinds.h"

namespace brisel {

struct t_MagicEffectSrc;
struct t_PassiveSkill;

/// A magic effect rolled at a rate: each value lies that far between its minimum and its maximum.
class CMagicEffectSrc {
public:
    struct t_Value {
        e_MagicEffect effect = e_MagicEffect::None;
        e_MagicEffectTerm term = e_MagicEffectTerm::K0;
        float value = 0.0f;
    };

    /// The record belongs to the table and must outlive the effect.
    CMagicEffectSrc(const t_MagicEffectSrc& tMES, float rate) { set(tMES, rate); }
    /// Stays empty when the table lacks the skill's source.
    explicit CMagicEffectSrc(const t_PassiveSkill& tSkill);

    void set(const t_MagicEffectSrc& tMES, float rate);

    int Length() const { return static_cast<int>(m_aValue.size()); }
    e_MagicEffect effect(int index) const { return at(index).effect; }
    e_MagicEffectTerm term(int index) const { return at(index).term; }
    float value(int index) const { return at(index).value; }

    bool hasSource() const { return m_tMES != nullptr; }
    uint32_t id() const;
    float rate() const { return m_rate; }
    uint32_t messageId() const;
    int rarity() const;
    /// Whether the name follows the item's name rather than preceding it.
    bool isSuffix() const;
    std::string name() const;
    /// One line per value, as the item windows show it.
    std::string ToString() const;

private:
    t_Value at(int index) const;

    const t_MagicEffectSrc* m_tMES = nullptr;
    float m_rate = 0.0f;
    std::vector<t_Value> m_aValue;
};

}  // namespace brisel
