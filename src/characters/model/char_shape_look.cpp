// Colours, outline, layer and visibility of a built model.

#include "characters/model/char_shape.h"
#include "core/util/brisel_utility.h"
#include "engine/physics/collider.h"

namespace brisel {
namespace {

constexpr engine::PropertyId ColorPropertyID = "_Color";
constexpr engine::PropertyId Color0PropertyID = "_Color0";
constexpr engine::PropertyId Color1PropertyID = "_Color1";
constexpr engine::PropertyId Color2PropertyID = "_Color2";
constexpr engine::PropertyId Color3PropertyID = "_Color3";
constexpr engine::PropertyId OutlinePropertyID = "_Outline";
constexpr engine::PropertyId OutlineColorPropertyID = "_OutlineColor";

// Skips a property that the material's shader doesn't declare, so parts with different shaders can
// go through the same calls.
void tint(engine::Material& material, engine::PropertyId property, uint32_t color) {
    if (material.hasProperty(property)) material.setColor(property, BriselUtility::U32toColor(color));
}

void tintAsPart(engine::Material& material, const t_ModelId& part) {
    tint(material, Color0PropertyID, part.m_color0);
    tint(material, Color1PropertyID, part.m_color1);
}

}  // namespace

// Puts the stored look onto a newly built model; without a root there is nothing to dress, and the
// stored values wait for the next build. The setters are called with their own members, which is
// how a layer, outline or ambient colour chosen before the build still takes effect.
void CCharShape::affectShape() {
    if (!m_root) return;
    paintMaterials();
    setAmbientColor(m_ambientColor);
    m_root->setLocalScale(Vec3(m_tCharShape.m_heightScale));
    setLayer(m_eLayerId);
    setOutline(m_colOutline, m_fOutlineWidth);
    // The renderer list has to be refilled before applyRendererSettings, which walks it and would
    // otherwise miss the new model's renderers.
    const auto renderers = node().componentsInTree<engine::Renderer>();
    m_aRenderer.assign(renderers.begin(), renderers.end());
    applyRendererSettings();
    if (m_animation && m_motionlist) buildAnimationTable();
}

void CCharShape::paintMaterials() {
    // Materials and parts are paired by index, and the shorter list ends the loop: with 5 parts
    // and 3 materials, only parts 0 to 2 are painted.
    for (size_t k = 0; k < std::min(m_lstMaterial.size(), m_tCharShape.m_aModel.size()); ++k) {
        tintAsPart(*m_lstMaterial[k], m_tCharShape.m_aModel[k]);
        tint(*m_lstMaterial[k], Color2PropertyID, m_tCharShape.m_color2);
        tint(*m_lstMaterial[k], Color3PropertyID, m_tCharShape.m_color3);
    }
    // m_goAccesory runs parallel to the shape's accessory list and needs an entry for each record;
    // a null entry is skipped. Accessories take only their own two colours, not the shape's
    // m_color2 and m_color3.
    for (size_t i = 0; i < m_tCharShape.m_aAccesory.size(); ++i) {
        const auto* renderer = m_goAccesory[i] ? m_goAccesory[i]->componentInTree<engine::Renderer>() : nullptr;
        if (!renderer) continue;
        for (const auto& material : renderer->materials) tintAsPart(*material, m_tCharShape.m_aAccesory[i].m_model);
    }
}

void CCharShape::applyRendererSettings() {
    for (engine::Renderer* renderer : m_aRenderer) {
        if (!renderer) continue;
        renderer->setEnabled(m_bRenderer);
        renderer->shadowCasting = m_scm;
    }
    // Weapons put away, or swapped for a tool, stay so: blinking and sleep switch every renderer.
    enableWeaponRenderers(m_bWeaponsShown);
    if (m_animation) m_animation->setEnabled(m_bAnimationEnable);
    // With no override stored, the materials keep the shaders they have.
    if (m_shader) setShader(m_shader);
}

void CCharShape::setLayer(int layer) {
    m_eLayerId = layer;
    node().setLayer(layer);
    for (Node* below : m_aTransform) {
        if (below) below->setLayer(layer);
    }
    // Accessories are switched with their whole subtree, whereas the model's own nodes are listed
    // one by one in m_aTransform.
    for (Node* accessory : m_goAccesory) {
        if (accessory) accessory->setLayerRecursively(layer);
    }
}

void CCharShape::setAmbientColor(Color color) {
    m_ambientColor = color;
    for (const auto& material : m_aMaterial) material->setColor(ColorPropertyID, color);
}

// Null only drops the stored override: later calls of applyRendererSettings then leave the shaders
// alone, and the materials keep the current one.
void CCharShape::setShader(const engine::Shader* shader) {
    m_shader = shader;
    if (!shader) return;
    for (const auto& material : m_aMaterial) material->setShader(shader);
}

void CCharShape::setOutline(Color32 color, float width) {
    m_colOutline = color;
    m_fOutlineWidth = width;
    for (const auto& material : m_aMaterial) {
        material->setColor(OutlineColorPropertyID, engine::toColor(color));
        material->setFloat(OutlinePropertyID, width);
    }
}

void CCharShape::setHide(bool hide) {
    m_bHide = hide;
    if (!m_root) return;
    m_root->setActive(!hide);
    // The current state is started again by name, and only once the root is active.
    if (!hide && m_animation && m_animState) m_animation->play(m_animState->name());
}

void CCharShape::setHideWeapon(bool hide) {
    m_bHideWeapon = hide;
    enableWeaponRenderers(!hide);
}

void CCharShape::enableWeaponRenderers(bool enable) {
    // A weapon taken out stays out of sight while the rest of the model blinks out.
    m_bWeaponsShown = enable;
    // The wish and the visible result are kept apart: enabling weapons while m_bRenderer is false
    // leaves them unseen but sets m_bWeaponsShown, so the next setRenderer(true) brings them out
    // through applyRendererSettings.
    for (engine::Renderer* weapon : {m_renderLeft.get(), m_renderRight.get()}) {
        if (weapon) weapon->setEnabled(enable && m_bRenderer);
    }
}

void CCharShape::setRenderer(bool isRenderer) {
    // The exchange stores the new value and yields the old one, so repeating a setting costs no
    // walk over the renderers.
    if (std::exchange(m_bRenderer, isRenderer) != isRenderer) applyRendererSettings();
}

void CCharShape::setAnimationEnabled(bool isAnimation) {
    if (std::exchange(m_bAnimationEnable, isAnimation) != isAnimation) applyRendererSettings();
}

void CCharShape::setShadowCastMode(engine::ShadowCasting mode) {
    if (std::exchange(m_scm, mode) != mode) applyRendererSettings();
}

// Nothing is stored here, so the call reaches just the colliders that exist at that moment.
void CCharShape::setCollision(bool collision) {
    for (engine::SphereCollider* sphere : m_aCollider) {
        if (sphere) sphere->setEnabled(collision);
    }
}

}  // namespace brisel
