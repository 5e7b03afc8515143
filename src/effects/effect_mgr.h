#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "core/records/ordered_map.h"
#include "core/system/hold.h"
#include "core/system/manager.h"
#include "core/system/singleton.h"
#include "effects/effect_ids.h"
#include "effects/effect_one.h"
#include "effects/effect_tables.h"
#include "effects/positional_emitter.h"

namespace brisel {

/// Plays any effect by its identifier, by handing it to the manager of its kind.
///
/// Only looping effects give a handle, which their owner must release. All others end by themselves and give null.
class CEffectMgr final : public IManager, public Singleton<CEffectMgr> {
public:
    enum class e_EffectType { Billboard, Model, Particle, SoundEffect, Attribute, Num };

    /// Links and redirects deeper than this must be going round in a circle.
    static constexpr int MAX_NESTING = 16;

    CEffectMgr() { becomeInstance(); }

    /// The managers of the kinds must have finished loading.
    bool initialize(const std::vector<CAssetBundle*>& aAB) override;
    void release() override;
    std::vector<uint32_t> getAssetBundleIds() const override;
    /// An identifier that several tables list keeps its first kind.
    void load(std::span<const uint8_t> soundTable, std::span<const uint8_t> redirectTable);

    IEffectOne* play(uint32_t mId, IEffectEmitter* emitter, e_AttributeKind eAttr = e_AttributeKind::None);
    IEffectOne* play(uint32_t mId, const Vec3& position, e_AttributeKind eAttr = e_AttributeKind::None);
    /// Plays a sound without a position.
    void playSE(uint32_t mId);

    /// `Num`, after an error, for an unknown identifier.
    e_EffectType getEffectType(uint32_t mId) const;
    std::vector<uint32_t> enumrate() const;

    /// A pooled emitter. It comes back by itself after it has been played on.
    CEffectEmitter* getEffectEmitter(const Vec3& position);
    void addCache(IEffectEmitter* emitter);
    size_t idleEmitterCount() const { return m_lstEffectEmitters.size(); }

    /// Stops the clocks of all effects but the cubes, while any taker (an area's block) holds it and no lift frees it.
    bool block() const;
    /// A freeze taken anew holds at once, also under a lift.
    void setBlock(bool block, const engine::Tracked& taker, std::string_view name);
    /// Lets the effects run for as long as `lifter` lives, whoever holds them frozen now. When it ends, the freeze of
    /// those that still hold comes back.
    void liftBlock(const engine::Tracked& lifter);
    /// For a change of scene, which lets every effect run again whoever froze it.
    void releaseBlock();
    const Hold& blockHold() const { return m_block; }

private:
    void registerKind(const std::vector<uint32_t>& ids, e_EffectType eType);
    void preloadSounds() const;
    IEffectOne* dispatch(uint32_t mId, IEffectEmitter* emitter, e_AttributeKind eAttr);

    OrderedMap<uint32_t, t_SoundEffect> m_dicSE;
    std::unordered_map<uint32_t, t_EffectAttribute> m_dicEA;
    OrderedMap<uint32_t, e_EffectType> m_dicEffect;
    std::vector<Ref<CEffectEmitter>> m_lstEffectEmitters;
    Hold m_block{"the effects' freeze"};
    Ref<const engine::Tracked> m_lifter;
    /// The takers whose freeze the lifter has lifted.
    std::vector<Ref<const engine::Tracked>> m_aLifted;
    int m_nesting = 0;
};

}  // namespace brisel
