#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/config/layers.h"
#include "core/prelude.h"
#include "resources/sprites/sprite_data.h"

namespace engine {
class Material;
class Mesh;
class Renderer;
}  // namespace engine

namespace brisel {

class CTextureResource;

/// Which point of a billboard lies at its position.
enum class e_BillboardOrigin { Center, Top, Bottom };
BRISEL_ENUM_NAMES(e_BillboardOrigin, Center, Top, Bottom);

/// A mesh of quads that is made anew every frame: its owners queue quads, and at the end of the frame it shows them
/// and starts empty again. A quad's four vertices are two rows: (0, 1) and (2, 3).
///
/// A class that overrides one `initialize` brings the others back with `using CSpriteBase::initialize`.
class CSpriteBase : public Component {
public:
    /// The vertex streams, to be combined with `|`.
    struct e_Format {
        static constexpr uint32_t Vertices = 1;
        static constexpr uint32_t Normals = 2;
        static constexpr uint32_t Tangents = 4;
        static constexpr uint32_t Colors = 8;
        static constexpr uint32_t UV = 16;
        static constexpr uint32_t UV2 = 32;
    };

    /// The part that stands in for unknown ones.
    static constexpr FiveCC m_fcNull{"NULL"};

    void setFormat(uint32_t format);
    /// Adds a renderer that neither casts nor receives shadows, and puts the node on the layer.
    void addRenderer(e_LayerId eLayer);

    /// Makes the mesh. -1 without a material or its main texture.
    virtual int initialize(std::shared_ptr<engine::Material> material);
    /// The same with the texture's parts.
    virtual int initialize(std::shared_ptr<engine::Material> material, std::span<const CSpriteDataOne> aData);
    /// Shares the material and the parts of another.
    virtual int initialize(const CSpriteBase& src);
    /// False while the texture is not loaded. A plain picture gets a material of its own.
    bool initialize(std::shared_ptr<CTextureResource> cTR);
    /// Drops the mesh, the streams and the parts.
    virtual void release();

    /// The outer rectangle of a part; that of "NULL" for 0 and, after a warning, for an unknown name.
    Vec4 reference(uint32_t id) const;
    /// Null for 0; the part "NULL", if there is one, after a warning for an unknown name.
    const CSpriteDataOne* referenceSDO(uint32_t id) const;

    /// Grows every stream by `m_maxSpriteNum` + `n` quads, which moves them in memory.
    void expand(int n);
    /// Grows the streams until that many more vertices fit.
    void reserveVertices(int count) {
        while (m_index + count >= maxindex()) expand(0);
    }
    void addVert(const Vec3& vert);
    void addVert(const Vec3& vert, Color32 color);
    void addVert(const Vec3& vert, Vec2 uv);
    void addVert(const Vec3& vert, Color32 color, Vec2 uv);
    void addVert(const Vec3& vert, Color32 color, Vec2 uv, Vec2 uv2);
    /// Four vertices at `pos`, which the shader spreads by their second texture coordinates.
    void addBillboard(e_BillboardOrigin eOrigin, const Vec3& pos, const Vec4& uv, int angle, Vec2 size);
    void addBillboard(e_BillboardOrigin eOrigin, const Vec3& pos, Color32 color, const Vec4& uv, int angle, Vec2 size);
    /// The corners (x0, y0, x1, y1) of a billboard of size 1.
    virtual Vec4 getUVOffset(e_BillboardOrigin eOrigin) const;

    /// The last chance to queue quads in a frame.
    virtual void update() {}
    /// Shows what was queued and empties the queue. False when there was nothing.
    virtual bool buildMesh();

    bool isLoaded() const { return m_isLoaded; }
    void setLoaded(bool loaded) { m_isLoaded = loaded; }
    /// In pixels.
    Vec2 texSize() const { return m_size; }
    const std::shared_ptr<engine::Material>& material() const { return m_material; }
    void setMaterial(std::shared_ptr<engine::Material> material);
    const std::shared_ptr<CTextureResource>& resource() const { return m_cResource; }
    engine::Renderer* render() const { return m_renderer; }
    /// y is negated in the mesh, for owners whose y grows downward.
    bool isInvert() const { return m_invertY; }
    void setInvert(bool invert) { m_invertY = invert; }

    // For owners that write vertices themselves and then move the index past them.
    int maxindex() const { return static_cast<int>(m_vertices.size()); }
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    std::vector<Vec3>& vertices() { return m_vertices; }
    std::vector<Vec3>& normals() { return m_normals; }
    std::vector<Color32>& colors() { return m_colors; }
    std::vector<Vec2>& uvs() { return m_uv; }

    void lateTick() override;
    /// After the cameras and everything else that moves late.
    int tickOrder() const override { return 1000; }

protected:
    using PartTable = std::unordered_map<uint32_t, CSpriteDataOne>;

    int m_maxSpriteNum = 256;  ///< quads of the first allocation and of every growth
    std::shared_ptr<engine::Mesh> m_mesh;
    Ref<engine::Renderer> m_renderer;
    int m_index = 0;
    std::shared_ptr<engine::Material> m_material;
    // A stream that the format lacks is empty.
    std::vector<Vec3> m_vertices;
    std::vector<Vec3> m_normals;
    std::vector<Vec4> m_tangents;
    std::vector<Color32> m_colors;
    std::vector<Vec2> m_uv;
    std::vector<Vec2> m_uv2;
    std::vector<uint32_t> m_triangles;
    Vec2 m_size;
    Vec4 m_uvNull;
    std::shared_ptr<PartTable> m_dicSDO = std::make_shared<PartTable>();
    std::shared_ptr<CTextureResource> m_cResource;
    bool m_isLoaded = false;
    bool m_invertY = false;

private:
    void appendQuadIndices(int quads);
    const CSpriteDataOne* findPart(uint32_t id) const;
};

}  // namespace brisel
