/*
 * Builds a scene of bodies once and then does the same mix of work on it at each run: pointer
 * chasing, vector arithmetic, culling, sorting, hash lookups and small allocations. The
 * constructor draws all random numbers, so run only consumes prepared data, and it first puts the
 * moving state back so that it repeats the run before. Callers share one instance through
 * referenceWork. A change to the amount of work or its layout in memory shifts every ratio
 * measured against it, and the limits with them.
 */
#include "reference.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numeric>
#include <string>
#include <unordered_map>
#include <vector>

namespace brisel::test {
namespace {

constexpr int BODIES = 2000;
constexpr int LOOKUPS = 1000;
constexpr int BLOCKS = 200;
constexpr float STEP = 1.0f / 60.0f;
constexpr int STEPS = 2;

struct Body {
    glm::vec3 position;
    glm::vec3 velocity;
    glm::quat rotation;
    glm::quat spin;
    glm::mat4 matrix;
    float radius;
    std::string name;
};

/// The same numbers on every machine and in every run.
struct Sequence {
    // A linear congruential generator modulo 2^32; the overflow of the unsigned product is well
    // defined and part of the method.
    uint32_t state = 12345;
    uint32_t next() {
        state = state * 1664525u + 1013904223u;
        // The lowest bits of such a generator repeat after short periods, so eight are dropped and
        // 24 remain.
        return state >> 8;
    }
    // 16777216 is 2^24, so the result lies from 0 up to but not including 1, and a float holds
    // each 24-bit number exactly.
    float unit() { return static_cast<float>(next()) / 16777216.0f; }
    float range(float low, float high) { return low + (high - low) * unit(); }
};

}  // namespace

// owned and start run in parallel, index by index. shuffled and byName point at the bodies in
// owned, so none of those may be replaced or removed while the scene lives.
struct ReferenceWork::Scene {
    std::vector<std::unique_ptr<Body>> owned;
    /// In an order that has nothing to do with where they lie in memory.
    std::vector<Body*> shuffled;
    std::vector<Body> start;
    std::unordered_map<std::string, Body*> byName;
    std::vector<std::string> queries;
    std::vector<glm::vec4> planes;
    // The depth of a body in view, and its index in shuffled.
    std::vector<std::pair<float, int>> visible;
    std::vector<size_t> blockSizes;
};

ReferenceWork::ReferenceWork() : m_scene(std::make_unique<Scene>()) {
    Scene& scene = *m_scene;
    Sequence random;
    for (int i = 0; i < BODIES; ++i) {
        Body body;
        body.position = {random.range(-50.0f, 50.0f), random.range(0.0f, 10.0f), random.range(-50.0f, 50.0f)};
        body.velocity = {random.range(-3.0f, 3.0f), random.range(0.0f, 6.0f), random.range(-3.0f, 3.0f)};
        body.rotation = glm::angleAxis(random.range(0.0f, 6.0f), glm::normalize(glm::vec3(1.0f, random.unit(), 0.5f)));
        body.spin = glm::angleAxis(random.range(0.0f, 0.1f), glm::vec3(0.0f, 1.0f, 0.0f));
        body.matrix = glm::mat4(1.0f);
        body.radius = random.range(0.2f, 2.0f);
        // With 30 characters or more, the name outgrows the inline buffer of the common standard
        // libraries, so comparing names also reads the heap.
        body.name = fmt::format("body of the reference number {}", i);
        scene.start.push_back(body);
        // Each body is allocated by itself, unlike the copies in start, which lie side by side.
        scene.owned.push_back(std::make_unique<Body>(body));
        scene.byName.emplace(body.name, scene.owned.back().get());
    }
    for (const auto& body : scene.owned) scene.shuffled.push_back(body.get());
    // A Fisher-Yates shuffle from the end: element i changes places with one of 0 to i. It stops
    // at 1, so the unsigned index does not wrap.
    for (size_t i = scene.shuffled.size() - 1; i > 0; --i)
        std::swap(scene.shuffled[i], scene.shuffled[random.next() % (i + 1)]);
    for (int i = 0; i < LOOKUPS; ++i) {
        // The numbers go up to 2499 but the bodies only to 1999, so about one query in five finds
        // nothing.
        const uint32_t number = random.next() % (BODIES + BODIES / 4);
        scene.queries.push_back(fmt::format("body of the reference number {}", number));
    }
    const glm::mat4 viewProjection = glm::perspective(glm::radians(60.0f), 0.5625f, 0.3f, 1000.0f) *
                                     glm::lookAt(glm::vec3(0.0f, 20.0f, -60.0f), glm::vec3(0.0f), glm::vec3(0, 1, 0));
    // GLM stores matrices by column, so the transpose makes the rows available. The clip bounds -w
    // <= x <= w become the planes row 3 plus row 0 and row 3 minus row 0, and likewise for y and
    // z.
    const glm::mat4 rows = glm::transpose(viewProjection);
    for (int side = 0; side < 3; ++side) {
        scene.planes.push_back(rows[3] + rows[side]);
        scene.planes.push_back(rows[3] - rows[side]);
    }
    // With a normal of length one, the plane equation gives a true distance, which run compares
    // with a radius.
    for (glm::vec4& plane : scene.planes) plane /= glm::length(glm::vec3(plane));
    // Sizes from 16 to 255 bytes.
    for (int i = 0; i < BLOCKS; ++i) scene.blockSizes.push_back(16 + random.next() % 240);
    // At most one entry per body, so filling the list in run does not allocate.
    scene.visible.reserve(BODIES);
}

ReferenceWork::~ReferenceWork() = default;

void ReferenceWork::run() {
    Scene& scene = *m_scene;
    // The matrix needs no reset, as each step computes it anew before reading it; spin, radius and
    // name do not change.
    for (size_t i = 0; i < scene.owned.size(); ++i) {
        Body& body = *scene.owned[i];
        const Body& start = scene.start[i];
        body.position = start.position;
        body.velocity = start.velocity;
        body.rotation = start.rotation;
    }

    constexpr glm::vec3 GRAVITY{0.0f, -9.8f, 0.0f};
    constexpr glm::vec3 VIEW_AXIS{0.0f, -0.3f, 0.95f};
    for (int step = 0; step < STEPS; ++step) {
        scene.visible.clear();
        for (size_t order = 0; order < scene.shuffled.size(); ++order) {
            Body* body = scene.shuffled[order];
            body->velocity += GRAVITY * STEP;
            body->position += body->velocity * STEP;
            // A body below the ground is mirrored above it and rises at half its speed: a height
            // of -0.1 at a speed of -4 becomes 0.1 at 2.
            if (body->position.y < 0.0f) {
                body->position.y = -body->position.y;
                body->velocity.y = -body->velocity.y * 0.5f;
            }
            body->rotation = glm::normalize(body->spin * body->rotation);
            body->matrix = glm::translate(glm::mat4(1.0f), body->position) * glm::mat4_cast(body->rotation);
            const glm::vec4 centre = body->matrix * glm::vec4(0.0f, body->radius, 0.0f, 1.0f);
            const bool inside = std::ranges::all_of(scene.planes, [&](const glm::vec4& plane) {
                // Only a sphere wholly behind a plane is culled. With a radius of 2, a centre 1.5
                // behind the plane still gives -1.5 > -2 and stays in view.
                return glm::dot(glm::vec3(plane), glm::vec3(centre)) + plane.w > -body->radius;
            });
            if (inside) scene.visible.emplace_back(glm::dot(glm::vec3(centre), VIEW_AXIS), static_cast<int>(order));
        }
        std::ranges::stable_sort(scene.visible, {}, &std::pair<float, int>::first);
    }

    float found = 0.0f;
    for (const std::string& query : scene.queries) {
        const auto hit = scene.byName.find(query);
        if (hit != scene.byName.end()) found += hit->second->position.y;
    }

    // The blocks live together until the function returns, so the allocator must find room for all
    // 200 instead of handing out one block again and again.
    std::vector<std::unique_ptr<char[]>> blocks;
    blocks.reserve(scene.blockSizes.size());
    for (const size_t size : scene.blockSizes) {
        blocks.push_back(std::make_unique<char[]>(size));
        blocks.back()[size - 1] = static_cast<char>(size);
    }
    // Without these, the compiler could drop work whose results nobody reads.
    benchmark::DoNotOptimize(found);
    benchmark::DoNotOptimize(scene.visible.data());
    benchmark::DoNotOptimize(blocks.data());
    benchmark::ClobberMemory();
}

ReferenceWork& referenceWork() {
    // Built within the first call, so a caller that times a run should have called this before;
    // referenceMilliseconds does so with its untimed run.
    static ReferenceWork work;
    return work;
}

}  // namespace brisel::test
