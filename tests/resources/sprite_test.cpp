/*
 * Checks how a sprite sheet's parts are laid out, queued as quads and turned into a mesh. The
 * fixture makes a sheet of stretchable parts whose pieces have known pixel sizes; create lays a
 * part out as rectangles, request queues them with clipping, turning and colour, and buildMesh or
 * an engine step turns the queue into vertices that the tests read back. A quad takes four
 * vertices and six indices, which is how the tests count quads. Billboards and the allocations of
 * a large queue are checked at the end.
 */
#include "resources/sprites/sprite.h"

#include <gmock/gmock.h>

#include "core/maths/angle.h"
#include "core/maths/clip_rect.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "resources/sprites/billboard.h"
#include "support/counts/allocations.h"
#include "support/counts/steady_scenes.h"
#include "support/log_capture.h"

namespace brisel::test {
namespace {

using testing::ElementsAre;

class Sprites : public testing::Test {
protected:
    static constexpr Vec4 WHOLE{0, 0, 1, 1};
    static constexpr WinColor FULL{128, 128, 128, 255};

    Sprites() {
        // The edges in patch are fractions of 64, so the texture must be 64 pixels wide and high
        // for the pieces to get their stated sizes.
        material->setMainTexture(std::make_shared<engine::Texture>(engine::Image(64, 64)));
        // The part named NULL is the one that create falls back to for an unknown name.
        sprite.initialize(material, std::vector{patch("row", e_Patch::H3, 3, 1), patch("col", e_Patch::V3, 1, 3),
                                                patch("nine", e_Patch::HV9, 3, 3), patch("NULL", e_Patch::None, 1, 1)});
    }

    /// Pieces of 8, 16 and 4 pixels along each axis.
    static CSpriteDataOne patch(std::string_view name, e_Patch kind, int columns, int rows) {
        constexpr float EDGES[] = {0.0f, 8 / 64.0f, 24 / 64.0f, 28 / 64.0f};
        t_SpriteDataOne part{{}, FiveCC(name), FULL, kind};
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                // Rows count from the top while v grows upwards, so v is turned over: row 0 covers
                // 0.875 to 1. Pieces are stored row by row, which makes index 4 the middle of a
                // nine-piece part and 8 its bottom right.
                part.m_aUV.emplace_back(EDGES[column], 1 - EDGES[row + 1], EDGES[column + 1], 1 - EDGES[row]);
            }
        }
        return CSpriteDataOne(part);
    }
    // The result of create is dereferenced unchecked, so the name must be known or the sheet must
    // have its NULL part.
    Parts laidOut(std::string_view name, Vec2 size, e_Anchor anchor = e_Anchor::LeftTop) const {
        return *sprite.create(FiveCC(name), size, anchor);
    }
    static std::vector<Vec4> rectangles(const Parts& parts) {
        std::vector<Vec4> all;
        for (const Parts::Part& piece : parts.part()) all.push_back(piece.vert);
        return all;
    }
    // Builds without an engine step. The queue starts over afterwards, so the next request is
    // found at vertex 0 again.
    const engine::Mesh& built() {
        sprite.buildMesh();
        return *sprite.render()->mesh;
    }

    engine::Engine m_engine;
    LogCapture log;
    std::shared_ptr<engine::Material> material = engine::Material::create("Custom UI/Alpha");
    CSprite& sprite = Node::create("sprite").addComponent<CSprite>();
};

TEST_F(Sprites, CapsKeepTheirSizeAndTheMiddleTakesTheRest) {
    // The caps take 8 and 4 of the 100, which leaves 88 for the middle, from 8 to 96. A height of
    // 0 stands for the part's own height of 8.
    EXPECT_THAT(rectangles(laidOut("row", {100, 0})), ElementsAre(Vec4(0, 0, 8, 8), Vec4(8, 0, 96, 8), Vec4(96, 0, 100, 8)));
    EXPECT_THAT(rectangles(laidOut("col", {5, 50})), ElementsAre(Vec4(0, 0, 5, 8), Vec4(0, 8, 5, 46), Vec4(0, 46, 5, 50)));

    const Parts frame = laidOut("nine", {100, 40}, e_Anchor::Center);
    // Centred, the frame spans -50 to 50 and -20 to 20. Taking off caps of 8 and 4 leaves -42 to
    // 46 and -12 to 16 for the middle.
    EXPECT_EQ(frame.part()[4].vert, Vec4(-42, -12, 46, 16));
    EXPECT_EQ(frame.part()[8].vert, Vec4(46, 16, 50, 20));
    EXPECT_EQ(Vec2(frame.minwidth(), frame.minheight()), Vec2(12, 12));
}

