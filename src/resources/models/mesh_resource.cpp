/*
 * Finds parts of a loaded model's template by name and makes copies of it for the scene. Both
 * lookup tables are filled on the first search and hold plain pointers into the template, so
 * destroying the resource clears them before the model is given up.
 */
#include "resources/models/mesh_resource.h"

#include "core/records/five_cc.h"
#include "engine/assets/model.h"
#include "engine/render/renderer.h"

namespace brisel {

Node* CMeshResource::root() const {
    return get() ? &get()->root() : nullptr;
}

engine::SkinnedRenderer* CMeshResource::reference(uint32_t id) {
    if (m_dcSMR.empty() && root()) {
        for (auto* renderer : root()->componentsInTree<engine::SkinnedRenderer>()) {
            // `try_emplace` does not overwrite, so key 0 keeps the first renderer, while of
            // several equal names the last one wins.
            m_dcSMR.try_emplace(0, renderer);
            if (const uint32_t name = FiveCC::Id(renderer->node().name())) m_dcSMR[name] = renderer;
        }
    }
    if (const auto found = m_dcSMR.find(id); found != m_dcSMR.end()) return found->second;
    log::error("can't find skinned mesh renderer:{}", FiveCC(id));
    return nullptr;
}

Node* CMeshResource::reference(const std::string& name, bool error) {
    if (m_dcGO.empty() && root()) {
        // Only direct children are listed; deeper nodes are not found by name.
        for (Node* child : root()->children()) m_dcGO[child->name()] = child;
    }
    if (const auto found = m_dcGO.find(name); found != m_dcGO.end()) return found->second;
    if (error) log::error("can't find mesh:{}", name);
    return nullptr;
}

Node* CMeshResource::instantiate(bool bActive) {
    if (!isLoaded()) return nullptr;
    if (!root()) {
        log::error("instantiate error{}", id());
        return nullptr;
    }
    Node& copy = root()->instantiate();
    // Otherwise the copy is left as `instantiate` made it.
    if (bActive) copy.setActive(true);
    return &copy;
}

void CMeshResource::Destroy() {
    m_dcSMR.clear();
    m_dcGO.clear();
    CResource::Destroy();
}

}  // namespace brisel
