/*
 * Turns a billboard record into a playable animation and starts instances of it. The constructor
 * resolves each frame's texture to its place in the sheet, so playing needs no lookup there.
 * `play` tests the collision condition, starts the linked effect, and then lets `create` choose
 * the instance's class before handing it to the batch.
 */
#include "effects/billboard/billboard_animation.h"

#include "core/maths/angle.h"
#include "effects/billboard/billboard_data.h"
#include "effects/billboard/billboard_effect.h"
#include "effects/billboard/camera_shake.h"
#include "effects/billboard/trajectory.h"
#include "effects/effect_mgr.h"
#include "engine/physics/collider.h"
#include "resources/textures/texture_resource.h"

namespace brisel {

// `m_rotate` is kept twice: as a binary angle for the spin and unconverted as the z of `m_size`,
// where it serves as the offset of a `TrajectoryAxis` trail.
CBillboardAnimation::CBillboardAnimation(const t_Billboard& record, const CTextureResource& sheet,
                                         CBillboardEffect* batch)
    : m_mId(record.m_mId),
      m_mLink(record.m_mLink),
      m_fcBone(record.m_fcBone),
      m_flag(record.m_flag),
      m_yoffset(record.m_yoffset),
      m_rotate(Angle::Deg2Ang(record.m_rotate)),
      m_size(record.m_width, record.m_height, record.m_rotate),
      m_cBE(batch) {
    // The type decides what the record's `m_origin` means: a bone for a `Trajectory` trail,
    // otherwise an anchor on the quad.
    if (e_EffectFlag::typeOf(m_flag) == e_EffectFlag::Trajectory) {
        m_fcRoot = record.m_origin;
    } else {
        m_eOrigin = static_cast<e_BillboardOrigin>(record.m_origin);
    }
    for (const t_BillboardFrame& frame : record.aFrame) {
        // A texture that the sheet lacks leaves a zero rectangle; the frame stays, so the count
        // and times still match the record.
        const CSpriteDataOne* part = sheet.reference(frame.m_texid);
        m_aFrame.push_back({frame.m_frame, frame.m_color.toColor32(), part ? part->m_uv : Vec4()});
    }
}

std::unique_ptr<CBillboardEffectOne> CBillboardAnimation::create(uint32_t flag) {
    switch (e_EffectFlag::typeOf(flag)) {
    case e_EffectFlag::Trajectory:
    case e_EffectFlag::TrajectoryAxis: return std::make_unique<CTrajectoryEffectOne>();
    case e_EffectFlag::CameraShake: return std::make_unique<CCameraShakeEffectOne>();
    default: return std::make_unique<CBillboardEffectOne>();
    }
}

CBillboardEffectOne* CBillboardAnimation::play(IEffectEmitter* emitter, e_AttributeKind eAttr) const {
    // Comes first, so a refused billboard does not start its link either.
    if ((m_flag & e_EffectFlag::Collision) != 0 && !checkCollisionState(emitter)) return nullptr;
    // Runs ahead of the frame check, so a record without frames can still start its link.
    if (m_mLink != 0 && CEffectMgr::Instance()) CEffectMgr::Instance()->play(m_mLink, emitter, eAttr);
    if (!m_cBE || m_aFrame.empty()) return nullptr;

    std::unique_ptr<CBillboardEffectOne> instance = create(m_flag);
    // The batch takes over an instance that initialises; one that refuses is destroyed here and
    // null is returned.
    return instance->initialize(*m_cBE, *this, emitter) ? m_cBE->entry(std::move(instance)) : nullptr;
}

bool CBillboardAnimation::checkCollisionState(IEffectEmitter* emitter) const {
    const Node* bone = emitter ? emitter->getTransform(m_fcBone) : nullptr;
    if (!bone) return false;
    const auto* collider = bone->component<engine::Collider>();
    return !collider || !collider->isEnabled();
}

const CBillboardAnimationFrame* CBillboardAnimation::frameAt(int& index) const {
    // Writes the wrapped index back to the caller: in a loop of 4 frames, 4 becomes 0. An empty
    // list returns null even for a loop, as there is no frame 0 to go back to. The index must not
    // be negative.
    if (index >= std::ssize(m_aFrame)) {
        if (!e_EffectFlag::isLoop(m_flag) || m_aFrame.empty()) return nullptr;
        index = 0;
    }
    return &m_aFrame[static_cast<size_t>(index)];
}

}  // namespace brisel
