/*
 * Turns a layered description into a flat `engine::ModelData`. `buildModel` hands the root to a
 * `ModelBuilder`, whose `addNode` appends a node, hangs its mesh, colliders, components, bones or
 * parts on it, and calls itself for what lies below. A `Heritage` goes down by value with the
 * settings from above and the side of a pair, so a change reaches only the node's own subtree.
 * Nodes refer to parents, meshes, materials and clips by index. Clips come last, since they look
 * at the finished subtree.
 */
#include "pack/models/model_builder.h"

#include <algorithm>
#include <cctype>

#include "core/config/layers.h"
#include "pack/frame/packer.h"
#include "pack/models/clips.h"
#include "pack/models/drawing.h"
#include "pack/models/materials.h"

namespace pack::models {
namespace {

/// What a node hands down to its children.
struct Heritage {
    float unit = 0.125f;
    int layer = 0;
    Source material;
    Colors colors;
    SkippedSides skipped{};
    bool castsShadow = true;
    bool inPair = false;    ///< below a node such as `doorL+doorR`
    bool mirrored = false;  ///< and on its second side

    // Colours and material are laid over the inherited ones, whereas `skip` replaces the inherited
    // sides as a whole: below a node that skips `down`, one that skips `up` draws its lower side
    // again.
    Heritage below(const Layers& node) const {
        Heritage own = *this;
        own.unit = node.get("unit", unit);
        own.layer = node.get("layer", static_cast<brisel::e_LayerId>(layer));
        own.colors = colors.inside(node.merged("colors"));
        own.castsShadow = node.get("shadow", castsShadow);
        if (const Source properties = node.merged("material")) own.material = properties.over(material);
        if (node["skip"]) own.skipped = readSides(node["skip"]);
        return own;
    }

    Heritage side(const Sides& name, bool second) const {
        Heritage own = *this;
        own.inPair |= name.isPair();
        own.mirrored |= second;
        return own;
    }

    /// A point of the description in the game's units.
    engine::Vec3 place(engine::Vec3 point) const {
        // Mirroring is across x: [8, 4, 0] at a unit of 0.125 becomes (1, 0.5, 0), and (-1, 0.5,
        // 0) on the second side.
        return engine::Vec3(mirrored ? -point.x : point.x, point.y, point.z) * unit;
    }

    static SkippedSides readSides(const Source& list) {
        // The order has to match `meshBricks`, where the index halved is the axis and an odd index
        // means the positive direction: `up` is 3, so axis 1, positive.
        constexpr std::string_view NAMES[] = {"west", "east", "down", "up", "south", "north"};
        SkippedSides sides{};
        for (const Source& item : list.items()) {
            for (const Source& word : item.words()) {
                const auto found = std::ranges::find(NAMES, word.text());
                if (found == std::end(NAMES))
                    word.fail("\"{}\" is not down, up, north, south, east or west", word.text());
                sides[found - NAMES] = true;
            }
        }
        return sides;
    }
};

/// A pair of names makes two nodes, unless it lies inside another pair and only names the side being built.
std::vector<Heritage> sidesToBuild(const Heritage& parent, const Sides& name) {
    // Inside a pair the heritage passes on unchanged and its `mirrored` flag picks the name: below
    // `doorL+doorR`, a child `knobL+knobR` makes one node under each door, not two.
    if (!name.isPair() || parent.inPair) return {parent};
    return {parent.side(name, false), parent.side(name, true)};
}

engine::NamedValue vectorValue(std::string name, engine::Vec3 value) {
    return {std::move(name), {value.x, value.y, value.z}, {}};
}

/// A component's colours are named "...Color..." or "m_colOn" and the like: a palette name there is a colour, not a
/// whole number.
bool isColourField(const std::string& name) {
    constexpr std::string_view SHORT_PREFIX = "m_col";
    // The capital after the prefix tells `m_colOn` from a name such as `m_column`. `std::isupper`
    // is undefined for negative characters, hence the cast.
    return name.find("olor") != std::string::npos ||
           (name.starts_with(SHORT_PREFIX) && name.size() > SHORT_PREFIX.size() &&
            std::isupper(static_cast<unsigned char>(name[SHORT_PREFIX.size()])));
}

// A map names a node and a list holds numbers; a single word is tried as a colour, a whole number
// and a real number in turn. What matches none of these stays text without numbers.
engine::NamedValue readValue(const std::string& name, const Source& source, const Colors& colors) {
    engine::NamedValue value{.name = name};
    if (source.isMap()) {
        value.text = source.require("node").text();
    } else if (source.isList()) {
        for (const Source& item : source.items()) value.numbers.push_back(item.real());
    } else if (isColourField(name) && !parseFloat(source.text())) {
        const engine::Color color = colors.plain(source);
        value.numbers = {color.r, color.g, color.b, color.a};
    } else if (const auto whole = source.names().integer(value.text = source.text())) {
        // The condition above also assigns `text`, so a number keeps its spelling there and the
        // next case can parse it.
        value.numbers = {static_cast<double>(*whole)};
    } else if (const auto real = parseFloat(value.text)) {
        value.numbers = {*real};
    }
    return value;
}

// References into `m_model.nodes` may go stale when a node is appended, so the methods hand on
// node indices and look the node up anew.
class ModelBuilder {
public:
    ModelBuilder(Packer& packer, const Library& library) : m_packer(packer), m_library(library) {}