TEST_F(Sprites, NoRoomForTheMiddleGivesItNoSize) {
    // The caps need 8 + 4 = 12, so 0, 11 and 12 all end at 12 with an empty middle.
    for (const float side : {0.0f, 11.0f, 12.0f}) {
        EXPECT_EQ(laidOut("row", {side, 0}).width(), 12.0f) << side;
        EXPECT_EQ(laidOut("col", {0, side}).height(), 12.0f) << side;
        EXPECT_EQ(laidOut("nine", {side, side}).part()[8].vert, Vec4(8, 8, 12, 12)) << side;
    }
}

TEST_F(Sprites, AnUnknownPartFallsBackToNull) {
    // Id 0 gives no parts and no message; the log below holds just the complaint about the unknown
    // name.
    EXPECT_FALSE(sprite.create(0, {}, e_Anchor::LeftTop));
    EXPECT_EQ(laidOut("what", {}).uv(), sprite.reference(0));
    EXPECT_THAT(log.problems(), ElementsAre("can't find part id:what"));
}

TEST_F(Sprites, FlagsTurnAndMirrorTheTextureAndClippingCutsIt) {
    // The texture at the top left and top right corners, with the left half and the top quarter cut away.
    const std::tuple<int, Vec2, Vec2> cases[] = {
        {0, {0.5f, 0.75f}, {1.0f, 0.75f}}, {1, {0.75f, 0.5f}, {0.75f, 0.0f}}, {2, {0.5f, 0.25f}, {0.0f, 0.25f}},
        {3, {0.25f, 0.5f}, {0.25f, 1.0f}}, {4, {0.5f, 0.75f}, {0.0f, 0.75f}}, {8, {0.5f, 0.25f}, {1.0f, 0.25f}}};
    // Of the quad from 0 to 8 this leaves x from 4 and y from 2. Unturned, the top left corner
    // then reads u = 4 / 8 = 0.5 and v = 1 - 2 / 8 = 0.75. Flags 1 to 3 count quarter turns, 4
    // mirrors u and 8 mirrors v.
    const ClipRect clip = ClipRect::fromCorner({4, 2}, {100, 100});
    for (const auto& [flag, topLeft, topRight] : cases) {
        EXPECT_EQ(sprite.request(Vec4(0, 0, 8, 8), 3.0f, WHOLE, FULL, flag, &clip), 0);
        const engine::Mesh& mesh = built();
        EXPECT_EQ(mesh.positions[0], Vec3(4, 2, 3));
        EXPECT_EQ(std::pair(mesh.uvs[0], mesh.uvs[1]), std::pair(topLeft, topRight)) << flag;
    }
    // This quad ends at x = 4, where the clip begins. Touching is not overlapping, so nothing is
    // queued.
    EXPECT_EQ(sprite.request(Vec4(0, 0, 4, 8), 0.0f, WHOLE, FULL, 0, &clip), -1);
}

TEST_F(Sprites, AFreeQuadIsClippedIntoAFan) {
    const CSprite::Vertex diamond[] = {{0, -3, {}}, {3, 0, {}}, {0, 3, {}}, {-3, 0, {}}};
    // At 3 the diamond fits and stays one quad. At 2 its four tips are cut, and the eight corners
    // left make a fan of 8 - 2 = 6 triangles, each stored as a quad. At 1 the clip lies inside the
    // diamond, and its four corners make two.
    for (const auto& [half, quads] : {std::pair{3.0f, 1}, {2.0f, 6}, {1.0f, 2}}) {
        const ClipRect clip = ClipRect::fromCorner(Vec2(-half), Vec2(2 * half));
        sprite.request(diamond, 0.0f, FULL, &clip);
        EXPECT_EQ(sprite.index(), 4 * quads) << half;
        for (const Vec3& position : built().positions) EXPECT_TRUE(clip.check(Vec2(position)));
    }
    EXPECT_EQ(sprite.request(std::span(diamond).first(3), 0.0f, FULL, nullptr), -2);
}

TEST_F(Sprites, ATurnedPieceIsTheSameWayUpAsAnUprightOne) {
    const Parts piece({0, 0, 10, 20}, WHOLE);
    sprite.request(piece, {100, 0, 0}, {1, 1}, {}, 0, FULL, nullptr);
    sprite.request(piece, {100, 0, 0}, {1, 1}, {}, Angle::halfPI, FULL, nullptr);
    const engine::Mesh& mesh = built();
    EXPECT_EQ(mesh.uvs[0], mesh.uvs[4]);
    // The far corner (10, 20) turns to (-20, 10) and is then moved by 100 to (80, 10). Sine and
    // cosine round, hence the loose comparison.
    EXPECT_TRUE(engine::nearlyEqual(mesh.positions[7], Vec3(80, 10, 0)));
}

