/*
 * Stacks source maps and looks things up in the stack, with later maps lying over earlier ones.
 * Library::expand and Library::find call each other to replace each `use` by the layers it names,
 * until none is left. The order in which maps are added is therefore what decides which value
 * wins.
 */
#include "pack/models/layers.h"

#include <algorithm>

namespace pack::models {

Source Layers::operator[](std::string_view key) const {
    for (auto map = m_maps.rbegin(); map != m_maps.rend(); ++map) {
        if (map->has(key)) return (*map)[key];
    }
    return m_maps.empty() ? Source() : m_maps.back()[key];
}

std::vector<Source> Layers::allItems(std::string_view key) const {
    std::vector<Source> items;
    for (const Source& map : m_maps) std::ranges::copy(map[key].items(), std::back_inserter(items));
    return items;
}

std::vector<Layers::Named> Layers::entries() const {
    std::vector<Named> named;
    for (const Source& map : m_maps) {
        for (const Source::Entry& entry : map.entries()) {
            // A later map with the same name adds a layer to the existing entry, which keeps its
            // first place and key.
            auto found = std::ranges::find(named, entry.key.text(), [](const Named& one) { return one.key.text(); });
            if (found == named.end()) found = named.insert(found, {entry.key, {}});
            found->layers.add(entry.value);
        }
    }
    return named;
}

std::vector<Layers::Named> Layers::byName(std::string_view key) const {
    Layers below;
    for (const Source& map : m_maps) below.add(map[key]);
    return below.entries();
}

Source Layers::merged(std::string_view key) const {
    Source all;
    for (const Source& map : m_maps) {
        // Each map goes over the result so far, so the loop must run from the lowest up.
        if (const Source value = map[key]) all = value.over(all);
    }
    return all;
}

void Layers::allowKeys(std::initializer_list<std::string_view> keys) const {
    for (const Source& map : m_maps) map.allowKeys(keys);
}

Layers Library::expand(const Layers& layers, const std::vector<Layers::Named>& siblings, int depth) const {
    constexpr int DEEPEST_USE = 16;
    Layers expanded;
    for (const Source& map : layers.maps()) {
        for (const Source& name : map["use"].items()) {
            if (depth > DEEPEST_USE) name.fail("uses itself");
            // A node may be named after the shape that it uses.
            const auto sibling = std::ranges::find_if(siblings, [&](const Layers::Named& other) {
                // The node itself is told apart by address, so layers must be the very object
                // inside siblings. A copy would find itself by name and run into the depth limit.
                return other.key.text() == name.text() && &other.layers != &layers;
            });
            expanded.add(sibling != siblings.end() ? expand(sibling->layers, siblings, depth + 1)
                                                   : find(name, depth + 1));
        }
        // The map follows what it uses and so overrides it. Dropping `use` keeps a second
        // expansion from laying the same shape under it again.
        expanded.add(map.has("use") ? map.without({"use"}) : map);
    }
    return expanded;
}

Layers Library::find(const Source& name, int depth) const {
    // Shapes come before models of the same name. No siblings are passed on, so a `use` inside a
    // shape can't reach the nodes of whoever uses it.
    if (const auto shape = shapes.find(name.text()); shape != shapes.end())
        return expand(Layers(shape->second), {}, depth);
    const auto model = models.find(parseId(name.text()).value_or(0));
    if (model == models.end()) name.fail("there is no shape or model \"{}\"", name.text());
    return expand(model->second.layers, {}, depth);
}

Sides::Sides(const std::string& name) {
    const size_t plus = name.find('+');
    // Without a plus both sides get the whole name, and isPair is false.
    first = name.substr(0, plus);
    second = plus == std::string::npos ? first : name.substr(plus + 1);
}

}  // namespace pack::models
