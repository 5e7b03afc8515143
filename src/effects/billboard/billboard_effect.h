#pragma once

#include <memory>
#include <span>
#include <vector>

#include "core/records/ordered_map.h"
#include "effects/billboard/billboard_effect_one.h"
#include "resources/sprites/billboard.h"

namespace brisel {

/// The two edges of a trail at one moment.
struct t_TrajectoryPosition {
    Vec3 top;
    Vec3 bottom;
};

/// The one mesh that draws every billboard, trail and particle of a texture.
class CBillboardEffect final : public CBillboardBase {
public:
    using CSpriteBase::initialize;
    /// The animations must outlive the batch's use of them.
    void initialize(std::span<const CBillboardAnimation* const> aBA, std::shared_ptr<CTextureResource> cTR,
                    bool bRemain);

    /// The animation of an effect, not the part of the sheet that the base class would give.
    const CBillboardAnimation* reference(uint32_t mId) const;
    std::vector<uint32_t> enumrate() const;

    /// Adds a started instance; answers it only when it loops.
    CBillboardEffectOne* entry(std::unique_ptr<CBillboardEffectOne> instance);
    void release(const CBillboardEffectOne& instance);
    bool isReleased(const CBillboardEffectOne& instance) const;
    size_t playingCount() const { return m_lstEffect.size(); }

    /// Queues a ribbon through `n` points of a ring whose length is a power of two. It fades toward its first point.
    bool drawTrajectory(const CBillboardAnimationFrame& cBAF, Color32 color, std::span<const t_TrajectoryPosition> aTP,
                        int idxStart, int n);

    void release() override;
    void update() override;
    void created() override;
    void destroyed() override { releaseInstances(); }

private:
    void releaseInstances();

    OrderedMap<uint32_t, const CBillboardAnimation*> m_dicAnimation;
    std::vector<std::unique_ptr<CBillboardEffectOne>> m_lstEffect;
};

}  // namespace brisel
