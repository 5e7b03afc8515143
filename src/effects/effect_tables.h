/*
 * Describes the records of two tables, one of plain sounds and one of effects that vary by
 * element. Each record passes its members by name to a caller's io object through fields, and each
 * header wraps a list of records behind a magic number. The effect manager reads both at load and
 * later asks a redirect for its target.
 */
#pragma once

#include <vector>

#include "characters/status/status_kinds.h"
#include "core/records/record.h"

namespace brisel {

/// An effect that is only a sound.
struct t_SoundEffect : Record<t_SoundEffect> {
    MulId m_id;
    MulId m_mAssetBundle;
    MulId m_idClip;

    // The calls run in a fixed order, so an io that works by position depends on it.
    void fields(auto& io) {
        io.value("m_id", m_id);
        io.value("m_mAssetBundle", m_mAssetBundle);
        io.value("m_idClip", m_idClip);
    }
};

struct t_SoundEffectHeader : Record<t_SoundEffectHeader> {
    static constexpr uint32_t MAGIC_NO = 0xFEED1010;

    uint32_t m_magicNo = MAGIC_NO;
    std::vector<t_SoundEffect> m_aData;

    void fields(auto& io) {
        io.value("m_magicNo", m_magicNo);
        io.list("m_aData", m_aData, COUNT_16);
    }
};

/// An effect that stands for another one for each element.
struct t_EffectAttribute : Record<t_EffectAttribute> {
    // The identifier that callers play; the others are its possible targets.
    MulId m_mId;
    MulId m_mNoneId;
    MulId m_mFireId;
    MulId m_mWaterId;
    MulId m_mEarthId;
    MulId m_mLightId;
    MulId m_mDarkId;

    // Fire gives m_mFireId, for example, while None and any kind without a case give m_mNoneId. An
    // unset target is returned as it is, without falling back to m_mNoneId.
    MulId effectFor(e_AttributeKind eAttr) const {
        switch (eAttr) {
        case e_AttributeKind::Fire: return m_mFireId;
        case e_AttributeKind::Water: return m_mWaterId;
        case e_AttributeKind::Earth: return m_mEarthId;
        case e_AttributeKind::Light: return m_mLightId;
        case e_AttributeKind::Dark: return m_mDarkId;
        default: return m_mNoneId;
        }
    }

    void fields(auto& io) {
        io.value("m_mId", m_mId);
        io.value("m_mNoneId", m_mNoneId);
        io.value("m_mFireId", m_mFireId);
        io.value("m_mWaterId", m_mWaterId);
        io.value("m_mEarthId", m_mEarthId);
        io.value("m_mLightId", m_mLightId);
        io.value("m_mDarkId", m_mDarkId);
    }
};

struct t_EffectAttributeHeader : Record<t_EffectAttributeHeader> {
    static constexpr uint32_t MAGIC_NO = 0xFEED0004;

    uint32_t m_magicNo = MAGIC_NO;
    std::vector<t_EffectAttribute> m_aEffectAttribute;

    void fields(auto& io) {
        io.value("m_magicNo", m_magicNo);
        io.list("m_aEffectAttribute", m_aEffectAttribute, COUNT_16);
    }
};

}  // namespace brisel
