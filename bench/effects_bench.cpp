#include <benchmark/benchmark.h>

#include "engine/render/renderer.h"
#include "resources/textures/texture_resource.h"
#include "support/stages/effect_stage.h"
#include "target.h"

namespace brisel::test {
namespace {

/// Forty fountains keep 2,000 particles in the air, and bursts keep all 256 cubes flying.
void StepParticlesAndCubes(benchmark::State& state) {
    constexpr uint32_t FOUNTAIN = 1;
    EffectStage stage;
    t_ParticleEffect& record = stage.addParticles(FOUNTAIN, e_EffectFlag::Loop_Loop);
    record.m_span = 0.01f;
    record.m_lifeTime = 0.84f;
    record.m_maxSpeed = 5.0f;
    record.m_accel.y = -4.0f;
    record.m_maxAngleY = 30000;
    stage.billboards.aBillboard.front().m_rotate = 90.0f;
    stage.load();
    stage.cubes().node().addComponent<engine::Renderer>();
    stage.cubes().initialize(EffectStage::makeSheet());
    for (int i = 0; i < 40; ++i) stage.dispatcher.play(FOUNTAIN, stage.emitter);

    const Color32 shard{255, 128, 0, 255};
    const auto frame = [&] {
        stage.cubes().crash({&shard, 1}, {}, true, 3.0f, 5.0f);
        stage.step();
    };
    for (int warmUp = 0; warmUp < 120; ++warmUp) frame();
    measureWarm(state, frame, 1.4);
}
BENCHMARK(StepParticlesAndCubes)->Iterations(1);

}  // namespace
}  // namespace brisel::test
