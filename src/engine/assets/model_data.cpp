/*
 * Converts a `ModelData` to CBOR and back, and checks what was read. The `members` overloads drive
 * both `toJson` and `fromJson`, so writing and reading follow one order; parts are stored as lists
 * without names, which makes that order the file format. Decoding runs in three steps:
 * `BoundedParser` limits the raw document, `fromJson` fills the structs and checks types and
 * sizes, and `check` then tests how the parts refer to one another. A failure in these steps
 * reaches the caller as an `AssetError`.
 */
#include "engine/assets/model_data.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/assets/package.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// The float 1.0 is stored as the bytes 00 00 80 3F and copied back without swapping.
static_assert(std::endian::native == std::endian::little, "streams are stored as they lie in memory");

/// No sound model nests deeper; the parser would follow a damaged one until the stack ends.
constexpr int DEEPEST_NESTING = 16;

// The stored members of each part, in order. A part is stored as a list of them.

auto members(TextureData& t) {
    // Adding, removing or moving a member here changes the format. A file written with three
    // members fails to load once four are expected, because `fromJson` asks for the fourth with
    // `at`, which throws.
    return std::tie(t.png, t.filter, t.wrap);
}
auto members(std::pair<std::string, Vec4>& p) {
    return std::tie(p.first, p.second);
}
auto members(MaterialData& m) {
    return std::tie(m.shader, m.vectors, m.texture);
}
auto members(RendererData& r) {
    return std::tie(r.mesh, r.materials, r.bones, r.shadowCasting, r.receivesShadows);
}
auto members(AnimatorData& a) {
    return std::tie(a.clips, a.defaultClip, a.playAutomatically);
}
auto members(NamedValue& v) {
    return std::tie(v.name, v.numbers, v.text);
}
auto members(ComponentData& c) {
    return std::tie(c.type, c.values);
}
// An absent renderer or animator is stored as null and keeps its place in the list, so the members
// after it don't shift.
auto members(NodeData& n) {
    return std::tie(n.name, n.parent, n.position, n.rotation, n.scale, n.layer, n.active, n.renderer, n.animator,
                    n.components);
}
auto members(MeshData& m) {
    return std::tie(m.positions, m.normals, m.tangents, m.colors, m.uvs, m.uv2s, m.bones, m.bindPoses, m.indices,
                    m.subMeshes);
}
auto members(Track& t) {
    return std::tie(t.node, t.positions, t.rotations, t.scales);
}
auto members(ClipEvent& e) {
    return std::tie(e.time, e.name, e.intValue, e.floatValue);
}
auto members(Clip& c) {
    return std::tie(c.name, c.length, c.wrap, c.tracks, c.events);
}
auto members(ModelData& m) {
    return std::tie(m.nodes, m.meshes, m.materials, m.textures, m.clips);
}

template <class T>
concept HasMembers = requires(T& part) {
    // The overloads must stand above this concept: lookup from inside a template doesn't find
    // later ones in this unnamed namespace. A type whose overload is missed would be treated as
    // plain bytes or as a list.
    members(part);
};
template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;
template <class T>
concept Optional = requires(T& part) {
    part.has_value();
};
/// Vectors, keys and streams of them are stored as byte strings.
template <class T>
concept Plain = std::is_trivially_destructible_v<T> && !HasMembers<T>;

void require(bool condition, const char* problem) {
    if (!condition) throw AssetError(std::string("malformed model: ") + problem);
}

// An empty stream may pass a null pointer with size 0, which gives an empty byte string.
Json bytesOf(const void* data, size_t size) {
    const auto* first = static_cast<const uint8_t*>(data);
    return Json::binary(Bytes(first, first + size));
}

// The order of the branches matters. Numbers would also count as `Plain`, and so would an optional
// of a simple type, so `Scalar` and `Optional` are tested before it. What is left has a
// `value_type`: a list of plain elements becomes one byte string, another list is stored element
// by element.
template <class T>
Json toJson(T& part) {
    Json list = Json::array();
    if constexpr (Scalar<T>) {
        return part;
    } else if constexpr (HasMembers<T>) {
        // The comma fold runs from left to right, which keeps the stored order equal to that of
        // `members`.
        std::apply([&](auto&... member) { (list.push_back(toJson(member)), ...); }, members(part));
    } else if constexpr (Optional<T>) {
        return part ? toJson(*part) : Json();
    } else if constexpr (Plain<T>) {
        return bytesOf(&part, sizeof part);
    } else if constexpr (Plain<typename T::value_type>) {
        return bytesOf(part.data(), part.size() * sizeof part[0]);
    } else {
        for (auto& element : part) list.push_back(toJson(element));
    }
    return list;
}

