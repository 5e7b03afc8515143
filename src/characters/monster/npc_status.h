#pragma once

#include <array>
#include <span>
#include <vector>

#include "characters/status/char_status.h"

namespace brisel {

struct t_NpcDefParameter;
struct t_NpcShape;
struct t_NpcShapePart;
struct t_NpcSrcDataOne;

/// A monster's status sheet: its record grown to a level, with a set of values for every body part.
class CNpcStatus final : public CCharStatus {
public:
    using Values = std::array<float, static_cast<size_t>(e_CharStatus::Num)>;

    /// One body part. Attack and everything else that belongs to the whole monster is on part 0.
    struct t_NpcStatus {
        float m_fHP = 0.0f;  ///< Below 0 once broken.
        Values m_aAlive{};
        Values m_aDestruct{};
    };

    /// 0, or -1 without the record and -2 without a shape that has parts.
    int initialize(uint32_t mNpcId, uint16_t lvl);

    float radius() const override { return m_radius; }
    void copy() override { m_aStatus = m_aBaseStatus; }
    float get(int iPart, e_CharStatus eStatus) const override { return read(m_aStatus, iPart, eStatus); }
    float getBase(int iPart, e_CharStatus eStatus) const override { return read(m_aBaseStatus, iPart, eStatus); }
    e_DamageKind damaged(int iPart, float fDamage, float fDown, float fDamageHard) override;
    void setPartHP(int iPart, float fValue) override;
    float getPartHP(int iPart) const override;
    void addPartHP(int iPart, float fAdd) override;
    void affectMagicEffect(const CMagicEffectBuffer& cBuffer) override;

    /// Sets the value for the part whole and broken alike.
    void setBase(int iPart, e_CharStatus eStatus, float fValue);
    /// The part's hit points are used up; it counts as broken once the monster has called `setBrokenPart`.
    bool isBroken(int iPart) const { return getPartHP(iPart) < 0.0f; }
    void setBrokenPart(int iPart) { m_flgBrokenPart |= partBit(iPart); }
    bool checkBrokenFlag(int iPart) const { return (m_flgBrokenPart & partBit(iPart)) != 0; }

    const t_NpcSrcDataOne* nsdo() const { return m_cNSDO; }
    uint32_t id() const { return m_mNpcId; }
    uint16_t level() const { return m_lvl; }
    uint32_t brokenParts() const { return m_flgBrokenPart; }
    const t_NpcShape* shape() const { return m_tShape; }
    std::span<const t_NpcShapePart> shapeParts() const;
    int partNum() const { return static_cast<int>(m_aStatus.size()); }
    int exp() const { return 0; }

    static constexpr uint32_t partBit(int iPart) { return 1u << (iPart & 31); }
    static void setStatusFromDefParam(Values& aStatus, float def, const t_NpcDefParameter& tParam);

private:
    void setAttack(float growth);
    void setParts();
    bool checkPart(int iPart) const;
    float read(const std::vector<t_NpcStatus>& parts, int iPart, e_CharStatus eStatus) const;

    const t_NpcSrcDataOne* m_cNSDO = nullptr;
    const t_NpcShape* m_tShape = nullptr;
    uint32_t m_mNpcId = 0;
    uint16_t m_lvl = 0;
    float m_radius = 0.0f;
    uint32_t m_flgBrokenPart = 0;
    std::vector<t_NpcStatus> m_aBaseStatus;
    std::vector<t_NpcStatus> m_aStatus;
};

/// The element that a monster's attack leans on most, or `None`.
e_AttributeKind strongestAttribute(const t_NpcSrcDataOne& record);

}  // namespace brisel
