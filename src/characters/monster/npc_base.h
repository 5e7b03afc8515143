#pragma once

#include "characters/actor/char.h"

namespace brisel {

struct t_CharShape;
struct t_NpcShape;
struct t_NpcShapePart;

/// A character made from the NPC data file: a monster or a town person.
class CNpcBase : public CChar {
public:
    CNpcBase(CTaskMgr& mgr, e_ObjectType type, CCharShape* shape) : CChar(mgr, type, shape) {}

    /// The model description of a shape, showing the parts in `flgBrokenPart` broken.
    static t_CharShape createShape(const t_NpcShape& shape, uint32_t flgBrokenPart);

    uint32_t npcId() const { return m_mNpc; }
    void setNpcId(uint32_t id) { m_mNpc = id; }
    bool isBroken(int part) const { return (m_flgBrokenPart >> (part & 31) & 1u) != 0; }

    void lateUpdate() override;
    /// Builds one hit bound for each body part once the model stands.
    void updateHitBound() override;
    /// Keeps to plain ground inside its area: no walls, passages, holes or water.
    bool isEnter(Grid g, float height) const override;
    float radius() const override;

protected:
    uint32_t m_mNpc = 0;
    const t_NpcShape* m_tNpcShape = nullptr;
    uint32_t m_flgBrokenPart = 0;

private:
    std::shared_ptr<CBaseHitBound> makeHitBound(const t_NpcShapePart& part, bool broken);
};

}  // namespace brisel
