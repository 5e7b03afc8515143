#pragma once

#include <deque>
#include <unordered_map>

#include "effects/billboard/billboard_data.h"
#include "effects/billboard/billboard_effect.h"
#include "resources/sprites/sprite_data_mgr.h"

namespace brisel {

/// Loads the billboards' table and makes one batch for each of its textures.
class CBillboardEffectMgr final : public CSpriteDataMgrBase, public Singleton<CBillboardEffectMgr> {
public:
    /// Null unless it loops.
    CBillboardEffectOne* play(uint32_t id, IEffectEmitter* emitter, e_AttributeKind eAttr);
    /// The effects of every batch.
    std::vector<uint32_t> enumrate() const;
    /// Makes the batch of a loaded texture.
    void addBatch(std::shared_ptr<CTextureResource> texture, std::span<const t_Billboard> records);

    bool dontDestroyOnLoad() const { return m_bDontDestroy; }
    void setDontDestroyOnLoad(bool keep) { m_bDontDestroy = keep; }

    void created() override;
    void destroyed() override;

private:
    Routine loading(CSerializableScript cSS) override;

    std::deque<CBillboardAnimation> m_animations;
    std::unordered_map<uint32_t, const CBillboardAnimation*> m_dcBA;
    bool m_bDontDestroy = false;
};

}  // namespace brisel