    // Needs an rvalue, because it moves the model out and leaves the builder spent. The root
    // becomes node 0, by which `addChildren` recognises it.
    engine::ModelData build(const std::string& name, const Layers& root) && {
        addNode(name, root, -1, {});
        return std::move(m_model);
    }

private:
    /// A bone's node, and its pivot in the model's space.
    struct Bone {
        int node;
        engine::Vec3 pivot;
    };
    using Skeleton = std::map<std::string, Bone>;

    int appendNode(const std::string& name, int parent, const Heritage& heritage) {
        m_model.nodes.push_back({.name = name, .parent = parent, .layer = heritage.layer});
        // This may shrink the list too, as `addChildren` drops a failed child's nodes but not
        // their units. With 5 nodes left and 8 units, the next node cuts the units to 6 and
        // overwrites the last.
        m_units.resize(m_model.nodes.size());
        m_units.back() = heritage.unit;
        return static_cast<int>(m_model.nodes.size()) - 1;
    }

    int addNode(const std::string& name, const Layers& node, int parent, Heritage heritage) {
        node.allowKeys({"colors",   "unit",   "layer", "material", "skip",   "shadow", "at",       "turn",
                        "scale",    "active", "boxes", "voxels",   "sphere", "box",    "solid",    "components",
                        "children", "clips",  "play",  "record",   "bones",  "parent", "skeleton", "parts"});
        const Layers skeleton = node["skeleton"] ? m_library.find(node["skeleton"]) : Layers();
        // The skeleton's unit beats the inherited one, and the node's own `unit` beats both,
        // because `below` runs afterwards with this value as its default.
        heritage.unit = skeleton.get("unit", heritage.unit);
        heritage = heritage.below(node);

        const int index = appendNode(name, parent, heritage);
        placeNode(m_model.nodes[index], node, heritage);
        addMesh(index, node, heritage);
        addColliders(m_model.nodes[index], node, heritage);
        addComponents(m_model.nodes[index], node, heritage);
        // A node with a `skeleton` takes its bones from there, to carry its `parts`; its own
        // `bones` are then not read.
        if (node["skeleton"]) {
            addParts(index, node, addBones(index, skeleton, heritage, true), heritage);
        } else if (node["bones"]) {
            addSkin(index, addBones(index, node, heritage, false), heritage);
        }
        addChildren(index, node, heritage);
        addClips(index, node);
        return index;
    }

