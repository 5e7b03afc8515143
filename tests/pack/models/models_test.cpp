/*
 * Writes small YAML models to a temporary folder, packs them and checks what decodes from the
 * result: volume and quad count, bones, colours, clips, component values and error messages. The
 * fixture's pack() leaves its packer in m_packer, so errors() can be read after the call. The clip
 * test goes one step further and instantiates the model to sample its animator.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/animation/animator.h"
#include "engine/assets/model.h"
#include "engine/assets/model_data.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "pack/frame/packer.h"
#include "support/temp_folder.h"

namespace brisel::test {
namespace {

using testing::HasSubstr;

class PackedModels : public testing::Test {
protected:
    /// Packs the text and answers its model 1.0.0.
    engine::ModelData pack(const std::string& yaml) {
        std::ofstream(m_content / "palette.yaml") << "red: 0xFF0000\nblue: 0x0000FF\n";
        std::ofstream(m_content / "models.yaml") << yaml;
        // Built anew on each call, since one test packs in a loop: errors() then speaks of the
        // latest text alone.
        m_packer.emplace(m_content.path(), m_cache.path());
        m_packer->run({"models"});
        const auto& assets = m_packer->package({1, 0, 0}).assets();
        // An empty package answers a default ModelData, because front() of an empty list would be
        // undefined.
        return assets.empty() ? engine::ModelData() : engine::decodeModel(assets.front().bytes);
    }

    /// The volume that the triangles enclose; positive when they all face outward.
    static float volumeOf(const engine::MeshData& mesh) {
        float volume = 0.0f;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](size_t k) { return mesh.positions[mesh.indices[i + k]]; };
            // The signed volume between the origin and one triangle. On a closed mesh the shares
            // outside the solid cancel out, while a triangle wound inward spoils the sum.
            volume += dot(corner(0), cross(corner(1), corner(2))) / 6.0f;
        }
        return volume;
    }

    TempFolder m_content;
    TempFolder m_cache;
    std::optional<pack::Packer> m_packer;
};

TEST_F(PackedModels, BoxesBecomeOneClosedSurface) {
    // With unit 1 the volume counts cells. Paint adds none, so that case stays at 2, but its
    // colour border splits the four long sides: 4 * 2 + 2 ends = 10 quads. The hole leaves 9 - 1 =
    // 8 cells, with 4 outer sides, 4 inner ones and 4 rectangles on both flat faces: 16.
    const struct {
        const char* drawing;
        float volume;
        size_t quads;
    } cases[] = {
        {"boxes: [0..1 0..2 0..2 red, 1..3 0..2 0..2 red]", 12.0f, 6},
        {"boxes: [0..2 0 0 red, 1..9 0 0 blue paint]", 2.0f, 10},
        {"boxes: [0..3 0..3 0 red, 1 1 0 none]", 8.0f, 16},
        {"boxes: [1..1.5 0 0 red mirror]", 1.0f, 12},
        {"boxes: [\"0 0 0 red repeat:3:0,2,0\"]", 3.0f, 18},
        {"voxels: {key: {r: red}, depth: 2, layers: [\"r.\\nrr\"]}", 6.0f, 10},
    };
    for (const auto& one : cases) {
        const engine::ModelData model = pack(std::string("models: {1.0.0: {unit: 1, ") + one.drawing + "}}");
        ASSERT_THAT(m_packer->errors(), testing::IsEmpty()) << one.drawing;
        EXPECT_NEAR(volumeOf(model.meshes.at(0)), one.volume, 1e-4f) << one.drawing;
        EXPECT_EQ(model.meshes.at(0).indices.size(), one.quads * 6) << one.drawing;
    }
}

TEST_F(PackedModels, PartsFollowTheirOwnBonesInTheirOwnColours) {
    const engine::ModelData model = pack(R"(
shapes:
  rig: {unit: 1, bones: {Hips: [0, 2, 0], LArm+RArm: [-3, 5, 0, Hips]}}
  body: {colors: {sleeve: red}, Hips: [-1..1 0..2 0 tint1*0.5], LArm+RArm: [-4 4 0 sleeve]}
models:
  1.0.0: {skeleton: rig, parts: {body: {use: body, colors: {sleeve: blue}}}}
)");
    const engine::NodeData& part = model.nodes.back();
    const engine::MeshData& mesh = model.meshes.at(part.renderer->mesh);
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const float x = mesh.positions[i].x;
        // A vertex's bone indexes the renderer's own list, which holds node indices. The box on
        // Hips ends at x = 1 and the arms begin at 3, so 2 parts them.
        EXPECT_EQ(model.nodes[part.renderer->bones[mesh.bones[i]]].name, x < -2 ? "LArm" : x > 2 ? "RArm" : "Hips");
        // The blue that the part names for sleeve wins over the shape's red.
        EXPECT_EQ(mesh.colors[i],
                  (std::abs(x) > 2 ? engine::Color32{0, 0, 255, 255} : engine::Color32{128, 128, 128, 1}));
    }
    // Bones are written in model space and stored relative to their parent: [-3, 5, 0] less [0, 2,
    // 0] is (-3, 3, 0), mirrored for RArm.
    EXPECT_EQ(model.nodes.at(3).position, engine::Vec3(3.0f, 3.0f, 0.0f));
}

TEST_F(PackedModels, ClipsMoveNodesFromTheirRestPose) {
    const engine::Engine engine;
    const engine::Model model(pack(R"(
models:
  1.0.0:
    unit: 0.5
    children:
      doorL+doorR: {at: [-2, 0, 0], sphere: [-2, 0, 0, 1]}
    clips:
      swing: {wrap: loop, length: 2, keys: {0: {doorL.at: [-2, 0, 0]}, 1: {flip: 0}}}
      spin: {ease: linear, speed: 2, keys: {0: {}, 2: {doorL+doorR: [0, 360, 0]}}}
)"));
    engine::Node& root = model.root().instantiate();
    const engine::Node& right = *root.find("doorR");
    // At unit 0.5 the mirrored door stands at 1 and its sphere's centre lies another 1 further
    // out.
    EXPECT_EQ(right.component<engine::SphereCollider>()->worldCenter().x, 2.0f);

    auto& animator = *root.component<engine::Animator>();
    // Key 1 is key 0 with the sides exchanged, so doorR moves from its rest at 1 to 1 + 2 * 0.5 =
    // 2, then loops back.
    for (const auto& [time, x] : {std::pair{0.0f, 1.0f}, {0.5f, 1.5f}, {1.0f, 2.0f}, {1.99f, 1.0f}}) {
        animator.sampleClip("swing", time);
        EXPECT_NEAR(right.position().x, x, 0.01f) << time;
    }
    // At speed 2, 0.25 s reaches 0.5 of 2, a quarter of the turn. The mirrored door turns the
    // other way, hence -1.
    animator.sampleClip("spin", 0.25f);
    EXPECT_NEAR(right.forward().x, -1.0f, 0.01f);
}

TEST_F(PackedModels, ComponentValuesNameColoursFromThePalette) {
    const engine::ModelData model = pack(R"(
models:
  1.0.0:
    components: {Glow: {m_colOn: red, m_colOff: [0, 0, 1, 1], m_outlineColor: blue, m_weight: 2}}
)");
    ASSERT_FALSE(model.nodes.empty());
    ASSERT_EQ(model.nodes[0].components.size(), 1u);
    std::map<std::string, std::vector<double>> numbers;
    for (const engine::NamedValue& value : model.nodes[0].components[0].values) numbers[value.name] = value.numbers;
    EXPECT_EQ(numbers["m_colOn"], (std::vector<double>{1, 0, 0, 1}));
    EXPECT_EQ(numbers["m_colOff"], (std::vector<double>{0, 0, 1, 1}));
    EXPECT_EQ(numbers["m_outlineColor"], (std::vector<double>{0, 0, 1, 1}));
    EXPECT_EQ(numbers["m_weight"], (std::vector<double>{2}));
}

TEST_F(PackedModels, AMistakeIsReportedWhereItStandsAndCostsOnlyItsTemplate) {
    const engine::ModelData model = pack(R"(shapes: {loop: {use: loop}}
models:
  1.0.0:
    children:
      a: {boxes: [0 0 0 green]}
      b: {use: loop}
      c: {clips: {open: {keys: {0: {lid: [0, 0, 0]}}}}}
      d: {boxes: [0 0 0 red]}
)");
    EXPECT_THAT(m_packer->errors(), testing::ElementsAre(HasSubstr("models.yaml:5"), HasSubstr("uses itself"),
                                                         HasSubstr("models.yaml:7: lid")));
    // The root and d: a, b and c are each left out whole.
    ASSERT_EQ(model.nodes.size(), 2u);
    EXPECT_EQ(model.nodes[1].name, "d");
}

}  // namespace
}  // namespace brisel::test
