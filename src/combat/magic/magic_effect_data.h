#pragma once

#include "combat/magic/magic_effect_kinds.h"
#include "core/records/record.h"

namespace brisel {

/// One modifier of a magic effect, with the range that a roll picks from.
struct t_MagicEffectValue : Record<t_MagicEffectValue> {
    e_MagicEffect m_kind = e_MagicEffect::None;
    e_MagicEffectTerm m_term = e_MagicEffectTerm::K0;
    float m_minValue = 0.0f;
    float m_maxValue = 0.0f;

    void fields(auto& io) {
        io.value("m_kind", m_kind);
        io.value("m_term", m_term);
        io.value("m_minValue", m_minValue);
        io.value("m_maxValue", m_maxValue);
    }
};

/// A magic effect as the table holds it.
struct t_MagicEffectSrc : Record<t_MagicEffectSrc> {
    static constexpr uint32_t Prefix = 0;
    static constexpr uint32_t Suffix = 0x80000000;
    /// The rarity of a source that items never roll.
    static constexpr uint8_t UNLISTED = 255;

    MulId m_mId;
    MulId m_mMessage;
    uint8_t m_rarity = 0;
    uint32_t m_flag = 0;  ///< bit n: items of category n may roll it; and `Suffix`
    std::vector<t_MagicEffectValue> m_aValue;

    void fields(auto& io) {
        io.value("m_mId", m_mId);
        io.value("m_mMessage", m_mMessage);
        io.value("m_rarity", m_rarity);
        io.value("m_flag", m_flag);
        io.list("m_aValue", m_aValue, COUNT_8);
    }
};

/// The display name of a modifier kind.
struct t_MagicEffectMessage : Record<t_MagicEffectMessage> {
    e_MagicEffect m_kind = e_MagicEffect::None;
    MulId m_mMessage;

    void fields(auto& io) {
        io.value("m_kind", m_kind);
        io.value("m_mMessage", m_mMessage);
    }
};

/// A timed state: a magic effect rolled at a fixed rate, and the visual effect shown meanwhile.
struct t_AbnormalState : Record<t_AbnormalState> {
    MulId m_mId;
    MulId m_mMagicEffect;
    MulId m_mEffect;
    float m_rate = 0.0f;
    float m_length = 0.0f;

    void fields(auto& io) {
        io.value("m_mId", m_mId);
        io.value("m_mMagicEffect", m_mMagicEffect);
        io.value("m_mEffect", m_mEffect);
        io.value("m_rate", m_rate);
        io.value("m_length", m_length);
    }
};

/// The magic-effect table file.
struct t_MagicEffectHeader : Record<t_MagicEffectHeader> {
    std::vector<t_MagicEffectSrc> m_aMES;
    std::vector<t_MagicEffectMessage> m_aMEM;
    std::vector<t_AbnormalState> m_aAS;

    void fields(auto& io) {
        io.list("m_aMES", m_aMES, COUNT_16);
        io.list("m_aMEM", m_aMEM, COUNT_16);
        io.list("m_aAS", m_aAS, COUNT_16);
    }
};

/// A magic effect on an item: its source and how well it was rolled, from 0 to 1.
struct t_PassiveSkill : Record<t_PassiveSkill> {
    MulId m_mId;
    float m_rate = 0.0f;

    void fields(auto& io) {
        io.value("m_mId", m_mId);
        io.value("m_rate", m_rate);
    }
};

}  // namespace brisel
