/*
 * Plays the effects of one texture and draws them into one mesh. The batch owns the running
 * instances but holds the animations as plain pointers by id. Each update steps the instances,
 * drops the finished ones, sorts the rest by depth and has them render back into the batch. An
 * instance leaves the list through its own release(), which calls the batch's release() in turn.
 */
#include "effects/billboard/billboard_effect.h"

#include <algorithm>

#include "effects/effect_maths.h"
#include "resources/textures/texture_resource.h"

namespace brisel {

void CBillboardEffect::created() {
    CBillboardBase::created();
    engine::onSceneLoaded(*this, [this] { releaseInstances(); });
}

void CBillboardEffect::initialize(std::span<const CBillboardAnimation* const> aBA,
                                  std::shared_ptr<CTextureResource> cTR, bool bRemain) {
    // The flag is set first because the next line gives the texture away.
    if (bRemain) cTR->setFlag(cTR->flag() | e_ResourceFlag::REMAIN);
    initialize(std::move(cTR));
    for (const CBillboardAnimation* animation : aBA) m_dicAnimation[animation->m_mId] = animation;
}

const CBillboardAnimation* CBillboardEffect::reference(uint32_t mId) const {
    if (const auto* animation = m_dicAnimation.get(mId)) return *animation;
    log::error("billboard animation is illegal!!");
    return nullptr;
}

std::vector<uint32_t> CBillboardEffect::enumrate() const {
    std::vector<uint32_t> ids;
    for (const auto& [id, animation] : m_dicAnimation) ids.push_back(id);
    return ids;
}

CBillboardEffectOne* CBillboardEffect::entry(std::unique_ptr<CBillboardEffectOne> instance) {
    CBillboardEffectOne& added = *m_lstEffect.emplace_back(std::move(instance));
    return added.isLoop() ? &added : nullptr;
}

void CBillboardEffect::release(const CBillboardEffectOne& instance) {
    const auto found = std::ranges::find(m_lstEffect, &instance, &std::unique_ptr<CBillboardEffectOne>::get);
    if (found == m_lstEffect.end()) return;
    // Ownership moves out before the erase, because the instance's own release() makes this call
    // and is still running; erasing the owning pointer would destroy the object under it.
    std::unique_ptr<CBillboardEffectOne> removed = std::move(*found);
    m_lstEffect.erase(found);
    engine::retire(std::move(removed));
}

bool CBillboardEffect::isReleased(const CBillboardEffectOne& instance) const {
    return std::ranges::count(m_lstEffect, &instance, &std::unique_ptr<CBillboardEffectOne>::get) == 0;
}

void CBillboardEffect::releaseInstances() {
    while (!m_lstEffect.empty()) m_lstEffect.back()->release();
}

void CBillboardEffect::release() {
    releaseInstances();
    m_dicAnimation.clear();
    CBillboardBase::release();
}

void CBillboardEffect::update() {
    // An instance leaves the list when it is released.
    for (size_t i = 0; i < m_lstEffect.size();) {
        // The index stays after a release, as the next instance has moved into that slot. Listed
        // instances must be active, or release() would return early and the loop would not end.
        if (m_lstEffect[i]->update()) {
            ++i;
        } else {
            m_lstEffect[i]->release();
        }
    }
    sortByDepth(m_lstEffect.begin(), m_lstEffect.end());
    for (const auto& instance : m_lstEffect) instance->render();
}

bool CBillboardEffect::drawTrajectory(const CBillboardAnimationFrame& cBAF, Color32 color,
                                      std::span<const t_TrajectoryPosition> aTP, int idxStart, int n) {
    // Zero asks for the whole ring, so a caller with no points must not call.
    if (n == 0 || n > std::ssize(aTP)) n = static_cast<int>(aTP.size());
    const int segments = n - 1;
    if (segments < 1 || !m_mesh) return false;

    const auto addEdge = [&](int point, float share) {
        const t_TrajectoryPosition& edge = aTP[static_cast<size_t>(idxStart + point) & (aTP.size() - 1)];
        const Color32 faded{color.r, color.g, color.b, saturate<uint8_t>(color.a * share)};
        const float u = cBAF.uv.x + (cBAF.uv.z - cBAF.uv.x) * share;
        addVert(edge.top, faded, Vec2(u, cBAF.uv.w), Vec2());
        addVert(edge.bottom, faded, Vec2(u, cBAF.uv.y), Vec2());
    };
    float share = 0.0f;
    for (int segment = 0; segment < segments; ++segment) {
        addEdge(segment, share);
        // Four points make three segments, so the share runs 0, 1/3, 2/3, 1 and an alpha of 255
        // becomes about 85 at the second point. Inner edges are added twice, once for each segment
        // they join.
        share += 1.0f / static_cast<float>(segments);
        addEdge(segment + 1, share);
    }
    return true;
}

}  // namespace brisel
