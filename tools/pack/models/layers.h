#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/frame/source.h"

namespace pack::models {

/// One thing that several maps describe together, each laid over those before it: a shape, then what its user adds.
class Layers {
public:
    struct Named;

    Layers() = default;
    explicit Layers(Source map) { add(std::move(map)); }

    void add(Source map) { m_maps.push_back(std::move(map)); }
    void add(const Layers& above) { m_maps.insert(m_maps.end(), above.m_maps.begin(), above.m_maps.end()); }
    const std::vector<Source>& maps() const { return m_maps; }

    /// The topmost value of a key; absent when no layer has it.
    Source operator[](std::string_view key) const;
    template <class T>
    T get(std::string_view key, T fallback) const {
        const Source value = (*this)[key];
        return value ? value.as<T>() : fallback;
    }
    /// The items of a key in every layer, lowest first.
    std::vector<Source> allItems(std::string_view key) const;
    /// The entries of the maps under a key, gathered by name in the order of their first appearance.
    std::vector<Named> byName(std::string_view key) const;
    /// The same for the layers' own entries.
    std::vector<Named> entries() const;
    /// The maps under a key as one, the topmost value of each entry winning.
    Source merged(std::string_view key) const;
    void allowKeys(std::initializer_list<std::string_view> keys) const;

private:
    std::vector<Source> m_maps;
};

struct Layers::Named {
    Source key;
    Layers layers;
};

/// What all model files share by name.
struct Library {
    std::map<std::string, Source> shapes;
    std::map<std::string, Source> motions;
    std::map<std::string, Source> poses;
    std::map<uint32_t, Layers::Named> models;

    /// The layers, with whatever each one says to `use` laid under it.
    Layers expand(const Layers& layers, const std::vector<Layers::Named>& siblings = {}, int depth = 0) const;
    /// A shape by its name or a model by its identifier, expanded.
    Layers find(const Source& name, int depth = 0) const;
};

/// A name such as `LArm+RArm` stands for a left and a right thing, the second the mirror image of the first.
struct Sides {
    explicit Sides(const std::string& name);

    bool isPair() const { return first != second; }
    const std::string& of(bool mirrored) const { return mirrored ? second : first; }

    std::string first;
    std::string second;
};

}  // namespace pack::models