TEST_F(Sprites, ALineKeepsItsCaps) {
    sprite.request(laidOut("row", {20, 6}), {0, 0, 0}, {0, 100, 0}, 0.0f, FULL, nullptr);
    const engine::Mesh& mesh = built();
    // The line's length of 100 replaces the laid-out width of 20, with caps of 8 and 4 at its
    // ends. The height of 6 becomes the thickness, 3 to either side.
    EXPECT_THAT((std::array{mesh.positions[0], mesh.positions[4], mesh.positions[8], mesh.positions[11]}),
                ElementsAre(Vec3(3, 0, 0), Vec3(3, 8, 0), Vec3(3, 96, 0), Vec3(-3, 100, 0)));
}

TEST_F(Sprites, TheQueueGrowsEarlyAndIsShownForOneFrame) {
    sprite.setInvert(true);
    const Parts piece({0, 10, 1, 11}, WHOLE);
    // A default colour queues no quad: of the 257 requests in this test, 256 reach the mesh.
    sprite.request(piece, {}, WinColor(), 0, nullptr);
    for (int i = 0; i < 255; ++i) sprite.request(piece, {}, FULL, 0, nullptr);
    EXPECT_EQ(sprite.maxindex(), 1024);
    // This is the 256th quad and fills the 1024 vertices exactly. The queue grows at that moment,
    // not at the request after it.
    sprite.request(piece, {}, FULL, 0, nullptr);
    EXPECT_EQ(sprite.maxindex(), 2048);

    m_engine.step();
    const engine::Mesh& mesh = *sprite.render()->mesh;
    EXPECT_EQ(mesh.indices.size(), 256u * 6);
    // Inverting changes the sign of y, so 10 becomes -10.
    EXPECT_EQ(mesh.positions[0].y, -10.0f);
    EXPECT_TRUE(sprite.render()->isEnabled());
    // Nothing was requested since the last step, so the renderer is switched off instead of
    // showing the old mesh again.
    m_engine.step();
    EXPECT_FALSE(sprite.render()->isEnabled());

    sprite.release();
    EXPECT_EQ(sprite.request(piece, {}, FULL, 0, nullptr), -1);
}

TEST_F(Sprites, BillboardsSpreadAlongTheCamerasAxes) {
    auto& camera = Node::create("camera").addComponent<engine::Camera>();
    camera.isMain = true;
    camera.node().setEuler({0, 90, 0});
    auto& batch = Node::create("batch").addComponent<CBillboardBase>();
    batch.addRenderer(e_LayerId::Effect);
    batch.initialize(material);
    batch.request({.eOrigin = e_BillboardOrigin::Bottom, .pos = {10, 0, 0}, .zoffset = -4.0f, .size = {2, 1}});
    m_engine.step();

    const engine::Mesh& mesh = *batch.render()->mesh;
    // The corner offsets travel in uv2s: half the width of 2 to either side, and from 0 up to the
    // height of 1, since the origin is the bottom.
    EXPECT_THAT(mesh.uv2s, ElementsAre(Vec2(-1, 0), Vec2(1, 0), Vec2(-1, 1), Vec2(1, 1)));
    // The camera looks along x, so an offset of -4 pulls the billboard from 10 to 6.
    EXPECT_NEAR(mesh.positions[3].x, 6.0f, 1e-3f);
    EXPECT_TRUE(engine::nearlyEqual(Vec3(material->vector("_X")), Vec3(0, 0, -1)));
    // A pull of 50 would end behind the camera, so it stops at the near plane. A place already
    // behind the camera is left as it is.
    EXPECT_NEAR(CBillboardBase::calcZoffset({10, 0, 0}, -50.0f).x, camera.nearPlane, 1e-3f);
    EXPECT_EQ(CBillboardBase::calcZoffset({-10, 0, 0}, 2.0f), Vec3(-10, 0, 0));
}

// The sanitizers bring their own allocator.
#ifndef __SANITIZE_ADDRESS__
TEST(SpriteQueue, AThousandQuadsAllocateNothingOnceTheQueueHasGrown) {
    constexpr int FRAMES = 10;
    // Created outside the counted lambda, so what the setup allocates does not count.
    ThousandQuads quads;
    EXPECT_EQ(allocationsOf([&] {
                  for (int frame = 0; frame < FRAMES; ++frame) quads.frame();
              }),
              0u);
}
#endif

}  // namespace
}  // namespace brisel::test
