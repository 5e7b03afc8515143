#pragma once

#include <memory>
#include <vector>

#include "characters/status/status_kinds.h"
#include "effects/effect_emitter.h"
#include "resources/sprites/sprite_base.h"

namespace brisel {

class CBillboardEffect;
class CBillboardEffectOne;
class CTextureResource;
struct t_Billboard;

struct CBillboardAnimationFrame {
    float time = 0.0f;
    Color32 color;
    Vec4 uv;
};

/// A billboard's record with its frames looked up in the sheet.
class CBillboardAnimation {
public:
    CBillboardAnimation(const t_Billboard& record, const CTextureResource& sheet, CBillboardEffect* batch);

    /// A trail, a shake or a plain billboard, by the type in `flag`.
    static std::unique_ptr<CBillboardEffectOne> create(uint32_t flag);
    CBillboardEffectOne* play(IEffectEmitter* emitter, e_AttributeKind eAttr) const;
    /// Whether the emitter's bone exists and has no working collider.
    bool checkCollisionState(IEffectEmitter* emitter) const;
    /// The frame at `index`, which goes back to 0 past the end of a loop. Null past the end of anything else.
    const CBillboardAnimationFrame* frameAt(int& index) const;

    uint32_t m_mId;
    uint32_t m_mLink;
    uint32_t m_fcBone;
    uint32_t m_fcRoot = 0;  ///< the upper bone of a `Trajectory` trail
    e_BillboardOrigin m_eOrigin = e_BillboardOrigin::Center;
    uint32_t m_flag;
    float m_yoffset;
    int m_rotate;  ///< binary angle per second
    Vec3 m_size;
    Ref<CBillboardEffect> m_cBE;
    std::vector<CBillboardAnimationFrame> m_aFrame;
};

}  // namespace brisel