// Mirrors `toJson` branch by branch, so a change to one needs the same change in the other. A
// value of the wrong type throws either here or inside the JSON library.
template <class T>
void fromJson(const Json& json, T& part) {
    if constexpr (Scalar<T>) {
        // The library would cut 2.5 down to 2 without a word. A whole number for a float member is
        // accepted.
        require(std::is_floating_point_v<T> || !json.is_number_float(), "a fraction in place of a whole number");
        json.get_to(part);
    } else if constexpr (HasMembers<T>) {
        size_t index = 0;
        std::apply([&](auto&... member) { (fromJson(json.at(index++), member), ...); }, members(part));
    } else if constexpr (Optional<T>) {
        // Null leaves the optional empty.
        if (!json.is_null()) fromJson(json, part.emplace());
    } else if constexpr (Plain<T>) {
        require(json.get_binary().size() == sizeof part, "a vector of the wrong size");
        std::memcpy(static_cast<void*>(&part), json.get_binary().data(), sizeof part);
    } else if constexpr (Plain<typename T::value_type>) {
        const Bytes& bytes = json.get_binary();
        // With elements of 12 bytes, 36 bytes give three of them and 30 are refused.
        require(bytes.size() % sizeof part[0] == 0, "a stream of the wrong size");
        part.resize(bytes.size() / sizeof part[0]);
        // An empty vector may have a null `data()`, which `memcpy` must not be given even for zero
        // bytes.
        if (!part.empty()) std::memcpy(static_cast<void*>(part.data()), bytes.data(), bytes.size());
    } else {
        // Looping over a null yields nothing, and over a number yields the number itself, so
        // without this test a wrong value could pass for a list.
        require(json.is_array(), "a list is missing");
        for (const Json& element : json) fromJson(element, part.emplace_back());
    }
}

/// Builds the document, but refuses one that nests too deep or announces more elements than it has bytes.
class BoundedParser : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    BoundedParser(Json& result, size_t byteCount) : json_sax_dom_parser(result), m_byteCount(byteCount) {}

    // The format has no maps. Returning false ends the parse, and `decodeModel` reports it.
    bool start_object(size_t) { return false; }
    bool start_array(size_t size) {
        // An element takes at least one byte, so a file of 100 bytes can't hold a list of 101.
        // Depth counts the lists that are open: a track lies five deep, inside the model, its
        // clips, one clip and that clip's tracks.
        return ++m_depth <= DEEPEST_NESTING && size <= m_byteCount && json_sax_dom_parser::start_array(size);
    }
    bool end_array() {
        // Closing a list gives its level back, so lists side by side don't add up.
        --m_depth;
        return json_sax_dom_parser::end_array();
    }

private:
    size_t m_byteCount;
    int m_depth = 0;
};

template <class Index, class List>
bool allBelow(const std::vector<Index>& indices, const List& list) {
    // The cast turns a negative index into a huge one, so -1 is refused too.
    return std::ranges::all_of(indices, [&](Index index) { return static_cast<size_t>(index) < list.size(); });
}

template <class List>
bool isOptionalIndex(int index, const List& list) {
    // The signed size matters: against an unsigned one, -1 would compare as a huge number.
    return index >= -1 && index < std::ssize(list);
}

template <class Enum>
bool isUpTo(Enum value, Enum last) {
    // `fromJson` stores whatever number it finds in an enum. A negative one becomes large here and
    // fails. Callers pass the highest enumerator, so they must be updated when one is added after
    // it.
    return static_cast<unsigned>(value) <= static_cast<unsigned>(last);
}

/// `Floats` is made of nothing but floats.
template <class Floats>
bool isFinite(const Floats& value) {
    std::array<float, sizeof value / sizeof(float)> parts;
    // NOLINTNEXTLINE(bugprone-undefined-memory-manipulation): GLM values are plain floats with zeroing constructors.
    std::memcpy(parts.data(), &value, sizeof value);
    return std::ranges::all_of(parts, [](float part) { return std::isfinite(part); });
}

