/*
 * Checks the meshes that windows draw with: their depth order, how they wait for textures, and how
 * one render texture is divided among several users. Refs watch objects that should be destroyed,
 * since they turn null, while plain pointers are only used as long as the mesh exists.
 */
#include "ui/render/window_renderer.h"

#include "engine/render/camera.h"
#include "resources/textures/texture_resource.h"
#include "text_fixture.h"
#include "ui/render/window_mesh.h"
#include "ui/window_base.h"

namespace brisel::test {
namespace {

using WindowMeshes = TextTest;

TEST_F(WindowMeshes, LargerOffsetsThenLargerIdentifiersLieInFront) {
    CWindowRenderer renderer(Node::create("window"));
    const Ref<CWindowMesh> back = renderer.getWindowMesh(MulId(100, 0, 1), 0.0f);
    const CWindowMesh* middle = renderer.getWindowMesh(MulId(200, 0, 1), 0.0f);
    const CWindowMesh* front = renderer.getWindowMesh(MulId(1, 0, 0), 3.0f);
    renderer.sort();
    // Meshes lie one step of 1/32768 apart, and the smallest z is in front. The offset of 3
    // outranks the larger identifiers; at equal offsets 200 comes before 100.
    EXPECT_EQ(front->node().localPosition().z, -16.0f / 32768.0f);
    EXPECT_EQ(middle->node().localPosition().z, -15.0f / 32768.0f);
    EXPECT_EQ(back->node().localPosition().z, -14.0f / 32768.0f);

    EXPECT_TRUE(renderer.isLoaded()) << "textures that cannot be had keep nobody waiting";
    renderer.clear();
    EXPECT_FALSE(back);
}

TEST_F(WindowMeshes, StopsWaitingForATextureThatFails) {
    const auto texture = std::make_shared<CTextureResource>(1);
    texture->setState(CResourceBase::e_State::LOADING);
    const CWindowMesh* mesh = CWindowMesh::create(1, texture, nullptr, 0.0f);
    m_engine.step();
    EXPECT_TRUE(mesh->isWaitingForTexture());
    texture->setState(CResourceBase::e_State::NOEXIST);
    // The state is read directly, so no further frame is needed once loading has failed.
    EXPECT_FALSE(mesh->isWaitingForTexture());
}

TEST_F(WindowMeshes, SharesARenderTextureOutInEqualRegions) {
    auto& window = Node::create("window").addComponent<CWindowBase>();
    CWindowMesh& mesh = *CWindowMesh::create(1, 256, engine::PixelFormat::Rgba8, &window, 0.0f);
    // The low half is the index of the next free region, and 0 as a whole means that none is left.
    EXPECT_EQ(mesh.createRegionId(), 0xFFFF0000);
    // The first request fixes the region size. Regions of 128 by 100 fit twice across and twice
    // down in 256 by 256, which makes four.
    for (uint64_t id = 1; id <= 4; ++id) EXPECT_TRUE(mesh.allocRegion(nullptr, id, 128.0f, 100.0f));
    EXPECT_FALSE(mesh.allocRegion(nullptr, 5, 128.0f, 100.0f));
    EXPECT_EQ(mesh.createRegionId(), 0u);

    mesh.releaseRegion(4);
    EXPECT_EQ(mesh.createRegionId(), 0xFFFF0003);
    // A region is free again, but a different size is still refused, as is an identifier that
    // already owns a region.
    EXPECT_FALSE(mesh.allocRegion(nullptr, 5, 64.0f, 64.0f));
    EXPECT_FALSE(mesh.allocRegion(nullptr, 1, 128.0f, 100.0f));
    mesh.releaseRegion(0);
    EXPECT_THAT(takeLog(), testing::ElementsAre("render texture region size can't resize!:64,64",
                                                "already alloc region!:1", "can't releae render texture region:0"));

    auto& camera = Node::create("camera").addComponent<engine::Camera>();
    camera.target = mesh.renderTexture();
    // The freed fourth region is reused: its corner is at (128, 100), and the camera is confined
    // to the same pixels.
    EXPECT_EQ(mesh.allocRegion(&camera, 5, 128.0f, 100.0f)->uv(), Vec4(128.0f, 100.0f, 256.0f, 200.0f) / 256.0f);
    EXPECT_EQ(camera.pixelViewport(), (Rect{128.0f, 100.0f, 128.0f, 100.0f}));
}

}  // namespace
}  // namespace brisel::test
