#pragma once

#include <memory>
#include <string>
#include <vector>

#include "characters/status/status_kinds.h"
#include "effects/effect_emitter.h"
#include "effects/effect_one.h"
#include "effects/model/model_effect_record.h"

namespace engine {
class Model;
}

namespace brisel {

class CMeshResource;
class CModelEffectOne;

struct CModelAnimationFrame {
    float time = 0.0f;
    Color color;
};

/// How a model effect looks and where it stands. Every instance plays its own copy.
struct ModelEffectLook {
    /// The colour at a time of the clip: from the base colour through those of the frames, staying at the last.
    Color colorAt(float time) const;

    uint32_t m_mId = 0;
    uint32_t m_mMesh = 0;
    uint32_t m_flag = 0;
    uint32_t m_fcBone = 0;
    std::string m_animName;  ///< empty for none
    Vec3 m_offset;
    Quat m_rotate;
    Vec3 m_scale;
    Color m_color;
    std::vector<CModelAnimationFrame> m_aFrame;
};

/// A model effect that can be played once it has been given its model.
class CModelEffectData {
public:
    explicit CModelEffectData(const t_ModelEffect& record);

    /// `model` owns the template `source`; `mr` is null for one that came from the package of effect templates.
    void initialize(std::shared_ptr<engine::Model> model, Node& source, std::shared_ptr<CMeshResource> mr);
    /// Gives back the model manager's reference.
    void release();

    /// Null unless it loops.
    IEffectOne* play(IEffectEmitter* emitter, e_AttributeKind eAttr);
    /// These two answer the instance whether it loops or not; null without a model, an emitter or its bone.
    CModelEffectOne* play(const Vec3& pos, e_AttributeKind eAttr);
    CModelEffectOne* playCore(IEffectEmitter* emitter, e_AttributeKind eAttr);

    uint32_t id() const { return m_look.m_mId; }
    uint32_t meshId() const { return m_look.m_mMesh; }
    bool isLoop() const;

private:
    CModelEffectOne& getCache(IEffectEmitter& emitter);

    ModelEffectLook m_look;
    uint32_t m_mLinkEffect;
    std::shared_ptr<engine::Model> m_model;
    const Node* m_gameObject = nullptr;
    std::shared_ptr<CMeshResource> m_mr;
};

}  // namespace brisel
