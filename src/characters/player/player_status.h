#pragma once

#include <array>

#include "characters/player/player_default.h"
#include "characters/status/char_status.h"
#include "engine/scene/ref.h"

namespace brisel {

struct t_CombinationAttack;

/// The status sheet of one equipment set. Each status has a base value (defaults and items), an equipment value
/// (reworked by passive skills and treasures) and a total (reworked by the magic effects on the player).
/// It has no body parts: every `iPart` is ignored.
class CPlayerStatus : public CCharStatus, public engine::Tracked {
public:
    /// Sets every value to 0.
    void clear();

    float get(int iPart, e_CharStatus eStatus) const override;
    float getBase(int iPart, e_CharStatus eStatus) const override;
    float getEquip(int iPart, e_CharStatus eStatus) const;
    void set(e_CharStatus eStatus, float fValue);
    void setBase(e_CharStatus eStatus, float fValue);
    void setEquip(e_CharStatus eStatus, float fValue);
    void add(e_CharStatus eStatus, float fValue);
    void addBase(e_CharStatus eStatus, float fValue);
    void addEquip(e_CharStatus eStatus, float fValue);

    /// Makes the equipment values from the base values, the items' passive skills and the treasure levels.
    void affectEquipMagicEffect(const CMagicEffectBuffer& cBuffer);
    /// Sets the totals to the equipment values.
    void copy() override { m_aStatus = m_aEquipStatus; }
    void affectMagicEffect(const CMagicEffectBuffer& cBuffer) override;

    using CCharStatus::getDefence;
    float getDefence(e_AttributeKind eAttributeKind, e_WeaponType eWeaponType) const;
    e_DamageKind damaged(int iPart, float fDamage, float fDown, float fDamageHard) override;
    void setPartHP(int, float) override {}
    float getPartHP(int) const override { return 0.0f; }
    void addPartHP(int, float) override {}

    /// `fBase` after one frame of regeneration. A negative value stays.
    float recover(float fBase, float fMax, e_CharStatus eRecoverStatus) const;
    /// Regenerates one frame's hit points.
    void update();

    float stepLength() const;
    float stepRisingTime() const;
    float stepInvincibleTime(float stepSpeed) const;

    /// The weapon's chain of plain attacks; null when the table lacks it.
    uint32_t attackId() const { return m_mCombinationAttack; }
    void setAttackId(uint32_t mId);
    const t_CombinationAttack* combinationAttack() const { return m_tCombinationAttack; }

    /// Fills a window's status rows. An identifier of 0 skips its row; a row's title is its identifier plus 1000.
    /// With `posUpdate` the rows are stacked below the hit points.
    void setWinCtrl(CWinContents& con, uint32_t mCtrlHP, uint32_t mCtrlAtk, uint32_t mCtrlDef, uint32_t mCtrlCri,
                    uint32_t mCtrlBlk, bool posUpdate) const;
    static void clearWinCtrl(CWinContents& con, uint32_t mCtrlHP, uint32_t mCtrlAtk, uint32_t mCtrlDef,
                             uint32_t mCtrlCri);

private:
    using Values = std::array<float, CHAR_STATUS_NUM>;

    void addTreasureBonuses();

    Values m_aBaseStatus{};
    Values m_aEquipStatus{};
    Values m_aStatus{};
    uint32_t m_mCombinationAttack = 0;
    const t_CombinationAttack* m_tCombinationAttack = nullptr;
};

}  // namespace brisel
