/*
 * Places colliders on nodes and compares casts and overlap queries with contacts known from
 * geometry. The tests cover the points where a falling sphere meets a mesh, a mesh that follows
 * its node's scale, and the filtering and order of results. Queries either return an optional hit
 * or fill the shared hits vector.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/physics/queries.h"
#include "engine/render/mesh.h"

namespace engine::physics {
namespace {

using testing::ElementsAre;

class Collision : public testing::Test {
protected:
    template <class Shape>
    static Shape& add(const Vec3& position, int layer = 0) {
        Node& node = Node::create("shape");
        node.setPosition(position);
        node.setLayer(layer);
        return node.addComponent<Shape>();
    }

    /// A level square from x = 0 to 2, then a slope up to height 2 at x = 4; both from z = 0 to 2.
    static MeshCollider& addGround(const Vec3& position) {
        auto& ground = add<MeshCollider>(position);
        // The square's two triangles share the diagonal from (0, 0) to (2, 2), and the slope rises
        // at 45 degrees.
        ground.setMesh(std::make_shared<Mesh>(
            MeshData{.positions = {{0, 0, 0}, {0, 0, 2}, {2, 0, 2}, {2, 0, 0}, {4, 2, 2}, {4, 2, 0}},
                     .indices = {0, 1, 2, 0, 2, 3, 3, 2, 4, 3, 4, 5}}));
        return ground;
    }

    Engine engine;
    std::vector<Hit> hits;
};

TEST_F(Collision, DownwardCastsFindTheTruePointOfContact) {
    const Vec3 corner(200, 2, 100);
    addGround(corner);
    // The sphere touches the slope not below its centre but half a radius-length normal away: 0.5
    // * sqrt(0.5) = 0.354 further along x and as much higher than the slope is at x = 3.
    const float lean = 0.5f * std::sqrt(0.5f);
    const std::tuple<const char*, Vec3, std::optional<Vec3>> cases[] = {
        {"from afar", {1, 65536, 0.5f}, Vec3(1, 0, 0.5f)},
        {"on the diagonal", {1, 3, 1}, Vec3(1, 0, 1)},
        {"resting", {1, 0.5f, 0.5f}, Vec3(1, 0, 0.5f)},
        {"sunk in", {1, 0.2f, 0.5f}, Vec3(1, 0, 0.5f)},
        {"slope", {3, 9, 1}, Vec3(3 + lean, 1 + lean, 1)},
        {"rim", {-0.4f, 9, 1}, Vec3(0, 0, 1)},
        {"corner", {-0.3f, 9, -0.3f}, Vec3()},
        {"beside", {-0.6f, 9, 1}, std::nullopt},
        {"below", {1, -0.6f, 1}, std::nullopt},
    };
    for (const auto& [name, from, expected] : cases) {
        sphereCastAll(corner + from, 0.5f, VEC3_DOWN, UNLIMITED, ALL_LAYERS, hits);
        // On the diagonal the sphere meets two triangles, yet the collider is reported once. Off
        // the edge, 0.4 and the corner's 0.42 are within the radius of 0.5, while 0.6 is not.
        ASSERT_EQ(hits.size(), expected ? 1u : 0u) << name;
        EXPECT_LT(expected ? distance(hits[0].point, corner + *expected) : 0.0f, 1e-3f) << name;
    }
}

TEST_F(Collision, AMeshFollowsItsNodeDownToScaleZero) {
    Node& ground = addGround({}).node();
    // value() throws when the line hits nothing, so a lost collider fails the test too.
    const auto heightAt = [](float x) { return lineCast({x, 256, 1}, {x, -256, 1}, ALL_LAYERS).value().point.y; };
    EXPECT_NEAR(heightAt(3), 1.0f, 1e-4f);
    ground.setLocalScale({1, 0.5f, 1});
    EXPECT_NEAR(heightAt(3), 0.5f, 1e-4f);
    // Flattened to height 0, the mesh still has to be hit, now at 0 where the slope was.
    ground.setLocalScale({1, 0, 1});
    EXPECT_EQ(heightAt(3.5f), 0.0f);
    ground.setActive(false);
    EXPECT_FALSE(lineCast({1, 1, 1}, {1, -1, 1}, ALL_LAYERS));
}

TEST_F(Collision, CastsHonourLayersOrderAndTheirStart) {
    Collider* far = &add<SphereCollider>({6, 0, 0});
    Collider* box = &add<BoxCollider>({3, 0, 0});
    box->node().setLocalEuler({0, 45, 0});
    Collider* around = &add<SphereCollider>({});
    add<SphereCollider>({1.5f, 0, 0}, 5);

    const auto first = sphereCast({}, 0.25f, VEC3_RIGHT, 10, layerBit(0));
    ASSERT_TRUE(first);
    // The sphere around the start is skipped by the single cast, and the one at 1.5 is on another
    // layer.
    EXPECT_EQ(first->collider, box);
    // Turned by 45 degrees, the unit box points a corner at the start: 3 - 0.7071 - 0.25 = 2.0429.
    EXPECT_NEAR(first->distance, 3 - std::sqrt(0.5f) - 0.25f, 1e-4f);
    // The ray has no radius and would need 2.2929 to reach that corner.
    EXPECT_FALSE(rayCast({{}, VEC3_RIGHT}, 2.2f, layerBit(0)));

    sphereCastAll({}, 0.25f, VEC3_RIGHT, 10, layerBit(0), hits);
    ASSERT_EQ(hits.size(), 3u);
    // The full list does include the collider around the start, and it is sorted by distance, not
    // by creation.
    EXPECT_EQ(std::tuple(hits[0].collider, hits[1].collider, hits[2].collider), std::tuple(around, box, far));
    sphereCastAll({}, 0.25f, {}, 0, layerBit(0), hits);
    // A cast without direction or length finds what overlaps its start. One hit instead of four
    // shows that the vector is cleared first.
    EXPECT_EQ(hits.size(), 1u);

    // Overlaps come in order of creation: the box is nearer but was added later.
    EXPECT_THAT(overlapSphere({4.5f, 0, 0}, 1.01f, layerBit(0)), ElementsAre(far, box));
    // The point is inside the turned box's axis-aligned bounds but 0.35 away from its face, so
    // testing the bounds alone would wrongly report a hit.
    EXPECT_FALSE(checkSphere({3.6f, 0, 0.6f}, 0.3f, ALL_LAYERS));
}

}  // namespace
}  // namespace engine::physics
