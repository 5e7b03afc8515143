/*
 * Builds, copies, moves and destroys the tree of nodes, in which each node is owned by its
 * parent's list or by the world's `roots`. A node gets under a parent through `adopt`, which
 * brings its placement and active state up to date, and leaves its owner through `detach`. Copying
 * builds the bare tree first, then fills in values, and only then runs hooks; destroying runs the
 * hooks first and expires references afterwards. Hooks may change the tree while it is being
 * walked, so the walks that call them go over copied lists.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/scene/values.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

void appendSubtree(Node& node, Search search, std::vector<Node*>& nodes) {
    nodes.push_back(&node);
    for (size_t i = 0; i < node.childCount(); ++i)
        if (search == Search::All || node.child(i).isActive()) appendSubtree(node.child(i), search, nodes);
}

// An inactive node hides its whole subtree here, whereas `find` looks below it too.
Node* findActive(Node& node, std::string_view name) {
    if (!node.isActive()) return nullptr;
    if (node.name() == name) return &node;
    for (size_t i = 0; i < node.childCount(); ++i)
        if (Node* found = findActive(node.child(i), name)) return found;
    return nullptr;
}

}  // namespace

Node::Node(std::string name) : m_name(std::move(name)) {}

Node::~Node() {
    // The newest component goes first, as members do.
    m_children.clear();
    while (!m_components.empty()) m_components.pop_back();
}

Node& Node::create(std::string name, Node* parent) {
    auto node = std::make_unique<Node>(std::move(name));
    if (parent) return parent->adopt(std::move(node));
    return *World::get().roots.emplace_back(std::move(node));
}

Node* Node::findInScene(std::string_view name) {
    for (const auto& root : World::get().roots)
        if (Node* found = findActive(*root, name)) return found;
    return nullptr;
}

Node& Node::adopt(std::unique_ptr<Node> child) {
    child->m_parent = this;
    child->m_template = m_template;
    // A node made under a destroyed parent never runs, and is freed with that parent.
    if (isExpired()) child->expireRefs();
    Node& adopted = *m_children.emplace_back(std::move(child));
    // Comes before `refreshActive`, whose hooks may ask for the world placement and must get the
    // one under the new parent.
    adopted.invalidatePlacement();
    adopted.refreshActive();
    return adopted;
}

// Takes the node out of its owner's list but leaves `m_parent` as it was: the caller must set it
// and give the node a new owner, or the node is freed with the returned pointer.
std::unique_ptr<Node> Node::detach() {
    auto& siblings = m_parent ? m_parent->m_children : World::get().roots;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

Node& Node::copyBare(Node* parent, NodeMap& map) const {
    // Listed before `create`, which adds the copy to this same list when `parent` is this node.
    const std::vector<Node*> originals = children();
    Node& copy = create(m_name, parent);
    if (!map.m_rootCopy) map.m_rootCopy = &copy;
    copy.m_localPosition = m_localPosition;
    copy.m_localRotation = m_localRotation;
    copy.m_localScale = m_localScale;
    copy.m_layer = m_layer;
    copy.setActive(m_active);
    for (const auto& original : m_components) {
        Component& component = copy.attach(*original->m_componentType);
        component.m_enabled = original->m_enabled;
        component.m_templateValues = original->m_templateValues;
    }
    map.m_copies[this] = &copy;
    // A copy placed inside its own original must not be copied along, or the copying never ends.
    for (const Node* original : originals)
        if (original != map.m_rootCopy) original->copyBare(&copy, map);
    return copy;
}

Node& Node::instantiate(Node* parent) const {
    // Gathered before the copy exists, since `parent` may lie inside this tree and the list would
    // then contain the copies too. Both lists run through components first and children next, in
    // the same order, so index `i` means the same component in each.
    const std::vector<Component*> originals = componentsInTree(Search::All);
    NodeMap map;
    Node& copy = copyBare(parent, map);
    const std::vector<Component*> copies = copy.componentsInTree(Search::All);
    for (size_t i = 0; i < copies.size(); ++i) {
        Component& component = *copies[i];
        if (component.m_templateValues) component.readValues(Values(*component.m_templateValues, component.node()));
        component.copyFrom(*originals[i], map);
    }
    // A separate pass, so that a `created` hook finds the values of the whole copy already filled
    // in.
    for (Component* component : copies) bringToLife(*component);
    return copy;
}

void Node::destroyNow() {
    if (m_beingDestroyed || isExpired()) return;
    if (m_template) return log::error("can't destroy a template:{}", m_name);
    m_beingDestroyed = true;

    // A hook may move a child away to save it, or add to the subtree: ask the tree anew each time.
    const auto runHooks = [](const auto& self, Node& node) -> void {
        for (Component* component : node.components()) component->runDestroyHooks();
        // A child that a hook has moved elsewhere or already destroyed no longer has this node as
        // its parent and is skipped.
        for (Node* child : node.children())
            if (child->m_parent == &node) self(self, *child);
    };
    const auto awaitsHooks = [](const Component* component) { return !component->m_beingDestroyed; };
    // Further passes reach components that hooks have added meanwhile; those already dealt with
    // return at once from `runDestroyHooks`.
    do runHooks(runHooks, *this);
    while (std::ranges::any_of(componentsInTree(Search::All), awaitsHooks));

    // A hook has destroyed an ancestor, which took this node along.
    if (isExpired()) return;
    // Only now, so that references into the subtree still work inside the hooks. The active flag
    // is written directly because the components have already stopped running.
    for (Node* node : subtree(Search::All)) {
        node->expireRefs();
        node->m_activeInTree = false;
        for (const auto& component : node->m_components) component->expireRefs();
    }
    localToWorld();  // so that it still knows its place without its parent
    std::unique_ptr<Node> self = detach();
    m_parent = nullptr;
    World::get().bury(std::move(self));
}

void Node::destroy() {
    World::get().destroyLater(*this);
}

void Node::keepAcrossScenes() {
    m_kept = true;
}

void Node::setLayerRecursively(int layer) {
    setLayer(layer);
    for (const auto& below : m_children) below->setLayerRecursively(layer);
}

void Node::setActive(bool active) {
    m_active = active;
    refreshActive();
}

void Node::refreshActive() {
    const bool active = m_active && !isExpired() && (!m_parent || m_parent->m_activeInTree);
    // The nodes below depend on this one only through `m_activeInTree`, so without a change there
    // the walk can end. Activating a node under an inactive parent stops here: its own flag is
    // true, but the result stays false.
    if (active == m_activeInTree) return;
    m_activeInTree = active;
    for (Component* component : components()) component->refreshRunning();
    for (Node* below : children()) below->refreshActive();
}

Node& Node::root() {
    return m_parent ? m_parent->root() : *this;
}

void Node::setParent(Node* parent, Keep keep) {
    if (parent == m_parent || isExpired()) return;
    if (parent && parent->isExpired()) return destroyNow();
    if (m_template || (parent && parent->m_template)) return log::error("can't move a template:{}", m_name);
    for (const Node* above = parent; above; above = above->m_parent)
        if (above == this) return log::error("can't make a node its own descendant:{}", m_name);

    if (keep == Keep::WorldPlacement) {
        // `worldScale` gives lengths, which lose the sign of a mirrored axis. With a local scale
        // of -2 under a parent of scale 3 the length is 6, and the sign makes it -6; under a new
        // parent of scale 2 the local scale becomes -3.
        const Vec3 scale = worldScale() * glm::sign(m_localScale);
        const Vec3 parentScale = parent ? parent->worldScale() : VEC3_ONE;
        const Vec3 place = parent ? parent->toLocal(position()) : position();
        // The local fields are written without marking the placement stale, so `position` and
        // `rotation` go on answering for the old place until the node has moved.
        m_localRotation = parent ? conjugate(parent->rotation()) * rotation() : rotation();
        m_localPosition = place;
        // The lengths of rotated axes are off by rounding errors, which must not creep into an unscaled node.
        for (int axis = 0; axis < 3; ++axis) {
            // A parent axis of length 0 can't be divided by, so the local scale stays as it is.
            const float wanted = parentScale[axis] > 0.0f ? scale[axis] / parentScale[axis] : m_localScale[axis];
            if (std::abs(wanted - m_localScale[axis]) > 1e-5f) m_localScale[axis] = wanted;
        }
    }

    std::unique_ptr<Node> self = detach();
    if (parent) {
        parent->adopt(std::move(self));
        return;
    }
    m_parent = nullptr;
    World::get().roots.push_back(std::move(self));
    // Does for a new root what `adopt` does for a child. A node that was inactive only because of
    // its old parent begins to run here.
    invalidatePlacement();
    refreshActive();
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> nodes;
    nodes.reserve(m_children.size());
    for (const auto& below : m_children) nodes.push_back(below.get());
    return nodes;
}

std::vector<Node*> Node::subtree(Search search) {
    std::vector<Node*> nodes;
    appendSubtree(*this, search, nodes);
    return nodes;
}

Node* Node::find(std::string_view name) {
    if (m_name == name) return this;
    for (const auto& below : m_children)
        if (Node* found = below->find(name)) return found;
    return nullptr;
}

// Runs no hooks, so that `copyBare` can set up a whole tree first. The component keeps a pointer
// to `type`, which must outlive it.
Component& Node::attach(const ComponentType& type) {
    Component& component = *m_components.emplace_back(type.create());
    component.m_node = this;
    component.m_componentType = &type;
    if (isExpired()) component.expireRefs();
    return component;
}

void Node::bringToLife(Component& component) {
    if (component.m_node->m_template || component.m_beingDestroyed || component.isExpired()) return;
    component.m_creationNumber = ++World::get().componentsCreated;
    // Set before `created`, so that a component destroyed inside that hook still gets `destroyed`.
    // One that disables itself there is not activated by the refresh that follows.
    component.m_hasBeenCreated = true;
    component.created();
    component.refreshRunning();
}

Component& Node::addComponent(const ComponentType& type) {
    Component& component = attach(type);
    bringToLife(component);
    return component;
}

}  // namespace engine
