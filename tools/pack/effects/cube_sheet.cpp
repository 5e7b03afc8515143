// The pictures of the tumbling cubes, which are drawn here rather than by hand.

#include "effects/cube/cube_particle_mgr.h"
#include "engine/render/texture.h"
#include "pack/frame/packer.h"
#include "resources/sprites/sprite_data.h"

namespace pack::effects {
namespace {

using brisel::CUBE_PHASES;
using engine::Vec2;
using engine::Vec3;

constexpr int CUBE_PIXELS = 32;
constexpr int SHEET_PIXELS = CUBE_PIXELS * CUBE_PHASES;
/// Half the width of a picture, for a cube that reaches from -1 to 1: room for its corners, and a margin.
constexpr float PICTURE_REACH = 1.85f;

/// The white cube as a viewer far down the z axis sees it at one point; clear beside it.
engine::Color32 shadeCube(const engine::Quat& turn, Vec2 point) {
    const Vec3 eye = inverse(turn) * Vec3(point, -4.0f);
    const Vec3 sight = inverse(turn) * engine::VEC3_FORWARD;
    const Vec3 entries = glm::min((-1.0f - eye) / sight, (1.0f - eye) / sight);
    const Vec3 exits = glm::max((-1.0f - eye) / sight, (1.0f - eye) / sight);
    const int face = entries.x > std::max(entries.y, entries.z) ? 0 : entries.y > entries.z ? 1 : 2;
    if (entries[face] > std::min({exits.x, exits.y, exits.z})) return {200, 200, 200, 0};

    Vec3 normal;
    normal[face] = sight[face] > 0.0f ? -1.0f : 1.0f;
    const float lit = dot(turn * normal, engine::normalized(Vec3(-0.4f, 0.75f, -0.55f)));
    const auto grey = static_cast<uint8_t>(engine::lerp(120.0f, 255.0f, lit * 0.6f + 0.5f));
    return {grey, grey, grey, 255};
}

void drawCube(engine::Image& image, int row, int column) {
    // A quarter turn brings a cube back to the same picture.
    const auto degrees = [](int phase) { return (static_cast<float>(phase) + 0.5f) * 90.0f / CUBE_PHASES; };
    const engine::Quat turn = engine::fromAngleAxis(degrees(row), engine::VEC3_RIGHT) *
                              engine::fromAngleAxis(degrees(column), engine::VEC3_UP);
    for (int y = 0; y < CUBE_PIXELS; ++y) {
        for (int x = 0; x < CUBE_PIXELS; ++x) {
            const Vec2 point = ((Vec2(x, y) + 0.5f) * (2.0f / CUBE_PIXELS) - 1.0f) * PICTURE_REACH;
            image.at(column * CUBE_PIXELS + x, row * CUBE_PIXELS + y) = shadeCube(turn, point);
        }
    }
}

const Kind CUBES("cubes", [](Packer& packer) {
    engine::Image image(SHEET_PIXELS, SHEET_PIXELS);
    brisel::t_SpriteData sheet;
    sheet.m_id = brisel::CCubeParticleMgr::TEXTURE;
    sheet.m_sShader = "Custom/Billboard";
    for (int row = 0; row < CUBE_PHASES; ++row) {
        for (int column = 0; column < CUBE_PHASES; ++column) {
            drawCube(image, row, column);
            brisel::t_SpriteDataOne& part = sheet.m_aData.emplace_back();
            part.m_id = brisel::cubePictureName(row, column);
            part.m_color = brisel::WinColor::white;
            part.m_aUV = {engine::Vec4(column, row, column + 1, row + 1) / static_cast<float>(CUBE_PHASES)};
        }
    }
    PackageBuilder& package = packer.package(sheet.m_id);
    package.addRecord("sprite", sheet);
    package.addTexture("texture", engine::encodePng(image));
});

}  // namespace
}  // namespace pack::effects
