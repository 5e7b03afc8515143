#pragma once

#include "effects/effect_emitter.h"
#include "effects/effect_one.h"
#include "mapobjects/hitable_object.h"
#include "mapobjects/map_object_base.h"
#include "mapobjects/props/alpha_fade.h"

namespace brisel {

/// Something solid that one kind of blow changes for good. Parameters: template, the flag that remembers it.
/// Without a flag it counts as changed from the start.
class CToolTarget : public CMapObjectBase, public IHitableObject {
public:
    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;
    void onActive() override { updateState(); }
    void enter(IObject& obj, Vec3) override { obj.setEnterResult(e_EnterResult::Sliding); }
    void hit(CChar* chr, const CCollide& collide, const t_SkillHitData& tSHD) override;
    /// Makes it look as its flag says, while its area runs.
    void updateState();
    Node* parent() const { return node().parent(); }
    /// Keeps the local pose.
    void setParent(Node* parent) { node().setParent(parent, engine::Keep::LocalPlacement); }

protected:
    virtual bool isRightTool(const t_SkillHitData& tSHD) const = 0;
    virtual bool isStruck(const CCollide& collide) const;
    virtual void struck() = 0;
    /// Vanishing is what most of them do.
    virtual void show(bool isChanged) { setActive(!isChanged); }
    bool isChanged() const;
    void change();

private:
    int m_idxFlag = -1;
};

/// An obstacle for bombs.
class CBreakable : public CToolTarget {
public:
    bool initialize(uint32_t mMap, uint8_t type, int dir, ObjectParams param) override;
    void created() override;

private:
    bool isRightTool(const t_SkillHitData& tSHD) const override;
    void struck() override;
};

/// An obstacle for the hammer.
class CBlockHammer final : public CBreakable {
    bool isRightTool(const t_SkillHitData& tSHD) const override;
    void struck() override;
};

/// An obstacle that burns away. It is gone only once the fire has run its course.
class CBurnable final : public CToolTarget, public IEffectEmitter {
public:
    Node* getTransform(uint32_t) override { return &node(); }
    bool bindable() const { return true; }
    IEffectOne* effectone() const { return m_effectone; }
    /// Releases the fire held so far.
    void setEffectone(IEffectOne* fire);

    void created() override;
    void tick() override;
    /// The fire is bound to the node, and goes out by itself.
    void deactivated() override { m_effectone.reset(); }

private:
    bool isRightTool(const t_SkillHitData& tSHD) const override;
    void struck() override;

    CAlphaFade m_cAlphaFade;
    Ref<IEffectOne> m_effectone;
};

/// Fire lights it. The flame burns at its node "fire".
class CCandleStick final : public CToolTarget, public IEffectEmitter {
public:
    Node* getTransform(uint32_t) override { return m_transEffect; }
    bool bindable() const { return true; }
    bool isBurning() const { return m_iEffect != nullptr; }

    void created() override { m_transEffect = node().find("fire"); }
    void deactivated() override { releaseEffect(m_iEffect); }

private:
    bool isRightTool(const t_SkillHitData& tSHD) const override;
    bool isStruck(const CCollide& collide) const override;
    void struck() override { change(); }
    void show(bool isLit) override;

    Ref<Node> m_transEffect;
    Ref<IEffectOne> m_iEffect;
};

}  // namespace brisel
