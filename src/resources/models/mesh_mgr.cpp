/*
 * Turns a model id into a shared, reference-counted resource, fills it from the package of the
 * same id, and offers static helpers that place nodes and merge skinned parts. A request finds or
 * adds the resource, counts the caller and starts a coroutine, which polls the package, picks the
 * model, applies the package's material and moves the state from LOADING to LOADED or NOEXIST.
 * Callers share that state, so a request that arrives during a load adds a count without starting
 * another. Built-in models take a shorter path that finishes within the call and counts nobody.
 */
#include "resources/models/mesh_mgr.h"

#include <algorithm>

#include "core/util/brisel_utility.h"
#include "engine/assets/model.h"
#include "engine/assets/package.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "resources/models/material_data.h"
#include "resources/packages/asset_bundle_mgr.h"

namespace brisel {
namespace {

using ModelState = CResourceBase::e_State;

/// The material that a package's record describes, or null when it has none.
std::shared_ptr<engine::Material> buildMaterialRecord(const CAssetBundle& package) {
    const auto file = package.script(t_Material::ASSET_NAME);
    t_Material record;
    // A package without the record, or with one that cannot be read, is no error: the null result
    // leaves the model's own materials in place.
    if (!file || !record.read(file->m_buffer)) return nullptr;
    auto material = BriselUtility::buildMaterial(record);
    // A model drawn with no shader would be invisible; its own materials are the better choice.
    if (!material->shader()) {
        log::error("can't find shader:{} in {}", record.m_shader, package.id());
        return nullptr;
    }
    return material;
}

/// The skeleton's bone of the same name, or its first.
Node* matchingBone(const std::vector<Ref<Node>>& skeleton, const Node* bone, Node& fallback) {
    const std::string name = bone ? bone->name() : "";
    for (Node* candidate : skeleton) {
        if (candidate && candidate->name() == name) return candidate;
    }
    log::error("can't find infulence transform:{}", name);
    // A bone without a match still needs an entry, since skinning addresses bones by their
    // position in the list; leaving one out would shift all that follow.
    return !skeleton.empty() && skeleton.front() ? skeleton.front().get() : &fallback;
}

}  // namespace

std::shared_ptr<CMeshResource> CMeshMgr::reference(uint32_t id, bool bAsync) {
    return referenceAs(id, bAsync ? Load::Background : Load::Now);
}

std::shared_ptr<CMeshResource> CMeshMgr::referenceModel(uint32_t id) {
    return referenceAs(id, Load::Bare);
}

std::shared_ptr<CMeshResource> CMeshMgr::referenceAs(uint32_t id, Load load) {
    if (isChangingScene()) {
        log::error("chaging scene now....");
        return nullptr;
    }
    auto resource = findOrAddResource(id);
    // Tested before the count goes up, so a caller who gets null has no reference to give back.
    if (resource->state() == ModelState::NOEXIST) {
        log::error("can't find mesh id:{}", resource->id());
        return nullptr;
    }
    resource->setRefcnt(resource->refcnt() + 1);
    // The first request decides how the model is loaded. If `referenceModel` comes while a
    // `reference` of the same id is LOADING, its Bare mode has no effect and the package's
    // material is still applied.
    if (resource->state() == ModelState::NONE) {
        resource->setState(ModelState::LOADING);
        startLoading(loadingCR(resource, load));
    }
    return resource;
}

Routine CMeshMgr::loadingCR(std::shared_ptr<CMeshResource> resource, Load load) {
    if (load == Load::Background && CAssetBundleMgr::Instance()) {
        CAssetBundle* requested = nullptr;
        // The first poll has the package requested. An answer of 0 or 1 gives up one frame, so
        // even a package that is already loaded completes later; a negative answer has set NOEXIST
        // and goes straight on.
        if (CAssetBundleMgr::Instance()->checkToLoadAssetbundle(requested, *resource) >= 0) co_await nextFrame();
    }
    CAssetBundle* package = nullptr;
    // Ends when the package is loaded or has failed, or when there is no manager. NOEXIST is
    // tested before polling, so a failure of the first poll is not asked for again.
    co_await until([&] {
        auto* packages = CAssetBundleMgr::Instance();
        return !packages || resource->state() == ModelState::NOEXIST ||
               packages->checkToLoadAssetbundle(package, *resource) != CAssetBundleMgr::POLL_WAIT;
    });

    std::vector<engine::Package::Named<engine::Model>> models;
    std::shared_ptr<engine::Material> material;
    // `package` may be null or failed here; `models` then stays empty and the load ends as
    // NOEXIST.
    if (package && package->isLoaded()) {
        resource->setFlag(package->flag());
        if (load != Load::Bare) material = buildMaterialRecord(*package);
        models = package->get()->all<engine::Model>();
    }
    // A background load keeps every asset in its place, and takes for the model whatever stands first.
    if (load == Load::Background && !models.empty() && !package->get()->startsWith<engine::Model>()) models.clear();
    if (models.empty()) {
        resource->setState(ModelState::NOEXIST);
        resource->setRefcnt(resource->refcnt() - 1);
        co_return;
    }
    resource->set(models.front().asset);
    if (load != Load::Bare) {
        if (material) {
            // The material goes on the template's renderers, before the state lets callers copy
            // it.
            for (auto* renderer : resource->root()->componentsInTree<engine::Renderer>()) renderer->setMaterial(material);
        }
        // The resource shares ownership of its package and counts as one user of it. A Bare load
        // does neither.
        resource->setAsset(std::static_pointer_cast<CAssetBundle>(package->shared_from_this()));
        package->setRefcnt(package->refcnt() + 1);
    }
    // Comes last because callers poll the state: whoever sees LOADED also finds the model and its
    // material.
    resource->setState(ModelState::LOADED);
}

std::shared_ptr<CMeshResource> CMeshMgr::loadFromResources(uint32_t id) {
    // A known resource is returned whatever its state, even while it is LOADING or after it became
    // NOEXIST.
    if (auto known = findResource(id)) return known;
    auto model = engine::builtIn().find<engine::Model>("mesh/" + MulId::ToString(id));
    if (!model) {
        log::error("can't find resource:{}", MulId(id));
        return nullptr;
    }
    // The template itself stays inactive; `CMeshResource::instantiate` can switch on the copy.
    model->root().setActive(false);
    auto resource = findOrAddResource(id);
    resource->set(std::move(model));
    resource->setState(ModelState::LOADED);
    return resource;
}

void CMeshMgr::entry(std::shared_ptr<CMeshResource> mr) {
    // The first resource under an id wins; a duplicate is logged and not added.
    if (findResource(mr->id())) return log::error("already exist mesh resource:{}", mr->ToString());
    addResource(std::move(mr));
}

void CMeshMgr::link(Node& parent, Node& child) {
    // The values set below are relative to the parent, so the child also takes on the parent's
    // scale.
    child.setParent(&parent, engine::Keep::LocalPlacement);
    child.setLocalRotation(Quat());
    child.setLocalPosition(Vec3());
    child.setLocalScale(engine::VEC3_ONE);
}

void CMeshMgr::copy(Node& dst, const Node& src) {
    dst.setPosition(src.position());
    dst.setRotation(src.rotation());
}

Node* CMeshMgr::generate(Node& root, std::span<engine::SkinnedRenderer* const> aSMR,
                         std::vector<std::shared_ptr<engine::Material>>* materials) {
    auto* target = root.component<engine::SkinnedRenderer>();
    if (!target) return nullptr;

    auto merged = std::make_shared<engine::Mesh>();
    std::vector<Ref<Node>> bones;
    std::vector<std::shared_ptr<engine::Material>> partMaterials;
    for (const engine::SkinnedRenderer* part : aSMR) {
        if (!part || !part->mesh) continue;
        // Bones are listed part by part, repeats included: parts with 20 and 30 bones give 50
        // entries, and the second part's first bone is entry 20. A skipped part adds nothing to
        // the bones, sub-meshes or materials, which keeps the three in step.
        for (const Node* bone : part->bones) bones.emplace_back(matchingBone(target->bones, bone, root));
        merged->appendAsSubMesh(*part->mesh);
        // A part without a material gets an empty one, so that material n still belongs to
        // sub-mesh n.
        partMaterials.push_back(part->material() ? part->material()->clone() : std::make_shared<engine::Material>());
    }
    // The parts are modelled in the root's space, wherever the root stands now.
    merged->bindPoses.clear();
    // Leads from the root's space through the world into the bone's space. With the root at x =
    // 100 and an unrotated, unscaled bone at 101, a vertex at 1.5 is at 101.5 in the world and at
    // 0.5 for the bone. The bones must stand in the pose the parts were modelled in when this
    // runs.
    for (const Node* bone : bones) merged->bindPoses.push_back(bone->worldToLocal() * root.localToWorld());
    merged->changed();

    target->mesh = std::move(merged);
    // The old list served the name lookup in the loop above, so it can be replaced only now.
    target->bones = std::move(bones);
    target->materials = std::move(partMaterials);
    if (materials) materials->insert(materials->end(), target->materials.begin(), target->materials.end());
    return &root;
}

Node* CMeshMgr::searchObject(std::span<Node* const> aObject, std::string_view sTarget) {
    // Null entries are skipped, and the first of several equal names is taken.
    const auto found = std::ranges::find_if(aObject, [&](const Node* node) { return node && node->name() == sTarget; });
    return found == aObject.end() ? nullptr : *found;
}

std::shared_ptr<engine::Mesh> BrMesh::combineMesh(std::span<const engine::Mesh* const> aMesh) {
    auto combined = std::make_shared<engine::Mesh>();
    // The entries must not be null, unlike those given to `generate`. An empty span gives an empty
    // mesh.
    for (const engine::Mesh* mesh : aMesh) combined->append(*mesh);
    combined->changed();
    return combined;
}

}  // namespace brisel
