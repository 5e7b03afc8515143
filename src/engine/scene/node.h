#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/maths/maths.h"
#include "engine/scene/component.h"

namespace engine {

/// Which descendants a search visits. The node it starts from is always visited, and disabled components are found.
enum class Search { Active, All };

/// What stays the same when a node gets another parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// A named place in the scene's tree, which owns its children and components.
class Node final : public Tracked {
public:
    /// A new active node on layer 0, at the origin of its parent or of the scene.
    static Node& create(std::string name, Node* parent = nullptr);
    /// The first node of that name in the scene, among those that are active. Null when there is none.
    static Node* findInScene(std::string_view name);

    explicit Node(std::string name);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    /// A deep copy of this node or template in the scene, with the same name, local placement and active flag.
    Node& instantiate(Node* parent = nullptr) const;

    /// Runs the `destroyed` hooks of the whole subtree and removes it. The memory lives to the end of the step.
    void destroyNow();
    /// The same, at the end of the step.
    void destroy();
    /// Lets a root node, and so its subtree, survive the loading of scenes.
    void keepAcrossScenes();

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    int layer() const { return m_layer; }
    void setLayer(int layer) { m_layer = layer & 31; }
    void setLayerRecursively(int layer);
    /// The node's own flag.
    bool isActive() const { return m_active; }
    /// This node and all above it are active.
    bool isActiveInTree() const { return m_activeInTree; }
    void setActive(bool active);
    /// Part of a model in a package. Templates never run, draw or collide.
    bool isTemplate() const { return m_template; }

    // The tree.

    Node* parent() const { return m_parent; }
    Node& root();
    /// Null makes it a root of the scene.
    void setParent(Node* parent, Keep keep = Keep::WorldPlacement);
    size_t childCount() const { return m_children.size(); }
    Node& child(size_t index) const { return *m_children[index]; }
    /// A copy of the list, which callbacks cannot disturb.
    std::vector<Node*> children() const;
    /// This node and its descendants, depth first.
    std::vector<Node*> subtree(Search search = Search::Active);
    /// This node or the first descendant of that name, depth first, active or not.
    Node* find(std::string_view name);

    // Placement.

    const Vec3& localPosition() const { return m_localPosition; }
    const Quat& localRotation() const { return m_localRotation; }
    const Vec3& localScale() const { return m_localScale; }
    Vec3 localEuler() const { return toEuler(m_localRotation); }
    void setLocalPosition(const Vec3& position);
    void setLocalRotation(const Quat& rotation);
    void setLocalScale(const Vec3& scale);
    void setLocalEuler(const Vec3& degrees) { setLocalRotation(fromEuler(degrees)); }

    Vec3 position() const { return Vec3(localToWorld()[3]); }
    Quat rotation() const;
    Vec3 euler() const { return toEuler(rotation()); }
    /// The lengths of the node's axes in the world.
    Vec3 worldScale() const;
    void setPosition(const Vec3& position);
    void setRotation(const Quat& rotation);
    void setEuler(const Vec3& degrees) { setRotation(fromEuler(degrees)); }
    /// Turns +z towards a point; the rotation stays when the node stands on that point.
    void lookAt(const Vec3& target, const Vec3& worldUp = VEC3_UP);

    Vec3 right() const { return rotation() * VEC3_RIGHT; }
    Vec3 up() const { return rotation() * VEC3_UP; }
    Vec3 forward() const { return rotation() * VEC3_FORWARD; }

    const Mat4& localToWorld() const {
        if (m_placementStale) refreshPlacement();
        return m_localToWorld;
    }
    /// An axis with scale 0 maps to 0.
    Mat4 worldToLocal() const;
    Vec3 toWorld(const Vec3& localPoint) const { return transformPoint(localToWorld(), localPoint); }
    Vec3 toLocal(const Vec3& worldPoint) const { return transformPoint(worldToLocal(), worldPoint); }

    // Components. `T` of a search is a class or an interface; results come in the order of addition.

    /// Runs `created`, and `activated` when the node is active, before it returns.
    template <class T>
    T& addComponent() {
        return static_cast<T&>(addComponent(componentTypeOf<T>()));
    }
    Component& addComponent(const ComponentType& type);
    size_t componentCount() const { return m_components.size(); }
    Component& componentAt(size_t index) const { return *m_components[index]; }

    template <class T>
    T* component() const {
        for (const auto& candidate : m_components)
            if (T* found = dynamic_cast<T*>(candidate.get())) return found;
        return nullptr;
    }
    template <class T = Component>
    std::vector<T*> components() const {
        std::vector<T*> found;
        collect(found);
        return found;
    }
    /// The first on this node or below it.
    template <class T>
    T* componentInTree(Search search = Search::Active) const {
        if (T* found = component<T>()) return found;
        for (const auto& below : m_children)
            if (search == Search::All || below->m_active)
                if (T* found = below->componentInTree<T>(search)) return found;
        return nullptr;
    }
    template <class T = Component>
    std::vector<T*> componentsInTree(Search search = Search::Active) const {
        std::vector<T*> found;
        collectInTree(found, search);
        return found;
    }

    /// Calls `call(T&)` for every running component of this node that is a `T`; answers whether there was one.
    template <class T, class Call>
    bool deliver(Call&& call) {
        bool delivered = false;
        for (Component* candidate : components()) {
            T* receiver = dynamic_cast<T*>(candidate);
            if (!receiver || !candidate->isRunning()) continue;
            call(*receiver);
            delivered = true;
        }
        return delivered;
    }

private:
    friend class Component;
    friend class World;
    friend class Model;

    template <class T>
    void collect(std::vector<T*>& found) const {
        for (const auto& candidate : m_components)
            if (T* match = dynamic_cast<T*>(candidate.get())) found.push_back(match);
    }
    template <class T>
    void collectInTree(std::vector<T*>& found, Search search) const {
        collect(found);
        for (const auto& below : m_children)
            if (search == Search::All || below->m_active) below->collectInTree(found, search);
    }

    Node& adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> detach();
    Component& attach(const ComponentType& type);
    static void bringToLife(Component& component);
    Node& copyBare(Node* parent, NodeMap& map) const;
    void refreshActive();
    void invalidatePlacement();
    void refreshPlacement() const;

    std::string m_name;
    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;

    Vec3 m_localPosition;
    Quat m_localRotation;
    Vec3 m_localScale = VEC3_ONE;
    mutable Mat4 m_localToWorld;
    mutable Quat m_worldRotation;
    mutable bool m_placementStale = true;

    int m_layer = 0;
    bool m_active = true;
    bool m_activeInTree = true;
    bool m_template = false;
    bool m_kept = false;
    bool m_beingDestroyed = false;
};

/// Leads from the nodes of a tree that is being copied to their copies.
class NodeMap {
public:
    /// A node outside the copied tree maps to itself.
    Node* operator()(Node* original) const {
        const auto found = m_copies.find(original);
        return found == m_copies.end() ? original : found->second;
    }

private:
    friend class Node;
    std::unordered_map<const Node*, Node*> m_copies;
    Node* m_rootCopy = nullptr;
};

}  // namespace engine
