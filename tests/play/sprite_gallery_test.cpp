/*
 * Draws birds from one sprite sheet in four rows of flat sprites and as three billboards under a
 * tilted camera, then checks single pixels of one captured frame. The flat rows try out turning,
 * mirroring, free rotation and clipping. The pixel checks are tied to the positions queued, so a
 * sprite that moves must take its check with it.
 */
#include "core/maths/angle.h"
#include "core/maths/clip_rect.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "resources/sprites/billboard.h"
#include "resources/sprites/sprite.h"
#include "resources/sprites/sprite_data_mgr.h"
#include "resources/textures/texture_resource_mgr.h"
#include "support/pictures.h"
#include "support/play.h"
#include "ui/window_mgr.h"

namespace brisel::test {
namespace {

constexpr MulId GALLERY_SHEET{100, 40, 0};
constexpr WinColor UNTINTED{128, 128, 128, 255};

/// In layout pixels from the top left.
void queueGallery(CSprite& sprite) {
    sprite.request(*sprite.create(FiveCC("TFRM"), {710, 840}, e_Anchor::LeftTop), {20, 20, 0}, UNTINTED, 0, nullptr);
    const Parts bird = *sprite.create(FiveCC("guide"), {150, 150}, e_Anchor::Center);
    for (int i = 0; i < 4; ++i) {
        const float x = 120.0f + 170.0f * i;
        sprite.request(bird, {x, 130, 0}, UNTINTED, i, nullptr);
        // The index doubles as a set of flags: 1 mirrors sideways, 2 top to bottom, 3 both.
        sprite.request(bird, {x, 310, 0}, UNTINTED, i * CSprite::Flag_UVReverseH, nullptr);
        sprite.request(bird, {x, 490, 0}, {1, 1}, {}, i * Angle::Deg2Ang(25), UNTINTED, nullptr);
        // The band runs from 640 to 720, while an unturned bird centred on 680 reaches from 605 to
        // 755 and so loses 35 at either end.
        const ClipRect band = ClipRect::fromCorner({0, 640}, {750, 80});
        sprite.request(bird, {x, 680, 0}, {1, 1}, {}, i * Angle::Deg2Ang(25), UNTINTED, &band);
    }
    sprite.request(*sprite.create(FiveCC("TFOC2"), {}, e_Anchor::LeftTop), {60, 810, 0}, {690, 770, 0}, 50, UNTINTED, nullptr);
}

TEST_F(Play, SpriteGallery) {
    toTitle();
    CWindowMgr::Instance()->closeWindow(e_Layer::Window);
    Node::findInScene("BG")->destroyNow();
    const auto sheet = CTextureResourceMgr::Instance()->reference(GALLERY_SHEET);
    // The sheet's material and sprite data are read below, so it has to be loaded first.
    runUntil([&] { return sheet->isLoaded(); });

    CSprite& sprite = *CSprite::create(sheet, 0.0f);
    sprite.node().setPosition({-MIDDLE.x, MIDDLE.y, 0.0f});
    sprite.setInvert(true);
    queueGallery(sprite);

    engine::Camera& camera = *engine::Camera::main();
    camera.layers = e_Layer::Default;
    camera.node().setEuler({40, 30, 0});
    // A clone, so that the billboard shader does not reach the flat sprites' material.
    const auto material = sheet->get()->clone();
    material->setShader(engine::Shader::find("Custom/Billboard"));
    auto& boards = *CSpriteDataMgr::Instance()->create<CBillboardSprite>(material, sheet->spriteData(), GALLERY_SHEET);
    for (const e_BillboardOrigin origin : {e_BillboardOrigin::Center, e_BillboardOrigin::Top, e_BillboardOrigin::Bottom}) {
        auto board = boards.create(FiveCC("guide"), origin, UNTINTED, 0.0f, 0, {1.5f, 1.5f});
        // Placed in the camera's own space, so the tilt does not shift the boards in the picture.
        board.pos = camera.node().toWorld({2.0f * static_cast<int>(origin) - 2.0f, -3.8f, 10.0f});
        boards.request(board);
    }
    step();

    const engine::Image picture = screenshot("sprite_gallery");
    const auto isRed = [&](float x, float yFromTop) {
        const Color32 pixel = pixelAt(picture, {x, 2 * MIDDLE.y - yFromTop});
        return pixel.r > 200 && pixel.g < 100;
    };
    // The bird's red cap tells which way up it is.
    EXPECT_TRUE(isRed(140, 78)) << "upright";
    // The cap lies 20 right of and 52 above an upright bird's centre; half a turn about (460, 130)
    // takes it to (440, 182).
    EXPECT_TRUE(isRed(440, 182)) << "half a turn";
    EXPECT_TRUE(isRed(270, 258)) << "mirrored sideways";
    EXPECT_TRUE(isRed(480, 362)) << "mirrored top to bottom";
    EXPECT_FALSE(isRed(140, 628)) << "clipped";
    EXPECT_TRUE(isRed(167, 1046)) << "a billboard";
}

}  // namespace
}  // namespace brisel::test
