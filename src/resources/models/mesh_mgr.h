#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "resources/models/mesh_resource.h"
#include "resources/resource_mgr.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace brisel {

/// Loads models and shares them by reference count.
class CMeshMgr : public CResourceMgr<CMeshMgr, CMeshResource> {
public:
    /// One more reference on the model, which the caller polls until it `isLoaded` or is `NOEXIST`. Null during a
    /// scene change and for a model known to be missing. `bAsync` leaves the last step to a later frame.
    std::shared_ptr<CMeshResource> reference(uint32_t id, bool bAsync);
    /// The same without the package's material and without holding on to the package.
    std::shared_ptr<CMeshResource> referenceModel(uint32_t id);
    std::shared_ptr<CMeshResource> loadFromResources(uint32_t id);
    /// Adds a resource that was made elsewhere.
    void entry(std::shared_ptr<CMeshResource> mr);

    /// Hangs `child` under `parent`, exactly on it.
    static void link(Node& parent, Node& child);
    /// Gives `dst` the world position and rotation of `src`.
    static void copy(Node& dst, const Node& src);
    /// Merges the parts that are not null into the skinned renderer of `root`, one sub-mesh each, and binds them to its
    /// bones by name. It gets its own copy of each part's material; those are also appended to `materials`.
    /// Null when `root` has no skinned renderer.
    static Node* generate(Node& root, std::span<engine::SkinnedRenderer* const> aSMR,
                          std::vector<std::shared_ptr<engine::Material>>* materials);
    static Node* searchObject(std::span<Node* const> aObject, std::string_view sTarget);

private:
    enum class Load { Now, Background, Bare };

    std::shared_ptr<CMeshResource> referenceAs(uint32_t id, Load load);
    static Routine loadingCR(std::shared_ptr<CMeshResource> resource, Load load);
    /// The packages go at the same scene change, whatever their counts.
    void drop(CMeshResource&) override {}
};

struct BrMesh {
    /// One mesh of all the given ones, in order.
    static std::shared_ptr<engine::Mesh> combineMesh(std::span<const engine::Mesh* const> aMesh);
};

}  // namespace brisel
