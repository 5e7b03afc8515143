/*
 * Runs one billboard through the frames of its animation. Initialization takes the emitter and
 * finds the bone; after that the batch calls update(), which moves the clock and picks the frame,
 * and then render(), which requests a quad for it. A false from update() makes the batch release
 * the instance. Derived effects reuse the clock and the colour blend but replace the placing or
 * the drawing.
 */
#include "effects/billboard/billboard_effect_one.h"

#include "core/records/five_cc.h"
#include "effects/billboard/billboard_effect.h"
#include "effects/effect_ids.h"
#include "effects/effect_maths.h"
#include "effects/play_effect.h"

namespace brisel {
namespace {

/// Keeps a quad clear of the body that it plays on.
constexpr float BILLBOARD_Z_OFFSET = -2.0f;

}  // namespace

CBillboardEffectOne::CBillboardEffectOne() : m_camera(engine::Camera::main()) {}

bool CBillboardEffectOne::initializeCommon(CBillboardEffect& cBE, const CBillboardAnimation& cBA,
                                           IEffectEmitter* emitter) {
    if (!emitter) {
        log::error("emitter is NULL");
        return false;
    }
    m_cBE = &cBE;
    m_cBA = &cBA;
    m_emitter.take(emitter);
    // The clock starts on the first frame, and that frame's colour also serves as the previous
    // one, so the first frame shows no blend.
    m_time = cBA.m_aFrame.front().time;
    m_prevColor = cBA.m_aFrame.front().color;
    m_bActive = true;
    return true;
}

bool CBillboardEffectOne::initialize(CBillboardEffect& cBE, const CBillboardAnimation& cBA, IEffectEmitter* emitter) {
    if (!initializeCommon(cBE, cBA, emitter)) return false;
    Node* bone = emitter->getTransform(cBA.m_fcBone);
    if (!bone) {
        log::error("can't find transform:{}", FiveCC(cBA.m_fcBone));
        return false;
    }
    // Without Bind the effect stays where the bone was at the start. With it, position() follows
    // the bone.
    m_position = bone->position();
    if ((cBA.m_flag & e_EffectFlag::Bind) != 0) m_transform = bone;
    return true;
}

const CBillboardAnimationFrame* CBillboardEffectOne::frame() {
    const bool endsWithAnimation = e_EffectFlag::loopOf(m_cBA->m_flag) == e_EffectFlag::Loop_Animation;
    // The index only grows, so what happens past the last frame rests with frameAt(). An effect
    // tied to the emitter's animation ends as soon as that changes.
    return endsWithAnimation && m_emitter.hasAnimationChanged() ? nullptr : m_cBA->frameAt(m_index);
}

bool CBillboardEffectOne::update() {
    // Stores the bone's latest place, which position() falls back on if the bone reference becomes
    // empty.
    m_position = position();
    m_depth = viewDepth(m_camera, m_position);
    if (m_transform && !m_transform->isActiveInTree()) return false;

    if (!areEffectsBlocked()) {
        m_angle = turnedOneFrame(m_angle, m_cBA->m_rotate);
        m_time -= deltaTime();
    }
    // The old colour must be saved before followClock() replaces the current frame.
    if (m_time < 0.0f && m_fmNow) m_prevColor = m_fmNow->color;
    return followClock();
}

bool CBillboardEffectOne::followClock() {
    const bool isFrameOver = m_time < 0.0f;
    if (isFrameOver) ++m_index;
    m_fmNow = frame();
    // The clock is set, not added to, so overshoot is dropped: at -0.02 a next frame of 0.1 still
    // lasts its full 0.1. One call moves on by one frame at most.
    if (isFrameOver && m_fmNow) m_time = m_fmNow->time;
    return m_fmNow != nullptr;
}

Color32 CBillboardEffectOne::calcColor() const {
    if (!m_fmNow) return m_prevColor;
    const Color32 own = m_fmNow->color;
    if (m_fmNow->time <= 0.0f) return own;

    // The share of time left weighs the previous colour. With 0.05 left of 0.2, t is 0.25, so a
    // red going from 200 to 100 stands at 125.
    const float t = m_time / m_fmNow->time;
    const auto blend = [t](float current, float previous) {
        return saturate<uint8_t>(engine::lerp(current, previous, t));
    };
    return {blend(own.r, m_prevColor.r), blend(own.g, m_prevColor.g), blend(own.b, m_prevColor.b),
            blend(own.a, m_prevColor.a)};
}

void CBillboardEffectOne::render() {
    if (!m_fmNow) return;
    m_cBE->request({.eOrigin = m_cBA->m_eOrigin,
                    .rotate = m_angle,
                    .pos = position() + Vec3(0.0f, m_cBA->m_yoffset, 0.0f),
                    .zoffset = BILLBOARD_Z_OFFSET,
                    .color = calcColor(),
                    .uv = m_fmNow->uv,
                    .size = Vec2(m_cBA->m_size)});
}

void CBillboardEffectOne::release() {
    if (!m_bActive) return;
    // Cleared first, so a second call does nothing. The batch is told last, since it gives up its
    // ownership of this object there.
    m_bActive = false;
    m_emitter.reset();
    if (m_cBE) m_cBE->release(*this);
}

int CBillboardEffectOne::CompareTo(const CBillboardEffectOne& other) const {
    return compareDepth(m_depth, other.m_depth);
}

bool CBillboardEffectOne::isLoop() const {
    return e_EffectFlag::isLoop(m_cBA->m_flag);
}

bool CBillboardEffectOne::isReleased() const {
    return !m_cBE || m_cBE->isReleased(*this);
}

Node* CBillboardEffectOne::transform() {
    log::error("can't get transform at CBillboardEffectOne");
    return nullptr;
}

uint32_t CBillboardEffectOne::type() const {
    return e_EffectFlag::typeOf(m_cBA->m_flag);
}

}  // namespace brisel
