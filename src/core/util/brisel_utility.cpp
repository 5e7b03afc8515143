/*
 * Implements the colour arithmetic, the node and component helpers, file loading and the
 * rebuilding of materials. Colours are scaled in integers with shifts instead of divisions. `read`
 * wraps `load` in a reader, and `buildMaterial` walks a record's buffer with such a reader, one
 * property after another, where a type byte decides how the value is read and which setter gets
 * it.
 */
#include "core/util/brisel_utility.h"

#include "core/maths/saturate.h"
#include "engine/animation/animator.h"
#include "engine/assets/package.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/water.h"
#include "resources/models/material_data.h"

namespace brisel {
namespace {

void setBuiltInTexture(engine::Material& material, const std::string& property, const std::string& name) {
    // The added slashes let one search find ".." as a whole folder name at the start, in the
    // middle or at the end: "../a" becomes "/../a/" and matches, while "a..b" does not.
    const bool leavesTheFolder = ("/" + name + "/").find("/../") != std::string::npos;
    auto texture = leavesTheFolder ? nullptr : engine::builtIn().find<engine::Texture>("material/Texture/" + name);
    // The property keeps what it had, and reading goes on with the next one.
    if (!texture) return log::info("can't find texture:{}", name);
    material.setTexture(property, std::move(texture));
}

// Each read moves the reader on, so name, type byte and value must be taken in just this order.
// The texture name has to be read even if no such texture exists, or the next property would start
// in the wrong place.
void readMaterialProperty(CReadVariable& reader, engine::Material& material) {
    std::string name;
    reader.getString(name, t_Material::MAX_NAME);
    switch (reader.getU8()) {
    case t_Material::PropertyType_Color: return material.setColor(name, BriselUtility::U32toColor(reader.getU32()));
    case t_Material::PropertyType_Vector: return material.setVector(name, reader.getVector4());
    case t_Material::PropertyType_Float: return material.setFloat(name, reader.getFloat());
    case t_Material::PropertyType_Texture: {
        std::string texture;
        reader.getString(texture, t_Material::MAX_NAME);
        return setBuiltInTexture(material, name, texture);
    }
    }
}

/// The game's own components, renderers and colliders; the engine's sounds, lights, cameras, animation and water run
/// on.
bool isSwitchable(const Component& component) {
    // The test works by exclusion: a new kind of component is switchable unless it is added here.
    // Classes derived from the listed ones are excluded with them.
    return !dynamic_cast<const engine::AudioSource*>(&component) &&
           !dynamic_cast<const engine::AudioListener*>(&component) &&
           !dynamic_cast<const engine::Camera*>(&component) && !dynamic_cast<const engine::Light*>(&component) &&
           !dynamic_cast<const engine::Animator*>(&component) && !dynamic_cast<const engine::Water*>(&component);
}

}  // namespace

uint32_t BriselUtility::ColorToU32(const Color& color) {
    // A channel of 0.5 gives 127.5 and is stored as 127. The result is widened to 32 unsigned bits
    // so that the shift by 24 cannot run into a sign bit.
    const auto byte = [](float channel) -> uint32_t { return saturate<uint8_t>(channel * 255.0f); };
    return byte(color.a) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

Color32 BriselUtility::Color32Mag(Color32 color, float mag) {
    // Scaling by 256 keeps full strength exact: `mag` 1 gives 255 * 256 >> 8 = 255, and 0.5 gives
    // 255 * 128 >> 8 = 127. Alpha is passed through unscaled.
    const int scale = saturate(engine::clamp01(mag) * 256.0f);
    return {uint8_t(color.r * scale >> 8), uint8_t(color.g * scale >> 8), uint8_t(color.b * scale >> 8), color.a};
}

Color32 BriselUtility::Color32Mul(Color32 a, Color32 b) {
    // The shift divides by 256, so 255 * 255 comes out as 254 and 255 * 128 as 127.
    return {uint8_t(a.r * b.r >> 8), uint8_t(a.g * b.g >> 8), uint8_t(a.b * b.b >> 8), uint8_t(a.a * b.a >> 8)};
}

std::vector<std::shared_ptr<engine::Material>> BriselUtility::getMaterials(const Node& go) {
    std::vector<std::shared_ptr<engine::Material>> materials;
    // A material used by several renderers is listed once for each use.
    for (const auto* renderer : go.componentsInTree<engine::Renderer>(engine::Search::All)) {
        materials.insert(materials.end(), renderer->materials.begin(), renderer->materials.end());
    }
    return materials;
}

void BriselUtility::setLayer(Node* go, e_LayerId eLayer, bool bRecursive) {
    if (go && bRecursive) go->setLayerRecursively(eLayer);
}

void BriselUtility::setComponetsState(const std::vector<Ref<Component>>& aComponent, bool enable) {
    for (Component* component : aComponent) {
        if (component && isSwitchable(*component)) component->setEnabled(enable);
    }
}

Vec3 BriselUtility::getColliderCenter(const engine::Collider* col) {
    // A null collider fails both casts and yields the zero vector without a log entry; another
    // kind of collider yields it too, but is logged.
    if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(col)) return sphere->center;
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(col)) return box->center;
    if (col) log::error("can't get center:mesh collider:{}", col->node().name());
    return {};
}

const std::string& BriselUtility::getSaveRootPath() {
    return engine::dataFolder();
}

std::optional<std::vector<uint8_t>> BriselUtility::load(const std::string& path) {
    auto bytes = engine::readFile(path);
    if (!bytes) log::error("can't find file:{}", path);
    return bytes;
}

CReadVariable BriselUtility::read(const std::string& path) {
    return CReadVariable(load(path).value_or(std::vector<uint8_t>()));
}

std::shared_ptr<engine::Material> BriselUtility::buildMaterial(const t_Material& tMaterial) {
    auto material = engine::Material::create(tMaterial.m_shader);
    CReadVariable reader(tMaterial.m_aBuffer);
    // The result of `readGuarded` is not used, so the material is returned with just the
    // properties that were set by then.
    readGuarded([&] {
        for (int i = 0; i < tMaterial.m_nProperty; ++i) readMaterialProperty(reader, *material);
        return true;
    });
    return material;
}

}  // namespace brisel
