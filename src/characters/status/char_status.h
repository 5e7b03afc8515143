#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "characters/status/status_kinds.h"
#include "combat/magic/magic_effect_kinds.h"
#include "items/item_kinds.h"

namespace brisel {

class CMagicEffectBuffer;
class CWinContents;
enum class e_DamageKind : uint16_t;

/// Says that a status is reworked by a modifier kind; with `mag`, equipment applies it through `calc2`.
struct t_AffectTable {
    e_CharStatus eChar;
    e_MagicEffect eMagic;
    bool mag = false;
};

/// What monsters' and the player's status sheets have in common.
class CCharStatus {
public:
    /// A gauge that damage drains; each time it runs out its size is multiplied by `mag`.
    struct t_RateHp {
        float now = 0.0f;
        float max = 0.0f;
        float mag = 0.0f;
    };

    /// One entry of a window's list of attribute values.
    struct t_StatusValue {
        e_AttributeKind attr = e_AttributeKind::None;
        int32_t value = 0;
    };

    static const std::array<e_CharStatus, ATTRIBUTE_NUM> s_aAttackMaxStatus;
    static const std::array<e_CharStatus, ATTRIBUTE_NUM> s_aDefenceStatus;
    static const std::array<e_CharStatus, 9> s_aWeaponAtkMagStatus;
    static const std::array<e_CharStatus, 9> s_aWeaponDefMagStatus;
    /// The statuses that magic effects change.
    static const std::array<t_AffectTable, 38> s_aAffectTable;

    virtual ~CCharStatus() = default;

    virtual float radius() const { return 0.5f; }
    /// Recomputes the current values from the base values.
    virtual void copy() = 0;
    virtual float get(int iPart, e_CharStatus eStatus) const = 0;
    virtual float getBase(int iPart, e_CharStatus eStatus) const = 0;
    /// Lowers the hit points by `fDamage` and the two gauges by their shares of it; answers the reaction.
    virtual e_DamageKind damaged(int iPart, float fDamage, float fDown, float fDamageHard) = 0;
    virtual void setPartHP(int iPart, float fValue) = 0;
    virtual float getPartHP(int iPart) const = 0;
    virtual void addPartHP(int iPart, float fAdd) = 0;
    /// Reworks the current values through `s_aAffectTable`.
    virtual void affectMagicEffect(const CMagicEffectBuffer& cBuffer) = 0;

    float nowHP() const { return m_fNowHP; }
    void setNowHP(float hp) { m_fNowHP = hp; }
    float maxHP() const { return m_fMaxHP; }
    void setMaxHP(float hp) { m_fMaxHP = hp; }
    e_WeaponType weaponType() const { return m_eWeaponType; }
    void setWeaponType(e_WeaponType type) { m_eWeaponType = type; }
    e_AttributeKind attribute() const { return m_eAttributeKind; }
    void setAttribute(e_AttributeKind attribute) { m_eAttributeKind = attribute; }

    void initializeDown(float rate, float mag) { m_downHp = initializeRateHp(rate, mag); }
    void initializeDmgHd(float rate, float mag) { m_dmgHdHp = initializeRateHp(rate, mag); }
    /// A full gauge of `rate` times the maximum hit points that grows by `mag` whenever it runs out.
    t_RateHp initializeRateHp(float rate, float mag) const;

    /// The divisor of the damage formulas: at least 1.
    float getDefence(int iPart, e_AttributeKind eAtkAttribute, e_WeaponType eWeaponType) const;

    static e_CharStatus getWeaponAtkMag(e_WeaponType eWeaponType);
    static e_CharStatus getWeaponDefMag(e_WeaponType eWeaponType);
    /// The number that windows show for a value: anything but 0 shows as at least 1.
    static int getStatusValue(float val);
    /// Fills the list `idBase` with attribute icons and numbers; answers the y below its last row.
    static float setStatusValueToWinContents(CWinContents& contents, uint32_t idBase, bool twocol,
                                             std::span<const t_StatusValue> aValue);

protected:
    CCharStatus() = default;
    CCharStatus(const CCharStatus&) = default;
    CCharStatus& operator=(const CCharStatus&) = default;

    float m_fNowHP = 0.0f;
    float m_fMaxHP = 0.0f;
    float m_fNowMP = 0.0f;
    float m_fNowStamina = 0.0f;
    t_RateHp m_downHp;
    t_RateHp m_dmgHdHp;
    e_WeaponType m_eWeaponType = e_WeaponType::None;
    e_AttributeKind m_eAttributeKind = e_AttributeKind::None;
};

}  // namespace brisel
