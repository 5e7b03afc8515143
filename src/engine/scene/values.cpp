/*
 * Copies the named values of a component's template data into the component's own fields. Whole
 * numbers and truth values go through one clamping conversion, and floats, vectors and colours
 * through another that fills field by field. A name that is not in the data leaves the field
 * alone, so defaults set beforehand survive.
 */
#include "engine/scene/values.h"

#include <algorithm>
#include <limits>

#include "engine/scene/node.h"

namespace engine {
namespace {

template <class Integer>
void readInteger(const NamedValue* value, Integer& field) {
    using Limits = std::numeric_limits<Integer>;
    if (!value || value->numbers.empty() || std::isnan(value->numbers[0])) return;
    // The clamp comes first because casting a double that the type can't hold is undefined; NaN
    // would pass through it, hence the return above. As uint32_t -5 becomes 0, as int 2.9 becomes
    // 2, as bool 0.5 becomes true.
    field = static_cast<Integer>(std::clamp<double>(value->numbers[0], Limits::min(), Limits::max()));
}

}  // namespace

const NamedValue* Values::find(std::string_view name) const {
    const auto found = std::ranges::find(m_data.values, name, &NamedValue::name);
    return found == m_data.values.end() ? nullptr : &*found;
}

// Stops at the shorter of the two lists: a Color given three numbers keeps its alpha, and surplus
// numbers are ignored.
void Values::readFloats(std::string_view name, std::initializer_list<float*> fields) const {
    const NamedValue* value = find(name);
    if (!value) return;
    for (size_t i = 0; i < std::min(fields.size(), value->numbers.size()); ++i)
        *fields.begin()[i] = static_cast<float>(value->numbers[i]);
}

void Values::read(std::string_view name, bool& field) const {
    readInteger(find(name), field);
}

void Values::read(std::string_view name, int& field) const {
    readInteger(find(name), field);
}

void Values::read(std::string_view name, uint32_t& field) const {
    readInteger(find(name), field);
}

void Values::read(std::string_view name, float& field) const {
    readFloats(name, {&field});
}

void Values::read(std::string_view name, Vec2& field) const {
    readFloats(name, {&field.x, &field.y});
}

void Values::read(std::string_view name, Vec3& field) const {
    readFloats(name, {&field.x, &field.y, &field.z});
}

void Values::read(std::string_view name, Vec4& field) const {
    readFloats(name, {&field.x, &field.y, &field.z, &field.w});
}

void Values::read(std::string_view name, Color& field) const {
    readFloats(name, {&field.r, &field.g, &field.b, &field.a});
}

void Values::read(std::string_view name, std::string& field) const {
    if (const NamedValue* value = find(name)) field = value->text;
}

Node* Values::node(std::string_view name) const {
    const NamedValue* value = find(name);
    for (Node* scope = &m_owner; value && scope; scope = scope->parent())
        if (Node* found = scope->find(value->text)) return found;
    return nullptr;
}

}  // namespace engine
