#pragma once

#include <array>
#include <span>

#include "effects/particle/particle.h"
#include "resources/sprites/billboard.h"

namespace brisel {

/// The pictures of a cube from six angles about each of two axes.
inline constexpr int CUBE_PHASES = 6;
using CubePictures = std::array<std::array<Vec4, CUBE_PHASES>, CUBE_PHASES>;

/// The name of a picture in the cube sheet: "0" and its two indexes.
constexpr FiveCC cubePictureName(int row, int column) {
    const char name[] = {'0', static_cast<char>('0' + row), static_cast<char>('0' + column), '\0'};
    return FiveCC::Id(name);
}

/// A small tumbling cube, drawn as a picture on a quad.
class CCubeParticle final : public CParticle {
public:
    /// A shard of a burst.
    void initialize(Color32 color, const Vec3& pos, bool bCritical, float minV, float maxV);
    /// A pale cube of the record's starting size that moves and fades as the record says.
    void initialize(const t_ParticleEffect& tPE, const Node& trans);

    bool update() override;
    void render(CBillboardBase& batch, const CubePictures& pictures) const;
    int CompareTo(const CCubeParticle& other) const;
    float depth() const { return m_depth; }
    /// Tells this use of the slot from the next one.
    uint32_t life() const { return m_life; }

    /// A phase after one frame, kept below `CUBE_PHASES`.
    static float tumble(float phase, float speed);

private:
    void beginLife(Color32 color);

    static constexpr float NOT_SEEN_YET = -65536.0f;

    Vec2 m_axis;
    Vec2 m_axisV;
    float m_depth = NOT_SEEN_YET;
    Color32 m_color;
    Vec2 m_size;
    uint32_t m_life = 0;
};

/// The pool of all cubes, and their mesh. It keeps running while the other effects are blocked.
class CCubeParticles final : public CBillboardBase {
public:
    static constexpr int max = 256;

    using CSpriteBase::initialize;
    int initialize(std::shared_ptr<engine::Material> material, std::span<const CSpriteDataOne> aData) override;

    /// Throws cubes in the given colours in all directions, at speeds from `minV` to `maxV`.
    void crash(std::span<const Color32> colors, const Vec3& pos, bool bCritical, float minV, float maxV);
    /// A cube for the caller to initialise; null when all are in use.
    CCubeParticle* create();
    /// Nearest first, as of the last frame.
    std::span<CCubeParticle* const> particles() const { return {m_aActive.data(), static_cast<size_t>(m_num)}; }

    void update() override;
    void created() override;

private:
    void onLevelWasLoaded();

    CubePictures m_uvs{};
    std::array<CCubeParticle, max> m_cubes;
    /// The first `m_num` are in use; the rest are the reserve.
    std::array<CCubeParticle*, max> m_aActive{};
    int m_num = 0;
};

}  // namespace brisel