    static void placeNode(engine::NodeData& data, const Layers& node, const Heritage& heritage) {
        const engine::Vec3 turn = node.get("turn", engine::Vec3(0.0f));
        data.position = heritage.place(node.get("at", engine::Vec3(0.0f)));
        // A mirror image across x keeps turns about x and reverses those about y and z: [10, 20,
        // 30] becomes [10, -20, -30]. The scale stays as given, since `addMesh` mirrors the bricks
        // themselves.
        data.rotation = engine::fromEuler(heritage.mirrored ? engine::Vec3(turn.x, -turn.y, -turn.z) : turn);
        data.scale = node.get("scale", engine::VEC3_ONE);
        data.active = node.get("active", true);
    }

    void addChildren(int index, const Layers& node, const Heritage& heritage) {
        const std::vector<Layers::Named> children = node.byName("children");
        for (const Layers::Named& child : children) {
            const auto addChild = [&] {
                const Sides name(child.key.text());
                const Layers whole = m_library.expand(child.layers, children);
                for (const Heritage& side : sidesToBuild(heritage, name))
                    addNode(name.of(side.mirrored), whole, index, side);
            };
            const size_t before = m_model.nodes.size();
            // Only the root's children are attempted one by one. A mistake further down ends the
            // whole child of the root that contains it, and both sides if that is a pair.
            if (index != 0) {
                addChild();
            } else if (!m_packer.attempt(addChild)) {
                // Nodes are appended at the end, so everything from `before` on belongs to the
                // failed child. Its meshes and materials stay, which keeps every other index
                // valid.
                m_model.nodes.resize(before);
            }
        }
    }

    int addMaterial(const Heritage& heritage) {
        engine::MaterialData material = readMaterial(heritage.material, heritage.colors);
        // Only shader and vectors are compared; nodes that agree in both share one entry.
        auto found = std::ranges::find_if(m_model.materials, [&](const engine::MaterialData& other) {
            return other.shader == material.shader && other.vectors == material.vectors;
        });
        if (found == m_model.materials.end()) found = m_model.materials.insert(found, std::move(material));
        return static_cast<int>(found - m_model.materials.begin());
    }

    // Use the returned reference before the next `appendNode`, as it points into the list of
    // nodes. An empty mesh adds nothing to `meshes` and leaves `renderer.mesh` at its default,
    // which `addSkin` relies on.
    engine::RendererData& addRenderer(int index, engine::MeshData mesh, const Heritage& heritage) {
        engine::RendererData& renderer = m_model.nodes[index].renderer.emplace();
        renderer.materials = {addMaterial(heritage)};
        renderer.shadowCasting = heritage.castsShadow ? engine::ShadowCasting::On : engine::ShadowCasting::Off;
        if (!mesh.indices.empty()) {
            renderer.mesh = static_cast<int>(m_model.meshes.size());
            m_model.meshes.push_back(std::move(mesh));
        }
        return renderer;
    }

    void addMesh(int index, const Layers& node, const Heritage& heritage) {
        std::vector<Brick> bricks;
        // The order counts: where bricks overlap, `meshBricks` lets the later one win, so later
        // layers cover earlier ones.
        for (const Source& layer : node.maps()) {
            draw(bricks, layer["boxes"], heritage.colors);
            draw(bricks, layer["voxels"], heritage.colors);
        }
        if (bricks.empty()) return;
        if (heritage.mirrored)
            std::ranges::transform(bricks, bricks.begin(), [](const Brick& b) { return b.mirrored(0); });
        addRenderer(index, meshBricks(bricks, heritage.unit, heritage.skipped), heritage);
    }

