/*
 * Checks how models load from packages, share one load, unload, take other materials and merge
 * onto a skeleton. A test adds its packages before boot(), then requests ids from models and lets
 * finishLoading() run the loads to their end. Loading and unloading happen as frames pass, so
 * where a step() stands between two calls decides the outcome.
 */
#include "engine/assets/model_data.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "resources/models/material_data.h"
#include "resources_fixture.h"

namespace brisel::test {
namespace {

/// A root with a triangle that follows the second of two bones.
engine::AssetFile figureAsset(const std::string& secondBone = "Head") {
    engine::ModelData model;
    // These bone numbers index the renderer's own list {1, 2}, not the nodes: entry 1 is node 2,
    // so all three vertices follow the second bone.
    model.meshes.push_back({.positions = {{0, 2, 0}, {1, 2, 0}, {0, 3, 0}}, .bones = {1, 1, 1}, .indices = {0, 1, 2}});
    model.materials.push_back({"Custom/Cubes"});
    model.nodes = {{.name = "body", .renderer = engine::RendererData{0, {0}, {1, 2}}},
                   {.name = "Hips", .parent = 0},
                   {.name = secondBone, .parent = 1, .position = {0, 2, 0}}};
    return {"model", engine::AssetKind::Model, engine::encodeModel(model)};
}

TEST_F(Resources, AModelAndItsPackageGoWithTheLastReference) {
    add(1, {figureAsset()});
    boot();
    std::shared_ptr<CMeshResource> model;
    // Three references share one load, in the background or not. Until it ends instantiate() gives
    // null, and the release made meanwhile leaves the count at 3.
    for (const bool inBackground : {true, false, false}) model = models->reference(1, inBackground);
    EXPECT_EQ(models->loadNum(), 1);
    EXPECT_EQ(model->instantiate(true), nullptr);
    model->release();
    finishLoading();
    ASSERT_EQ(model->refcnt(), 3);
    const std::shared_ptr<CAssetBundle> package = model->asset();

    // The count falls to zero, but release() itself unloads nothing. The reference taken before
    // step() keeps the model loaded.
    for (int i = 0; i < 3; ++i) model->release();
    models->reference(1, false);
    step();
    ASSERT_TRUE(model->isLoaded()) << "it was referenced again before the release pass";
    const Ref<Node> copy = model->instantiate(true);

    model->release();
    model->release();
    step();
    EXPECT_EQ(model->state(), State::NONE);
    EXPECT_EQ(package->state(), State::NONE);
    // A copy made earlier keeps its mesh after the model and its package have both gone back to
    // NONE.
    EXPECT_EQ(copy->component<engine::Renderer>()->mesh->indices.size(), 3u);

    // Unloading keeps the model's object, so the same pointer comes back and loads again.
    EXPECT_EQ(models->reference(1, false), model);
    finishLoading();
    EXPECT_NE(model->reference(FiveCC("body")), nullptr);
    EXPECT_NE(model->reference("Hips", true), nullptr);
}

TEST_F(Resources, AMissingModelIsRefusedFromThenOn) {
    add(1, {});
    add(2, {}, e_ResourceFlag::REMAIN);
    boot();
    const auto model = models->reference(1, false);
    models->reference(2, false);
    finishLoading();
    EXPECT_EQ(model->state(), State::NOEXIST);
    // A failed load leaves no reference behind, so the caller has none to release.
    EXPECT_EQ(model->refcnt(), 0);
    EXPECT_EQ(models->reference(1, false), nullptr);
    EXPECT_EQ(log.take("can't find mesh id:000_000_00001"), 1u);

    // Until the next scene, or for good when its package remains.
    changeScene();
    EXPECT_NE(models->reference(1, false), nullptr);
    EXPECT_EQ(models->reference(2, false), nullptr);
    EXPECT_EQ(log.take("can't find mesh id:000_000_00002"), 1u);
    finishLoading();
}

TEST_F(Resources, InTheBackgroundOnlyAPackageThatStartsWithItsModelHasOne) {
    const auto material = dataAsset("material", t_Material{.m_shader = "Custom/CubesFade"});
    struct Case {
        uint32_t id;
        std::vector<engine::AssetFile> assets;
        bool inBackground;
        State expected;
    };
    // In the background the model has to be the first asset, so case 2 ends as NOEXIST. Case 3
    // holds the same assets, but in the foreground their order does not matter.
    const std::vector<Case> cases = {
        {1, {figureAsset(), material}, true, State::LOADED},
        {2, {material, figureAsset()}, true, State::NOEXIST},
        {3, {material, figureAsset()}, false, State::LOADED},
    };
    for (const Case& c : cases) add(c.id, c.assets);
    boot();
    std::vector<std::shared_ptr<CMeshResource>> loaded;
    for (const Case& c : cases) loaded.push_back(models->reference(c.id, c.inBackground));
    finishLoading();
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(loaded[i]->state(), cases[i].expected) << cases[i].id;
}

TEST_F(Resources, AMaterialRecordReplacesAModelsMaterials) {
    add(1, {figureAsset(), dataAsset("material", t_Material{.m_shader = "Custom/CubesFade"})});
    // A record whose shader can't be found is passed over: the model keeps Custom/Cubes.
    add(2, {figureAsset(), dataAsset("material", t_Material{.m_shader = "Custom/Nothing"})});
    boot();
    const auto replaced = models->reference(1, false);
    const auto kept = models->reference(2, false);
    finishLoading();
    EXPECT_EQ(replaced->reference(0)->material()->shader()->name, "Custom/CubesFade");
    EXPECT_EQ(kept->reference(0)->material()->shader(), engine::Shader::find("Custom/Cubes"));
    EXPECT_EQ(log.take("can't find shader:Custom/Nothing in 000_000_00002"), 1u);
}

TEST_F(Resources, PartsAreMergedOntoASkeletonByBoneName) {
    add(1, {figureAsset()});
    add(2, {figureAsset("Tail")});
    boot();
    const auto figure = models->reference(1, false);
    const auto stranger = models->reference(2, false);
    finishLoading();
    Node& root = *figure->instantiate(true);
    root.setPosition({10, 0, 0});

    std::vector<std::shared_ptr<engine::Material>> materials;
    // The stranger comes first and gives vertices 0 to 2, the figure 3 to 5. The null part adds
    // nothing, which leaves two submeshes.
    const std::array<engine::SkinnedRenderer*, 3> parts{stranger->reference(0), nullptr, figure->reference(0)};
    ASSERT_EQ(CMeshMgr::generate(root, parts, &materials), &root);
    EXPECT_EQ(log.take("can't find infulence transform:Tail"), 1u);

    auto& merged = *root.component<engine::SkinnedRenderer>();
    EXPECT_EQ(merged.mesh->subMeshCount(), 2u);
    EXPECT_EQ(materials, merged.materials);
    EXPECT_NE(materials[1], figure->reference(0)->material());
    root.find("Head")->setLocalPosition({0, 5, 0});
    const auto posed = [&](size_t vertex) {
        const uint16_t bone = merged.mesh->bones[vertex];
        return engine::transformPoint(merged.bones[bone]->localToWorld() * merged.mesh->bindPoses[bone],
                                      merged.mesh->positions[vertex]);
    };
    // Vertex 0 was bound to Tail, which the skeleton lacks, so moving Head leaves it at height 2,
    // shifted by the root's 10. Vertex 3 lies exactly on Head in the bind pose and rises with it
    // from 2 to 5.
    EXPECT_EQ(posed(0), Vec3(10, 2, 0));
    EXPECT_EQ(posed(3), Vec3(10, 5, 0));
}

}  // namespace
}  // namespace brisel::test
