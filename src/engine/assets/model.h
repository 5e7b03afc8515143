#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace engine {

struct ModelData;

/// A tree of template nodes. Copy it, or any node of it, into the scene with `Node::instantiate`.
class Model {
public:
    /// Throws `AssetError` for an unknown shader or component, or a malformed picture.
    explicit Model(ModelData data);

    /// Changes to a template, such as its layers and materials, reach the copies made afterwards.
    Node& root() const { return *m_root; }

private:
    std::unique_ptr<Node> m_root;
};

}  // namespace engine
