/*
 * Draws a ribbon behind a moving bone. Each update stores the bone's two edge points in a small
 * ring, rebuilds the smoothed points from the whole ring and then moves the shared clock; render()
 * hands those points to the batch. The effect ends when the frames run out or a sample cannot be
 * taken.
 */
#include "effects/billboard/trajectory.h"

#include <algorithm>

#include "core/records/five_cc.h"
#include "effects/billboard/hermite_curve.h"
#include "effects/effect_ids.h"
#include "effects/play_effect.h"

namespace brisel {

bool CTrajectoryEffectOne::initialize(CBillboardEffect& cBE, const CBillboardAnimation& cBA, IEffectEmitter* emitter) {
    if (!initializeCommon(cBE, cBA, emitter)) return false;
    if (type() == e_EffectFlag::Trajectory) m_root = emitter->getTransform(cBA.m_fcRoot);
    // The bone is followed with or without Bind. A missing one is not refused here, but ends the
    // effect at its first sample().
    m_transform = emitter->getTransform(cBA.m_fcBone);
    return true;
}

bool CTrajectoryEffectOne::update() {
    const std::optional<t_TrajectoryPosition> now = sample();
    if (!now) return false;
    m_aPosition[m_idxPos & nPosMask] = *now;
    // Must run before the count goes up, as smooth() takes m_idxPos for the newest sample.
    smooth();
    ++m_idxPos;

    if (!areEffectsBlocked()) m_time -= deltaTime();
    return followClock();
}

std::optional<t_TrajectoryPosition> CTrajectoryEffectOne::sample() const {
    if (!m_transform || !m_transform->isActiveInTree()) return std::nullopt;
    const Vec3 bottom = m_transform->position();
    // The offset turns with the bone, so the size is measured along the bone's own axes.
    if (type() == e_EffectFlag::TrajectoryAxis) return {{bottom + m_transform->rotation() * m_cBA->m_size, bottom}};
    if (type() != e_EffectFlag::Trajectory) {
        log::error("effect type is not trajectory");
        return std::nullopt;
    }
    if (!m_root) {
        log::error("m_root == null:{}", FiveCC(m_cBA->m_fcRoot));
        return std::nullopt;
    }
    return {{m_root->position(), bottom}};
}

// Each segment leaves with the chord of the one before and arrives with its own.
void CTrajectoryEffectOne::smooth() {
    m_n = 0;
    t_TrajectoryPosition tangent{engine::VEC3_UP, engine::VEC3_UP};
    // Goes from the oldest sample to the newest. With m_idxPos at 5 the slots pair up as 2-3, 3-0
    // and 0-1, giving 12 points. Early on the age is held to the samples taken, so unset slots are
    // not read; the first sample alone gives none.
    for (int age = std::min(m_idxPos, nPosMask); age > 0; --age) {
        const t_TrajectoryPosition& from = m_aPosition[(m_idxPos - age) & nPosMask];
        const t_TrajectoryPosition& to = m_aPosition[(m_idxPos - age + 1) & nPosMask];
        const t_TrajectoryPosition chord{to.top - from.top, to.bottom - from.bottom};

        std::array<Vec3, POINTS_PER_SEGMENT> tops;
        std::array<Vec3, POINTS_PER_SEGMENT> bottoms;
        HermiteCurve::divide(tops, from.top, tangent.top, to.top, chord.top);
        HermiteCurve::divide(bottoms, from.bottom, tangent.bottom, to.bottom, chord.bottom);
        for (size_t i = 0; i < POINTS_PER_SEGMENT; ++i) m_aLerpPosition[m_n++] = {tops[i], bottoms[i]};
        tangent = chord;
    }
}

void CTrajectoryEffectOne::render() {
    // The check on m_n matters, because drawTrajectory() takes a count of 0 for the whole array.
    if (m_fmNow && m_n > 0) m_cBE->drawTrajectory(*m_fmNow, calcColor(), m_aLerpPosition, 0, m_n);
}

}  // namespace brisel
