#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/assets/bytes.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/values.h"

/// A model as the packer writes it. Its parts refer to one another by their index in `ModelData`.
namespace engine {

struct TextureData {
    Bytes png;
    Filter filter = Filter::Point;
    Wrap wrap = Wrap::Clamp;
};

struct MaterialData {
    std::string shader;
    /// Colours and vectors; a number fills all four parts.
    std::vector<std::pair<std::string, Vec4>> vectors;
    /// The main texture, or -1.
    int texture = -1;
};

struct RendererData {
    /// -1 leaves the renderer without a mesh, as on a skeleton whose parts are merged later.
    int mesh = -1;
    std::vector<int> materials;
    /// With bones, which are nodes, it is a `SkinnedRenderer`. A mesh without bind poses gets those of the rest pose.
    std::vector<int> bones;
    ShadowCasting shadowCasting = ShadowCasting::On;
    bool receivesShadows = true;
};

struct AnimatorData {
    std::vector<int> clips;
    std::string defaultClip;
    bool playAutomatically = false;
};

/// A node's components are added in this order: renderer, animator, `components`.
struct NodeData {
    std::string name;
    /// An earlier node; -1 for node 0, the root.
    int parent = -1;
    Vec3 position;
    Quat rotation;
    Vec3 scale = VEC3_ONE;
    int layer = 0;
    bool active = true;
    std::optional<RendererData> renderer;
    std::optional<AnimatorData> animator;
    /// The game's components by their registered names, and the engine's: "SphereCollider" (center, radius),
    /// "BoxCollider" (center, size), "MeshCollider", "Light" (point, color, intensity, range). Each takes "enabled".
    std::vector<ComponentData> components;
};

struct ModelData {
    std::vector<NodeData> nodes;
    std::vector<MeshData> meshes;
    std::vector<MaterialData> materials;
    std::vector<TextureData> textures;
    std::vector<Clip> clips;
};

/// As CBOR.
Bytes encodeModel(const ModelData& model);
/// Checks every count and index. Throws `AssetError`.
ModelData decodeModel(ByteView bytes);

}  // namespace engine