    static void addColliders(engine::NodeData& data, const Layers& node, const Heritage& heritage) {
        std::vector<Source> spheres = node["sphere"].items();
        // A single sphere needs no outer list: the first item of `[0, 4, 0, 2]` is a number, so
        // the whole list is one sphere. At a unit of 0.125 its centre is (0, 0.5, 0) and its
        // radius 0.25.
        if (!spheres.empty() && !spheres.front().isList()) spheres = {node["sphere"]};
        for (const Source& source : spheres) {
            const auto sphere = source.as<engine::Vec4>();
            data.components.push_back({"SphereCollider",
                                       {vectorValue("center", heritage.place(engine::Vec3(sphere))),
                                        {"radius", {sphere.w * heritage.unit}, {}}}});
        }
        for (const Source& source : node["box"].items()) {
            const engine::Bounds box = readRanges(source);
            // Only the centre goes through `place`, since mirroring must not make the size
            // negative.
            data.components.push_back({"BoxCollider",
                                       {vectorValue("center", heritage.place(box.center())),
                                        vectorValue("size", box.size() * heritage.unit)}});
        }
        if (node.get("solid", false)) data.components.push_back({"MeshCollider", {}});
    }

    static void addComponents(engine::NodeData& data, const Layers& node, const Heritage& heritage) {
        for (const auto& [type, values] : node.byName("components")) {
            engine::ComponentData& component = data.components.emplace_back();
            component.type = type.text();
            for (const auto& [name, given] : values.entries()) {
                // The last layer that gives a value decides it alone, without merging lists or
                // maps.
                component.values.push_back(readValue(name.text(), given.maps().back(), heritage.colors));
            }
        }
    }

    /// With `pivotsOnly` the bones are bare nodes, for parts to be bound to.
    Skeleton addBones(int root, const Layers& owner, const Heritage& heritage, bool pivotsOnly) {
        Skeleton skeleton;
        for (const auto& [key, given] : owner.byName("bones")) {
            const Layers bone = m_library.expand(asMaps(given));
            const Sides name(key.text());
            for (const Heritage& side : sidesToBuild(heritage, name)) {
                // A parent has to come before its bones, as `skeleton` holds only those built so
                // far. On the second side of a pair, `mirrored` picks the parent's second side as
                // well.
                const Bone parent = bone["parent"] ? findBone(skeleton, bone["parent"], side.mirrored) : Bone{root, {}};
                const int index = pivotsOnly ? appendNode(name.of(side.mirrored), parent.node, side)
                                             : addNode(name.of(side.mirrored), bone, parent.node, side);
                const engine::Vec3 pivot = side.place(bone.get("at", engine::Vec3(0.0f)));
                // Bones give `at` in the model's space, but a node's position is relative to its
                // parent. At a unit of 0.125, a bone at height 8 under one at height 5 has its
                // pivot at 1 and its position at 1 - 0.625 = 0.375. In a full node this overwrites
                // what `placeNode` has set.
                m_model.nodes[index].position = pivot - parent.pivot;
                skeleton[name.of(side.mirrored)] = {index, pivot};
            }
        }
        return skeleton;
    }

    /// Spells out the short form of a bone, `[x, y, z, parent]`.
    static Layers asMaps(const Layers& bone) {
        // Layers are converted one by one, so a short form in one still combines with a map in
        // another. `[0, 8, 0, hip]` becomes `at: [0, 8, 0]` and `parent: hip`; a list of any other
        // length is all `at`.
        Layers maps;
        for (const Source& layer : bone.maps()) {
            const std::vector<Source> items = layer.items();
            if (!layer.isList()) {
                maps.add(layer);
            } else if (items.size() == 4) {
                maps.add(
                    Source().with("at", layer.withItems({items.begin(), items.begin() + 3})).with("parent", items[3]));
            } else {
                maps.add(Source().with("at", layer));
            }
        }
        return maps;
    }

    static const Bone& findBone(const Skeleton& skeleton, const Source& name, bool mirrored) {
        const auto found = skeleton.find(Sides(name.text()).of(mirrored));
        if (found == skeleton.end()) name.fail("there is no bone \"{}\" so far", name.text());
        return found->second;
    }

