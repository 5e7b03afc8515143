/*
 * Turns the shape records of NPCs into model descriptions and sphere hit bounds, and decides which
 * map cells they may enter. A part's position in `m_aShapePart` ties the steps together: it picks
 * the bit in the broken-part mask, the model in the description and the entry in `m_aHitBound`.
 * Bounds need the loaded model's nodes, so `updateHitBound` holds the rebuild back until they
 * exist. Event mode changes the girth and lets the dead go on updating.
 */
#include "characters/monster/npc_base.h"

#include "characters/model/char_shape.h"
#include "characters/monster/npc_data.h"
#include "combat/hit/hit_bound.h"
#include "engine/physics/collider.h"
#include "map/map.h"

namespace brisel {
namespace {

constexpr MulId DEFAULT_MOTION_LIST{4, 0, 0};
/// Event scenes lead people through gaps that their real girth would not pass.
constexpr float EVENT_MODE_RADIUS = 0.25f;

bool hasBit(uint32_t bits, size_t index) {
    // The remainder is taken before the shift, since shifting 32 bits by 32 or more is undefined;
    // index 35 therefore tests bit 3.
    return (bits >> index % 32 & 1u) != 0;
}

}  // namespace

t_CharShape CNpcBase::createShape(const t_NpcShape& shape, uint32_t flgBrokenPart) {
    t_CharShape description;
    description.m_mHierarchy = shape.m_mHierarchy;
    description.m_mMotionList = shape.m_mMotionList != 0 ? shape.m_mMotionList : DEFAULT_MOTION_LIST;
    description.m_heightScale = shape.m_scale;
    description.m_color2 = shape.m_colors[2];
    description.m_color3 = shape.m_colors[3];
    description.m_aAccesory = shape.m_aAccesorys;

    for (size_t index = 0; index < shape.m_aShapePart.size(); ++index) {
        const t_NpcShapePart& part = shape.m_aShapePart[index];
        // A part without a destruct model keeps its intact look even when its bit is set. With
        // mask 5, parts 0 and 2 are broken, but only those that have such a model change.
        const bool showBroken = part.m_mDestruct != 0 && hasBit(flgBrokenPart, index);
        t_ModelId& model = description.m_aModel.emplace_back();
        model.m_mId = showBroken ? part.m_mDestruct : part.m_mAlive;
        model.m_fcMesh = showBroken ? part.m_fcDestruct : part.m_fcAlive;
        model.m_color0 = shape.m_colors[0];
        model.m_color1 = shape.m_colors[1];
        if (showBroken) log::info("{}:{}", model.m_mId, model.m_fcMesh);
    }
    return description;
}

void CNpcBase::updateHitBound() {
    if (!m_tNpcShape || !m_cShape) return;
    // The flag stays set while the model is loading, so a later call still does the rebuild.
    if (m_bUpdateShape && m_cShape->isLoaded() && m_cShape->root()) {
        m_bUpdateShape = false;
        m_aHitBound.clear();
        for (const t_NpcShapePart& part : m_tNpcShape->m_aShapePart) {
            // The size before the push is the index of the current part. Each part adds one bound,
            // even one without colliders, which keeps later indices in step.
            m_aHitBound.push_back(makeHitBound(part, hasBit(m_flgBrokenPart, m_aHitBound.size())));
        }
    }
    updateHitPos();
}

std::shared_ptr<CBaseHitBound> CNpcBase::makeHitBound(const t_NpcShapePart& part, bool broken) {
    // Without a bone list the part takes all sphere colliders under the root, and `broken` has no
    // effect.
    if (part.m_aBone.empty()) {
        return std::make_shared<CSpheresHitBound>(m_cShape->root()->componentsInTree<engine::SphereCollider>());
    }
    std::vector<engine::SphereCollider*> colliders;
    for (size_t index = 0; index < part.m_aBone.size(); ++index) {
        const Node* bone = m_cShape->getTransform(part.m_aBone[index]);
        if (!bone) {
            log::error("can't find bone:{}", part.m_aBone[index]);
            // The index still advances past a missing bone, so the bits of `m_flgColDisable` keep
            // matching the bones after it.
            continue;
        }
        for (engine::SphereCollider* collider : bone->components<engine::SphereCollider>()) {
            if (broken && hasBit(part.m_flgColDisable, index)) {
                collider->setEnabled(false);
            } else {
                colliders.push_back(collider);
            }
        }
    }
    return std::make_shared<CSpheresHitBound>(colliders);
}

bool CNpcBase::isEnter(Grid g, float) const {
    // A wandering monster tries goals ten cells off, whose circle may reach past the map's edge: a cell there is
    // refused like a wall, not reported as a faulty lookup.
    const t_Grid cell = CMap::Instance()->Item(g.x, g.y);
    // Both ends of the passage range are included.
    const bool isPassage =
        cell.m_type >= CellCodes::GRID_TYPE_CHANGE_AREA && cell.m_type <= CellCodes::GRID_TYPE_CHANGE_AREA_LAST;
    const bool isSolid = cell.m_type == CellCodes::GRID_TYPE_NONE || cell.m_type == CellCodes::GRID_TYPE_BUILDING ||
                         cell.m_type >= CellCodes::GRID_TYPE_CANNOT_ENTER;
    return !isPassage && !isSolid && !cell.isMapJoint() && !cell.isDrop();
}

float CNpcBase::radius() const {
    return m_isEventMode ? EVENT_MODE_RADIUS : m_radius;
}

void CNpcBase::lateUpdate() {
    // A dead character skips the base update, except in event mode, where it still gets one.
    if (m_isEventMode || !isDead()) CChar::lateUpdate();
}

}  // namespace brisel
