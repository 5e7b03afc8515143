// From a description to a built model.

#include "characters/model/char_shape.h"

#include "characters/model/animation_event.h"
#include "characters/model/char_anim_mgr.h"
#include "core/maths/angle.h"
#include "core/util/brisel_utility.h"
#include "engine/physics/collider.h"
#include "resources/models/mesh_mgr.h"

namespace brisel {
namespace {

/// Three fields of ten bits, each in 1024ths of a turn.
Quat unpackRotation(uint32_t packed) {
    // Each field is scaled from 1024 to 65536 steps a turn: 256 becomes 16384, which is 90
    // degrees. The first Euler angle sits in bits 20 to 29, the second in 10 to 19, the third in 0
    // to 9.
    const auto degrees = [packed](int shift) { return Angle::Ang2Deg(static_cast<int>(packed >> shift & 0x3FF) * 64); };
    return engine::fromEuler(degrees(20), degrees(10), degrees(0));
}

template <class T>
bool assignIfDifferent(T& applied, const T& wanted) {
    // The new value is stored in either case; the old one that exchange returns is what gets
    // compared.
    return std::exchange(applied, wanted) != wanted;
}

void destroyIfAny(Node* node) {
    if (node) node->destroyNow();
}

}  // namespace

void CCharShape::releaseResource(Resource& slot) {
    // The slot is already empty when release runs, while the temporary pointer keeps the resource
    // alive until the call returns.
    if (slot) std::exchange(slot, nullptr)->release();
}

void CCharShape::destroyed() {
    destroyIfAny(m_root);
    releaseResource(m_cHierarchy);
    for (Resource& slot : m_aMR) releaseResource(slot);
    for (Resource& slot : m_aMRAccesory) releaseResource(slot);
}

void CCharShape::lateTick() {
    // Building comes before animating, so a model whose resources have just arrived is posed in
    // the same frame. While they are missing, build returns at once and is tried again here every
    // frame.
    build();
    updateAnimation();
    const engine::Renderer* body = m_root ? m_root->component<engine::Renderer>() : nullptr;
    m_bVisible = body && body->isVisible();
}

bool CCharShape::setCharShape(const t_CharShape& tShape) {
    if (!CMeshMgr::Instance()) {
        log::error("cMeshMgr == null");
        return false;
    }
    if (!CCharAnimMgr::Instance()) {
        log::error("cCharAnimMgr == null");
        return false;
    }
    if (tShape.m_mHierarchy == 0) {
        log::error("Hierarchy is zero!!");
        return false;
    }
    // The table's states belong to the present model and list, so they are dropped before either
    // changes. This also notes the clip's time for the next model.
    forgetAnimationTable();

    if (assignIfDifferent(m_tCharShape.m_mHierarchy, tShape.m_mHierarchy)) {
        Resource old = std::exchange(m_cHierarchy, CMeshMgr::Instance()->reference(tShape.m_mHierarchy, true));
        releaseResource(old);
        m_bNeedLoad = true;
    }
    // This covers colours only. Changed meshes are reported through m_bNeedLoad, which
    // checkModelId sets.
    bool changed = takeParts(tShape);
    takeAccessories(tShape);
    changed |= takeLook(tShape);

    m_tCharShape.m_mMotionList = tShape.m_mMotionList;
    m_motionlist = CCharAnimMgr::Instance()->find(tShape.m_mMotionList);
    // The parts have been taken over by now. m_bNeedLoad stays set, so the next call that finds
    // its list starts the load, even with the same models.
    if (!m_motionlist) {
        log::error("can't find motion list:{}", tShape.m_mMotionList);
        return false;
    }
    if (!std::exchange(m_bNeedLoad, false)) {
        // During a load nothing is applied here, because build calls affectShape when it finishes.
        if (m_eState != e_State::LOADING) affectShape();
        return changed;
    }
    m_eState = e_State::LOADING;
    m_animCrossFadeSpd = 0.0f;
    // None makes updateAnimation see the current request as new, so it starts again on the new
    // model.
    m_eOldAnimationId = e_Animation::None;
    // Finishes at once if everything is loaded already; otherwise lateTick carries on.
    build();
    return true;
}

bool CCharShape::takeParts(const t_CharShape& source) {
    // Parts beyond PartMax are ignored, which keeps every index into m_aModel valid for m_aMR as
    // well.
    const size_t count = std::min(source.m_aModel.size(), PartMax);
    m_tCharShape.m_aModel.resize(count);
    if (count == 0) m_lstMaterial.clear();

    bool isRecolored = false;
    for (size_t i = 0; i < count; ++i) {
        t_ModelId& applied = m_tCharShape.m_aModel[i];
        const t_ModelId& wanted = source.m_aModel[i];
        // The colours must be compared before checkModelId, which overwrites the applied entry.
        isRecolored |= applied.m_color0 != wanted.m_color0 || applied.m_color1 != wanted.m_color1;
        checkModelId(applied, wanted, m_aMR[i]);
    }
    for (size_t i = count; i < PartMax; ++i) releaseResource(m_aMR[i]);
    if (count > 0) {
        m_aColor[0] = BriselUtility::U32toColor32(source.m_aModel.front().m_color0);
        m_aColor[1] = BriselUtility::U32toColor32(source.m_aModel.front().m_color1);
    }
    return isRecolored;
}

void CCharShape::takeAccessories(const t_CharShape& source) {
    const size_t count = std::min(source.m_aAccesory.size(), AccesoryMax);
    m_tCharShape.m_aAccesory.resize(count);
    for (size_t i = 0; i < count; ++i) {
        t_AccesoryId& applied = m_tCharShape.m_aAccesory[i];
        checkModelId(applied.m_model, source.m_aAccesory[i].m_model, m_aMRAccesory[i]);
        applied.m_boneinfo = source.m_aAccesory[i].m_boneinfo;
    }
    for (size_t i = count; i < AccesoryMax; ++i) {
        // An accessory is a node of its own, not merged into the body, so a dropped one can go
        // without a rebuild.
        destroyIfAny(m_goAccesory[i]);
        releaseResource(m_aMRAccesory[i]);
    }
}

bool CCharShape::takeLook(const t_CharShape& source) {
    bool changed = assignIfDifferent(m_tCharShape.m_color2, source.m_color2);
    // The call stands to the right of |= so that it runs even when changed is already true; a
    // short-circuiting || would skip the remaining assignments.
    changed |= assignIfDifferent(m_tCharShape.m_color3, source.m_color3);
    changed |= assignIfDifferent(m_tCharShape.m_weaponType, source.m_weaponType);
    changed |= assignIfDifferent(m_tCharShape.m_heightScale, source.m_heightScale);
    m_aColor[2] = BriselUtility::U32toColor32(source.m_color2);
    m_aColor[3] = BriselUtility::U32toColor32(source.m_color3);
    return changed;
}

void CCharShape::checkModelId(t_ModelId& applied, const t_ModelId& source, Resource& slot) {
    // Compared before the copy. Colours are taken over even for the same mesh, but only another
    // model or mesh swaps the reference and asks for a rebuild.
    const bool isSameMesh = applied.m_mId == source.m_mId && applied.m_fcMesh == source.m_fcMesh;
    applied = source;
    if (isSameMesh) return;
    releaseResource(slot);
    // Identifier 0 leaves the slot empty, which hasResources counts as arrived and mergeParts
    // passes over.
    if (source.m_mId != 0) slot = CMeshMgr::Instance()->reference(source.m_mId, true);
    m_bNeedLoad = true;
}

bool CCharShape::hasResources() const {
    const auto hasArrived = [](const Resource& slot) { return !slot || slot->isLoaded(); };
    return m_cHierarchy && m_cHierarchy->isLoaded() && std::ranges::all_of(m_aMR, hasArrived) &&
           std::ranges::all_of(m_aMRAccesory, hasArrived);
}

void CCharShape::build() {
    if (m_eState != e_State::LOADING || !hasResources()) return;
    // Left before anything can fail, so a skeleton that cannot be instantiated is not tried again
    // every frame. The old model is destroyed only from here on, when its replacement is ready.
    m_eState = e_State::NONE;
    destroyIfAny(m_root);
    for (Node* accessory : m_goAccesory) destroyIfAny(accessory);

    m_root = m_cHierarchy->instantiate(true);
    if (!m_root) return;
    m_animationEvent = m_root->component<CAnimationEvent>();
    if (!m_animationEvent) m_animationEvent = &m_root->addComponent<CAnimationEvent>();
    m_animationEvent->setShape(this);
    m_animation = m_root->component<engine::Animator>();

    // Still at the origin and in its rest pose, which the parts are bound to.
    mergeParts();
    CMeshMgr::link(node(), *m_root);
    // Must come before the accessories: attachAccessory finds its bones in this index, and the
    // accessories' own nodes, names and colliders stay out of it.
    indexNodes();
    // Starts afresh from the body's materials; attachAccessory then appends those of the
    // accessories.
    m_aMaterial = m_lstMaterial;
    for (size_t i = 0; i < AccesoryMax; ++i) attachAccessory(i);
    setHideWeapon(m_bHideWeapon);

    m_animCrossFadeSpd = 0.0f;
    affectShape();
    m_root->setActive(!m_bHide);
    updateAnimation();
    if (m_animation) m_animation->sample();
}

void CCharShape::mergeParts() {
    std::vector<engine::SkinnedRenderer*> parts;
    for (size_t i = 0; i < m_tCharShape.m_aModel.size(); ++i) {
        if (m_aMR[i]) parts.push_back(m_aMR[i]->reference(m_tCharShape.m_aModel[i].m_fcMesh));
    }
    m_lstMaterial.clear();
    CMeshMgr::generate(*m_root, parts, &m_lstMaterial);
}

void CCharShape::indexNodes() {
    m_aTransform.clear();
    m_dcTransform.clear();
    for (Node* below : m_root->subtree()) {
        m_aTransform.emplace_back(below);
        // Only nodes whose names qualify as a FiveCC can be found by code, and of two with the
        // same code the later one wins. m_aTransform holds them all.
        if (FiveCC::isFiveCC(below->name())) m_dcTransform[FiveCC::Id(below->name())] = below;
    }
    const auto spheres = m_root->componentsInTree<engine::SphereCollider>();
    m_aCollider.assign(spheres.begin(), spheres.end());
}

void CCharShape::attachAccessory(size_t index) {
    Node* accessory = m_aMRAccesory[index] ? m_aMRAccesory[index]->instantiate(true) : nullptr;
    m_goAccesory[index] = accessory;
    if (!accessory) return;

    const std::vector<uint32_t>& boneInfo = m_tCharShape.m_aAccesory[index].m_boneinfo;
    // The first entry is the bone's code and an optional second one a packed rotation. An empty
    // list counts as code 0.
    const uint32_t fcBone = boneInfo.empty() ? 0 : boneInfo.front();
    // For 0, getTransform would return this component's own node, and the rotation below would
    // turn the whole character. A null bone skips the rotation and hangs the accessory on that
    // node instead.
    Node* bone = fcBone != 0 ? getTransform(fcBone) : nullptr;
    if (bone && boneInfo.size() > 1) bone->setRotation(unpackRotation(boneInfo[1]));
    CMeshMgr::link(bone ? *bone : node(), *accessory);

    auto* renderer = accessory->componentInTree<engine::Renderer>();
    if (renderer && renderer->material()) m_aMaterial.push_back(renderer->material());
    if (fcBone == CCharAnimMgr::BONE_LeftWeapon) m_renderLeft = renderer;
    if (fcBone == CCharAnimMgr::BONE_RightWeapon) m_renderRight = renderer;
}

Node* CCharShape::getTransform(uint32_t fcBone) const {
    if (fcBone == 0) return &node();
    const auto found = m_dcTransform.find(fcBone);
    return found != m_dcTransform.end() ? found->second.get() : nullptr;
}

void CCharShape::resetScale() {
    for (Node* below : node().subtree(engine::Search::All)) {
        // The component's own node is left out, so a scale given through setScale survives.
        if (below != &node()) below->setLocalScale(engine::VEC3_ONE);
    }
}

float CCharShape::cameraOffset() const {
    // Adds the root's height: with the default offset of 1, a root at height 2 gives 3. Before the
    // first build only the offset counts.
    return m_cameraOffset + (m_root ? m_root->position().y : 0.0f);
}

}  // namespace brisel
