/*
 * Keeps a fixed pool of tumbling cubes and draws them as billboards, choosing each picture by two
 * tumble phases. The first m_num pointers in m_aActive are the live cubes and the rest are free.
 * Cubes start in bursts from crash() or singly from an effect's record; the pool's update() then
 * moves them, frees the dead, sorts the living and draws them.
 */
#include "effects/cube/cube_particles.h"

#include <algorithm>

#include "effects/effect_ids.h"
#include "effects/effect_maths.h"
#include "engine/maths/random.h"

namespace brisel {
namespace {

struct Burst {
    int cubes;
    float shortestLife;
    float longestLife;
    float size;
};

constexpr Burst NORMAL_BURST{24, 0.4f, 0.7f, 0.3f};
constexpr Burst CRITICAL_BURST{32, 0.6f, 1.0f, 0.45f};
constexpr float SHARD_FADE_SECONDS = 0.05f;
constexpr float FASTEST_TUMBLE = 100.0f;
constexpr Color32 PALE_CUBE{255, 244, 214, 255};

}  // namespace

// Sets what both kinds of cube share. Halving turns 255 into 127, and alpha is left whole. Raising
// the life number tells holders of an old pointer that the cube has been reused.
void CCubeParticle::beginLife(Color32 color) {
    // Billboards take 128 for full intensity.
    m_color = {uint8_t(color.r >> 1), uint8_t(color.g >> 1), uint8_t(color.b >> 1), color.a};
    m_axis.x = engine::randomRange(0.0f, CUBE_PHASES - 1.0f);
    m_axis.y = engine::randomRange(0.0f, CUBE_PHASES - 1.0f);
    m_axisV.x = engine::randomValue() * (2.0f * FASTEST_TUMBLE) - FASTEST_TUMBLE;
    m_axisV.y = engine::randomValue() * (2.0f * FASTEST_TUMBLE) - FASTEST_TUMBLE;
    m_depth = NOT_SEEN_YET;
    isActive = true;
    ++m_life;
}

void CCubeParticle::initialize(Color32 color, const Vec3& pos, bool bCritical, float minV, float maxV) {
    const Burst& burst = bCritical ? CRITICAL_BURST : NORMAL_BURST;
    beginLife(color);
    m_pos = pos;
    m_speed = engine::randomOnUnitSphere();
    m_speed *= engine::randomRange(minV, maxV);
    m_lifeTime = engine::randomRange(burst.shortestLife, burst.longestLife);
    m_size = Vec2(burst.size);
    m_startAlpha = 1.0f;
    m_endAlpha = 0.0f;
    m_alphaFadeTime = SHARD_FADE_SECONDS;

    // A reused cube may still carry the type, acceleration and damping of a table record, so they
    // are reset here.
    m_type = e_EffectFlag::Normal;
    m_accel = Vec3();
    m_damping = 0.0f;
}

void CCubeParticle::initialize(const t_ParticleEffect& tPE, const Node& trans) {
    CParticle::initialize(tPE, trans);
    beginLife(PALE_CUBE);
    m_size = Vec2(tPE.m_startSize);
}

// Wraps the phase into the range from 0 up to CUBE_PHASES, in either direction and over several
// turns: CUBE_PHASES + 2 comes back as 2.
float CCubeParticle::tumble(float phase, float speed) {
    phase += speed * deltaTime();
    while (phase >= CUBE_PHASES) phase -= CUBE_PHASES;
    while (phase < 0.0f) phase += CUBE_PHASES;
    return phase;
}

bool CCubeParticle::update() {
    if (!calc()) return false;
    m_axis = {tumble(m_axis.x, m_axisV.x), tumble(m_axis.y, m_axisV.y)};
    m_depth = viewDepth(engine::Camera::main(), m_pos);
    return true;
}

void CCubeParticle::render(CBillboardBase& batch, const CubePictures& pictures) const {
    // Dropping the fraction picks the picture, so 3.7 shows number 3; the clamp keeps the index
    // inside the table.
    const auto picture = [](float phase) { return std::clamp(static_cast<int>(phase), 0, CUBE_PHASES - 1); };
    const Color32 faded{m_color.r, m_color.g, m_color.b, calcAlpha(m_color.a)};
    batch.addBillboard(e_BillboardOrigin::Center, m_pos, faded, pictures[picture(m_axis.x)][picture(m_axis.y)], 0,
                       m_size);
}

int CCubeParticle::CompareTo(const CCubeParticle& other) const {
    return compareDepth(m_depth, other.m_depth);
}

void CCubeParticles::created() {
    CBillboardBase::created();
    // Later only these pointers change places. The cubes stay put, so a pointer held by an effect
    // remains valid.
    for (size_t no = 0; no < m_cubes.size(); ++no) m_aActive[no] = &m_cubes[no];
    engine::onSceneLoaded(*this, [this] { onLevelWasLoaded(); });
}

int CCubeParticles::initialize(std::shared_ptr<engine::Material> material, std::span<const CSpriteDataOne> aData) {
    CBillboardBase::initialize(std::move(material), aData);
    for (int row = 0; row < CUBE_PHASES; ++row) {
        for (int column = 0; column < CUBE_PHASES; ++column) {
            // The pictures are looked up by name once, after the base class has taken the sprite
            // data, which spares a search for each cube drawn.
            m_uvs[row][column] = reference(cubePictureName(row, column));
        }
    }
    return 0;
}

void CCubeParticles::onLevelWasLoaded() {
    // Marking the cubes inactive lets effects that still hold them see that they are gone.
    for (CCubeParticle* cube : particles()) cube->isActive = false;
    m_num = 0;
}

// The cube counts as live at once but keeps its old state, so the caller must initialize it before
// the next update. Null means that the pool is full.
CCubeParticle* CCubeParticles::create() {
    return m_num < max ? m_aActive[m_num++] : nullptr;
}

void CCubeParticles::crash(std::span<const Color32> colors, const Vec3& pos, bool bCritical, float minV, float maxV) {
    if (colors.empty()) return;
    for (int left = (bCritical ? CRITICAL_BURST : NORMAL_BURST).cubes; left > 0; --left) {
        CCubeParticle* cube = create();
        // A full pool cuts the burst short, and the cubes already made live on.
        if (!cube) return;
        cube->initialize(colors[engine::randomRange(0, static_cast<int>(colors.size()))], pos, bCritical, minV, maxV);
    }
}

void CCubeParticles::update() {
    for (int slot = 0; slot < m_num;) {
        if (m_aActive[slot]->update()) {
            ++slot;
        } else {
            // The last live cube takes the dead one's slot: with five live and slot 1 dead, slots
            // 1 and 4 swap and four remain. The slot is not advanced, because its new cube has not
            // been updated yet.
            std::swap(m_aActive[slot], m_aActive[--m_num]);
        }
    }
    sortByDepth(m_aActive.begin(), m_aActive.begin() + m_num);
    // Without a mesh the cubes still move and age, so effects waiting for them can end.
    if (!m_mesh) return;
    for (const CCubeParticle* cube : particles()) cube->render(*this, m_uvs);
}

}  // namespace brisel
