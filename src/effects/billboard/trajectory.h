#pragma once

#include <array>
#include <optional>

#include "effects/billboard/billboard_effect.h"

namespace brisel {

/// A ribbon along the last few places of a bone.
class CTrajectoryEffectOne final : public CBillboardEffectOne {
public:
    static constexpr int nPos = 4;
    static constexpr int nPosMask = nPos - 1;

    bool initialize(CBillboardEffect& cBE, const CBillboardAnimation& cBA, IEffectEmitter* emitter) override;
    bool update() override;
    void render() override;

private:
    static constexpr size_t POINTS_PER_SEGMENT = 4;

    std::optional<t_TrajectoryPosition> sample() const;
    void smooth();

    std::array<t_TrajectoryPosition, nPos> m_aPosition;  ///< a ring of the last samples
    std::array<t_TrajectoryPosition, nPos * POINTS_PER_SEGMENT> m_aLerpPosition;
    int m_idxPos = 0;  ///< samples taken
    int m_n = 0;       ///< smoothed points in use
    Ref<Node> m_root;
};

}  // namespace brisel
