/*
 * Turns a `ModelData` into live nodes, components, meshes, materials and clips. `Model` first
 * builds the shared parts, then all nodes with their placement, and adds components in a second
 * pass, because a bone may be a node further down the list. Indices are used here without a check,
 * so the data must keep the rules that `decodeModel` enforces. Meshes, clips and component
 * descriptions are moved out of the data on the way.
 */
#include "engine/assets/model.h"

#include "engine/animation/animator.h"
#include "engine/assets/model_data.h"
#include "engine/assets/package.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"

namespace engine {
namespace {

/// What the nodes of a model share, by their index in the file.
struct SharedParts {
    explicit SharedParts(ModelData& data);

    std::vector<Node*> nodes;
    std::vector<std::shared_ptr<Mesh>> meshes;
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<std::shared_ptr<const Clip>> clips;
};

SharedParts::SharedParts(ModelData& data) {
    // Textures stay local because of all the parts only materials refer to them by index.
    std::vector<std::shared_ptr<Texture>> textures;
    for (const TextureData& source : data.textures) {
        const auto& texture = textures.emplace_back(Texture::decode(source.png));
        if (!texture) throw AssetError("malformed picture");
        texture->filter = source.filter;
        texture->wrap = source.wrap;
    }
    for (const MaterialData& source : data.materials) {
        const auto& material = materials.emplace_back(Material::create(source.shader));
        // An unknown name shows up as a material without a shader.
        if (!material->shader()) throw AssetError("unknown shader " + source.shader);
        for (const auto& [name, value] : source.vectors) material->setVector(name, value);
        if (source.texture >= 0) material->setMainTexture(textures[source.texture]);
    }
    for (MeshData& source : data.meshes) meshes.push_back(std::make_shared<Mesh>(std::move(source)));
    for (Clip& source : data.clips) clips.push_back(std::make_shared<Clip>(std::move(source)));
}

void bindBones(SkinnedRenderer& renderer, const RendererData& data, const SharedParts& parts) {
    for (const int bone : data.bones) renderer.bones.emplace_back(parts.nodes[bone]);
    // Bind poses that came with the mesh are kept.
    if (!renderer.mesh || !renderer.mesh->bindPoses.empty()) return;
    // Takes a point from the renderer's space through the world into the bone's. With the renderer
    // at the origin and an unturned, unscaled bone at x = 2, a vertex at x = 3 lies at x = 1 for
    // that bone. The nodes must have their placement by now.
    for (const Node* bone : renderer.bones)
        renderer.mesh->bindPoses.push_back(bone->worldToLocal() * renderer.node().localToWorld());
}

void addRenderer(Node& node, const RendererData& data, const SharedParts& parts) {
    Renderer& renderer = data.bones.empty() ? node.addComponent<Renderer>() : node.addComponent<SkinnedRenderer>();
    if (data.mesh >= 0) renderer.mesh = parts.meshes[data.mesh];
    // Two renderers that name the same material each get a clone of it.
    for (const int material : data.materials) renderer.materials.push_back(parts.materials[material]->clone());
    renderer.shadowCasting = data.shadowCasting;
    renderer.receivesShadows = data.receivesShadows;
    // The cast holds because the same test chose the component's type above.
    if (!data.bones.empty()) bindBones(static_cast<SkinnedRenderer&>(renderer), data, parts);
}

void addAnimator(Node& node, const AnimatorData& data, const SharedParts& parts) {
    auto& animator = node.addComponent<Animator>();
    for (const int clip : data.clips) animator.addClip(parts.clips[clip]);
    animator.defaultClip = data.defaultClip;
    animator.playAutomatically = data.playAutomatically;
}

const ComponentType& typeNamed(const std::string& name) {
    if (name == "SphereCollider") return componentTypeOf<SphereCollider>();
    if (name == "BoxCollider") return componentTypeOf<BoxCollider>();
    if (name == "MeshCollider") return componentTypeOf<MeshCollider>();
    if (name == "Light") return componentTypeOf<Light>();
    // The engine's names are tried first, so a registered component with one of those names is not
    // reached.
    if (const ComponentType* type = findComponentType(name)) return *type;
    throw AssetError("unknown component " + name);
}

}  // namespace

Model::Model(ModelData data) : m_root(std::make_unique<Node>("")) {
    m_root->m_template = true;
    SharedParts parts(data);
    for (const NodeData& source : data.nodes) {
        // Node 0 becomes the root that already exists. Later nodes find their parent in the list
        // because its index is smaller than theirs.
        Node& node = parts.nodes.empty() ? *m_root : Node::create("", parts.nodes[source.parent]);
        node.setName(source.name);
        node.setLocalPosition(source.position);
        node.setLocalRotation(source.rotation);
        node.setLocalScale(source.scale);
        node.setLayer(source.layer);
        node.setActive(source.active);
        parts.nodes.push_back(&node);
    }

    for (size_t i = 0; i < data.nodes.size(); ++i) {
        NodeData& source = data.nodes[i];
        Node& node = *parts.nodes[i];
        if (source.renderer) addRenderer(node, *source.renderer, parts);
        if (source.animator) addAnimator(node, *source.animator, parts);
        for (ComponentData& described : source.components) {
            Component& component = node.addComponent(typeNamed(described.type));
            // The type had to be looked up before this move. The values are then read from the
            // description that the component keeps, not from the emptied one.
            component.m_templateValues = std::make_shared<ComponentData>(std::move(described));
            const Values values(*component.m_templateValues, node);
            values.read("enabled", component.m_enabled);
            component.readValues(values);
        }
    }
}

}  // namespace engine
