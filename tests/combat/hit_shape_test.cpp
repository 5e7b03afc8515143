/*
 * Tries the shapes of blows against spheres close to their borders, and turns lists of hit parts
 * into bit masks. Both tests walk a table of cases and add to a failure's message which case it
 * was.
 */
#include <gtest/gtest.h>

#include "combat/hit/collide.h"
#include "combat/skill/hit_parts.h"
#include "core/maths/angle.h"
#include "support/log_capture.h"

namespace brisel {
namespace {

TEST(HitShape, TouchesSpheres) {
    const Vec3 origin(10.0f, 1.0f, 10.0f);
    const CSphere sphere(origin, 1.0f);
    // Radius 2, reaching 0.5 up and down. A sphere of radius 1 at height 1.3 is 0.8 above the lid,
    // where its cross-section has a radius of sqrt(1 - 0.64) = 0.6: it reaches the circle from 2.5
    // away, but not from 2.7.
    const CCircle circle(origin, 2.0f, 0.5f);
    // The first angle is the whole opening, 45 degrees to either side, and the second the
    // direction, with 0 along +z. At (1, 1.6) a sphere is 0.6 / sqrt(2) = 0.42 from the edge and
    // touches with radius 0.5; at (1, 1.8) it is 0.57 away.
    const CSector eastward(origin, 3.0f, 0.5f, Angle::halfPI, Angle::halfPI);
    // The last number is the radius of the hole: 1.4 + 0.5 stays within 2, while 1.6 + 0.5 reaches
    // out of it.
    const CClippedSector ring(origin, 4.0f, 0.5f, Angle::halfPI, 0, 2.0f);
    const CLine line(origin, {0.0f, 0.0f, 4.0f}, 0.5f);
    // A line without length takes the strict comparison: at distance 1 = 0.5 + 0.5 it misses,
    // where the side of a real line still counts as touched.
    const CLine dot(origin, Vec3(0.0f), 0.5f);
    const CSector needle(origin, 0.0f, 0.5f, Angle::halfPI, 0);

    const struct {
        const char* what;
        const CCollide& shape;
        Vec3 offset;
        float radius;
        bool touches;
    } cases[] = {
        {"sphere: just touching", sphere, {0, 1.5f, 0}, 0.5f, true},
        {"sphere: clear", sphere, {1.2f, 1.2f, 0}, 0.5f, false},
        {"circle: full radius inside the slab", circle, {3, 0.5f, 0}, 1, true},
        {"circle: only the cross-section from above", circle, {2.7f, 1.3f, 0}, 1, false},
        {"circle: the cross-section reaches", circle, {2.5f, -1.3f, 0}, 1, true},
        {"circle: resting on the lid", circle, {1, 1.5f, 0}, 1, true},
        {"circle: above", circle, {0, 1.6f, 0}, 1, false},
        {"sector: ahead", eastward, {3.4f, 0, 0}, 0.5f, true},
        {"sector: too far", eastward, {3.6f, 0, 0}, 0.5f, false},
        {"sector: behind", eastward, {-1, 0, 0}, 0.5f, false},
        {"sector: behind but over the apex", eastward, {-0.4f, 0, 0}, 0.5f, true},
        {"sector: overlapping the left edge", eastward, {1, 0, 1.6f}, 0.5f, true},
        {"sector: overlapping the right edge", eastward, {1, 0, -1.6f}, 0.5f, true},
        {"sector: beside an edge", eastward, {1, 0, 1.8f}, 0.5f, false},
        {"sector: above", eastward, {1, 1.1f, 0}, 0.5f, false},
        {"sector: without a radius", needle, {0, 0, 0.6f}, 0.5f, false},
        {"ring: in the hole", ring, {0, 0, 1.4f}, 0.5f, false},
        {"ring: reaching out of the hole", ring, {0, 0, 1.6f}, 0.5f, true},
        {"ring: at an outer corner", ring, {3.2f, 0, 2.8f}, 0.5f, true},
        {"ring: beside an edge", ring, {-2.4f, 0, 1.9f}, 0.5f, true},
        {"ring: behind", ring, {0, 0, -3}, 0.5f, false},
        {"line: touching its side", line, {1, 0, 2}, 0.5f, true},
        {"line: above it", line, {0, 1.1f, 2}, 0.5f, false},
        {"line: past its end", line, {0, 0, 4.9f}, 0.5f, true},
        {"line: behind its start", line, {0, 0, -1.1f}, 0.5f, false},
        {"dot: touching is not enough", dot, {1, 0, 0}, 0.5f, false},
        {"dot: overlapping", dot, {0.9f, 0, 0}, 0.5f, true},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shape.intersect(origin + c.offset, c.radius), c.touches) << c.what;
    EXPECT_EQ(line.center, origin + Vec3(0, 0, 2));
}

TEST(HitShape, PartListsBecomeMasks) {
    test::LogCapture log;
    // A number sets its bit, and a negative one fills up from the number before it, or from 0 if
    // it comes first: 0, -3, 7 gives bits 0 to 3 and 7. Fractions are dropped and bits wrap at 32,
    // so 33.9 sets bit 1. In 4, -2, -5 the backward range is skipped and 4 to 5 still counts.
    const struct {
        std::vector<float> params;
        uint32_t mask;
    } cases[] = {
        {{2}, 0b100},    {{0, -3, 7}, 0b10001111}, {{-2}, 0b111},
        {{33.9f}, 0b10}, {{-1e30f}, ~0u},          {{4, -2, -5}, 0b110000},
    };
    for (const auto& c : cases) EXPECT_EQ(hitPartsMask(c.params), c.mask) << c.params.front();
    // One problem in all: neither the wrapped 33.9 nor the huge negative number may log anything.
    EXPECT_EQ(log.problems(), std::vector<std::string>{"hit parts flag range is illegal[4-2]"});
}

}  // namespace
}  // namespace brisel