template <class T>
bool areInOrder(const std::vector<Key<T>>& keys) {
    // Finite values are tested first because a time that is not a number has no place in an order.
    // Equal times and an empty channel pass.
    return std::ranges::all_of(keys, isFinite<Key<T>>) && std::ranges::is_sorted(keys, {}, &Key<T>::time);
}

void check(const MeshData& mesh) {
    // A stream is either absent or has one entry for each position.
    for (const size_t size : {mesh.normals.size(), mesh.tangents.size(), mesh.colors.size(), mesh.uvs.size(),
                              mesh.uv2s.size(), mesh.bones.size()})
        require(size == 0 || size == mesh.positions.size(), "streams of different lengths");
    require(std::ranges::all_of(mesh.positions, isFinite<Vec3>), "a vertex that is no number");
    require(mesh.indices.size() % 3 == 0 && allBelow(mesh.indices, mesh.positions), "a triangle without its vertices");
    // The sum is taken in 64 bits. In 32 bits, 4294967295 + 2 would wrap round to 1 and pass.
    for (const SubMesh& part : mesh.subMeshes)
        require(uint64_t{part.firstIndex} + part.indexCount <= mesh.indices.size(), "a sub-mesh beyond the triangles");
}

void check(const RendererData& renderer, const ModelData& model) {
    require(isOptionalIndex(renderer.mesh, model.meshes), "an unknown mesh");
    require(allBelow(renderer.materials, model.materials), "an unknown material");
    require(allBelow(renderer.bones, model.nodes), "an unknown bone");
    require(isUpTo(renderer.shadowCasting, ShadowCasting::ShadowsOnly), "an unknown kind of shadow");
    // The mesh and bone indices have been tested above, so the mesh can be looked up from here on.
    if (renderer.mesh < 0 || renderer.bones.empty()) return;
    const MeshData& mesh = model.meshes[renderer.mesh];
    // A vertex names its bones by their place in the renderer's list, not by node index.
    require(allBelow(mesh.bones, renderer.bones), "a vertex on an unknown bone");
    require(mesh.bindPoses.empty() || mesh.bindPoses.size() == renderer.bones.size(), "bones without bind poses");
}

void check(const ModelData& model) {
    require(!model.nodes.empty(), "no root");
    for (const MeshData& mesh : model.meshes) check(mesh);
    for (const TextureData& texture : model.textures)
        require(isUpTo(texture.filter, Filter::Point) && isUpTo(texture.wrap, Wrap::Repeat), "an unknown sampling");
    for (const MaterialData& material : model.materials)
        require(isOptionalIndex(material.texture, model.textures), "an unknown texture");
    for (const Clip& clip : model.clips) {
        require(std::isfinite(clip.length) && isUpTo(clip.wrap, WrapMode::Hold), "a clip without an end");
        for (const Track& track : clip.tracks)
            require(areInOrder(track.positions) && areInOrder(track.rotations) && areInOrder(track.scales),
                    "keys out of order");
    }
    for (int i = 0; i < std::ssize(model.nodes); ++i) {
        const NodeData& node = model.nodes[i];
        // A parent before its child lets `Model` build the tree in one pass and rules out cycles.
        // The root's own parent value is not looked at.
        require(i == 0 || (node.parent >= 0 && node.parent < i), "a node before its parent");
        require(isFinite(node.position) && isFinite(node.rotation) && isFinite(node.scale), "a node without a place");
        if (node.renderer) check(*node.renderer, model);
        if (node.animator) require(allBelow(node.animator->clips, model.clips), "an unknown clip");
    }
}

}  // namespace

Bytes encodeModel(const ModelData& model) {
    // `members` ties references that can be written through, so it needs a model that isn't const.
    ModelData copy = model;
    return Json::to_cbor(toJson(copy));
}

ModelData decodeModel(ByteView bytes) {
    ModelData model;
    try {
        Json json;
        BoundedParser parser(json, bytes.size());
        // False means that `BoundedParser` refused the document; a syntax error throws instead.
        require(Json::sax_parse(bytes.begin(), bytes.end(), &parser, Json::input_format_t::cbor), "no list of parts");
        fromJson(json, model);
    } catch (const Json::exception& problem) {
        // Always throws, which turns the library's exception into an `AssetError`. Those thrown by
        // `require` inside the block pass by this handler.
        require(false, problem.what());
    }
    // Runs on the filled structs, since an index can be judged only when the list it points into
    // is complete.
    check(model);
    return model;
}

}  // namespace engine
