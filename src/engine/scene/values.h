#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/color.h"

namespace engine {

class Node;

/// One value that a template gives a component: a text, or one or more numbers (a truth value is 0 or 1).
struct NamedValue {
    std::string name;
    std::vector<double> numbers;
    std::string text;
};

/// A component as a template names it.
struct ComponentData {
    std::string type;
    std::vector<NamedValue> values;
};

/// What `Component::readValues` reads from. A field whose value the template does not give stays as it is.
///
///     void CSwitch::readValues(const Values& values) {
///         values.read("m_radius", m_radius);
///         m_goAnimation = values.node("m_goAnimation");
///     }
class Values {
public:
    Values(const ComponentData& data, Node& owner) : m_data(data), m_owner(owner) {}

    void read(std::string_view name, bool& field) const;
    void read(std::string_view name, int& field) const;
    void read(std::string_view name, uint32_t& field) const;
    void read(std::string_view name, float& field) const;
    void read(std::string_view name, Vec2& field) const;
    void read(std::string_view name, Vec3& field) const;
    void read(std::string_view name, Vec4& field) const;
    /// Three or four numbers in 0..1.
    void read(std::string_view name, Color& field) const;
    void read(std::string_view name, std::string& field) const;
    /// The node that the value names: the nearest of that name, looking below the component's node and then below each
    /// of its ancestors. Null when there is none.
    Node* node(std::string_view name) const;

private:
    const NamedValue* find(std::string_view name) const;
    void readFloats(std::string_view name, std::initializer_list<float*> fields) const;

    const ComponentData& m_data;
    Node& m_owner;
};

}  // namespace engine
