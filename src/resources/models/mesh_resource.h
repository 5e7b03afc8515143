#pragma once

#include <string>
#include <unordered_map>

#include "core/prelude.h"
#include "resources/resource.h"

namespace engine {
class Model;
class SkinnedRenderer;
}  // namespace engine

namespace brisel {

/// A model. Every successful `CMeshMgr::reference` is paired with a `release`.
class CMeshResource : public CResource<engine::Model> {
public:
    using CResource::CResource;

    /// The root of the template; null while it is not loaded.
    Node* root() const;
    /// The template's skinned renderer whose node has that `FiveCC` name; 0 gives the first.
    engine::SkinnedRenderer* reference(uint32_t id);
    /// The template root's child of that name. A missing one is logged when `error` is set.
    Node* reference(const std::string& name, bool error);
    /// A copy in the scene; null while the model is not loaded.
    Node* instantiate(bool bActive);

    void Destroy() override;

private:
    std::unordered_map<uint32_t, engine::SkinnedRenderer*> m_dcSMR;
    std::unordered_map<std::string, Node*> m_dcGO;
};

}  // namespace brisel
