/*
 * Times three engine workloads apart from the game: stepping many nodes, animating chains of bones
 * and casting a sphere at a large mesh. Each benchmark builds its scene once, outside the timed
 * lambda, and setTarget then calls that lambda many times over, so state such as the cast's place
 * carries on from call to call.
 */
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/queries.h"
#include "engine/render/mesh.h"
#include "target.h"

namespace engine {
namespace {

using brisel::test::setTarget;

struct Counter : Component {
    void tick() override { ++ticks; }
    int ticks = 0;
};

void StepOf5000Nodes(benchmark::State& state) {
    Engine engine;
    // A thousand roots with four children each make the 5000 nodes; only the roots carry a
    // component.
    for (int i = 0; i < 1000; ++i) {
        Node& root = Node::create("root");
        root.addComponent<Counter>();
        for (int child = 0; child < 4; ++child) Node::create("child", &root);
    }
    const auto step = [&] { engine.step(); };
    setTarget(state, step, 0.29);
}
BENCHMARK(StepOf5000Nodes)->Iterations(1);

void ThirtyAnimatedFigures(benchmark::State& state) {
    constexpr int BONES = 24;
    auto clip = std::make_shared<Clip>(Clip{"walk", 1.0f, WrapMode::Loop});
    for (int bone = 0; bone < BONES; ++bone) {
        Track& track = clip->tracks.emplace_back(Track{std::to_string(bone)});
        // The step of 0.125 is exact in binary, so the loop reaches 1.0 and gives each track nine
        // keys.
        for (float time = 0.0f; time <= 1.0f; time += 0.125f) {
            track.positions.push_back({time, Vec3(time)});
            track.rotations.push_back({time, fromEuler(Vec3(time * 90.0f))});
        }
    }

    Engine engine;
    std::vector<Node*> bones;
    for (int figure = 0; figure < 30; ++figure) {
        auto& animator = Node::create("figure").addComponent<Animator>();
        // Bones 0, 6, 12 and 18 hang from the figure and the others from the bone before, which
        // makes four chains of six. Their names are those of the clip's tracks.
        for (int bone = 0; bone < BONES; ++bone)
            bones.push_back(&Node::create(std::to_string(bone), bone % 6 ? bones.back() : &animator.node()));
        animator.addClip(clip);
        animator.play("walk");
    }
    const auto frame = [&] {
        engine.step();
        for (const Node* bone : bones) benchmark::DoNotOptimize(bone->position());
    };
    setTarget(state, frame, 0.84);
}
BENCHMARK(ThirtyAnimatedFigures)->Iterations(1);

void GroundCast(benchmark::State& state) {
    constexpr int CELLS = 32;
    const MeshData cell{.positions = {{0, 0, 0}, {0, 0, 2}, {2, 0, 2}, {2, 0, 0}}, .indices = {0, 1, 2, 0, 2, 3}};
    MeshData ground;
    // The spacing of 2 is the cell's edge length, so cells meet without gaps in the plan. Cell 33,
    // for example, lies at (2, 0, 2).
    for (int i = 0; i < CELLS * CELLS; ++i)
        ground.append(cell, composeMatrix(Vec3(i % CELLS, i % 3, i / CELLS) * 2.0f, {}, VEC3_ONE));

    Engine engine;
    Node::create("ground").addComponent<MeshCollider>().setMesh(std::make_shared<Mesh>(ground));
    std::vector<physics::Hit> hits;
    float place = 0.0f;
    const auto cast = [&] {
        place = repeat(place + 0.37f, 2.0f * CELLS);
        physics::sphereCastAll({place, 65536.0f, place}, 0.5f, VEC3_DOWN, physics::UNLIMITED, ALL_LAYERS, hits);
    };
    setTarget(state, cast, 0.029);
}
BENCHMARK(GroundCast)->Iterations(1);

}  // namespace
}  // namespace engine