    /// The skeleton's own renderer, which the game merges the parts into.
    void addSkin(int index, const Skeleton& skeleton, const Heritage& heritage) {
        std::vector<int>& bones = addRenderer(index, {}, heritage).bones;
        for (const auto& [name, bone] : skeleton) bones.push_back(bone.node);
        // The map yields bones by name; the renderer lists them by node index.
        std::ranges::sort(bones);
    }

    void addParts(int root, const Layers& node, const Skeleton& skeleton, const Heritage& inherited) {
        const std::vector<Layers::Named> parts = node.byName("parts");
        for (const Layers::Named& named : parts) {
            const Layers part = m_library.expand(named.layers, parts);
            const Heritage heritage = inherited.below(part);
            engine::MeshData mesh;
            std::vector<int> bones;
            for (const auto& [bone, bricks] : drawOnBones(part, skeleton, heritage.colors)) {
                engine::MeshData piece = meshBricks(bricks, heritage.unit, {});
                // Vertices hold an index into this renderer's `bones`, not a node, hence the size
                // before `push_back`: for nodes 4 and 7 they get 0 and 1. Each bone's bricks are
                // meshed apart, so the faces where two bones meet are kept.
                piece.bones.assign(piece.positions.size(), static_cast<uint16_t>(bones.size()));
                mesh.append(piece);
                bones.push_back(bone);
            }
            if (mesh.indices.empty()) named.key.fail("has nothing on any bone");
            addRenderer(appendNode(named.key.text(), root, heritage), std::move(mesh), heritage).bones = bones;
        }
    }

    /// By the bone's node.
    static std::map<int, std::vector<Brick>> drawOnBones(const Layers& part, const Skeleton& skeleton,
                                                         const Colors& colors) {
        std::map<int, std::vector<Brick>> drawn;
        for (const Source& layer : part.maps()) {
            // Whatever is left counts as the name of a bone, so a new setting for parts has to be
            // listed here, or `findBone` fails on it.
            const Source bones = layer.without({"colors", "material", "shadow", "unit"});
            for (const auto& [name, items] : bones.entries()) {
                std::vector<Brick> bricks;
                draw(bricks, items, colors);
                std::ranges::copy(bricks, std::back_inserter(drawn[findBone(skeleton, name, false).node]));
                if (!Sides(name.text()).isPair()) continue;
                for (const Brick& brick : bricks)
                    drawn[findBone(skeleton, name, true).node].push_back(brick.mirrored(0));
            }
        }
        return drawn;
    }

    /// Call it when the node's subtree, and nothing after it, has been added.
    void addClips(int index, const Layers& node) {
        const std::vector<Source> items = node.allItems("clips");
        if (items.empty()) return;
        Rig rig;
        // The first node goes by `root` whatever its name is. Of several nodes with the same name,
        // `try_emplace` keeps the first.
        for (size_t i = index; i < m_model.nodes.size(); ++i) {
            const engine::NodeData& below = m_model.nodes[i];
            rig.try_emplace(rig.empty() ? "root" : below.name, below.position, below.rotation, below.scale, m_units[i]);
        }
        engine::AnimatorData animator{.defaultClip = node.get<std::string>("play", "")};
        for (engine::Clip& clip : buildClips(m_packer, m_library, items, rig)) {
            // The flag also records that the clip named by `play` exists, which the check after
            // the loop depends on.
            animator.playAutomatically |= clip.name == animator.defaultClip;
            animator.clips.push_back(static_cast<int>(m_model.clips.size()));
            m_model.clips.push_back(std::move(clip));
        }
        if (node["play"] && !animator.playAutomatically) node["play"].fail("there is no such clip");
        m_model.nodes[index].animator = std::move(animator);
    }

    Packer& m_packer;
    const Library& m_library;
    engine::ModelData m_model;
    std::vector<float> m_units;  ///< of each node
};

}  // namespace

engine::ModelData buildModel(Packer& packer, const Library& library, const std::string& name, const Layers& root) {
    return ModelBuilder(packer, library).build(name, root);
}

}  // namespace pack::models
