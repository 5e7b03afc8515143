/*
 * Converts YAML nodes into C++ types and turns a mismatch into an Error with file, line and key.
 * The typed getters share one template that calls fail, while id takes the text first and parses
 * it by hand. Lists and mappings are handed out as new values that carry the file along, so a
 * nested mistake can still be located.
 */
#include <charconv>
#include <optional>

#include "layout_source.h"

namespace layout {
namespace {

// Accepts digits up to the last character. from_chars stops at the first foreign one, so the end
// pointer check rejects "12a"; empty or overflowing text sets an error code.
std::optional<uint32_t> parseUnsigned(std::string_view text, int base) {
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, base);
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

// Dotted ids pack as 8, 8 and 16 bits: "1.16.0" gives 1 << 24 | 16 << 16 | 0 = 17825792. A single
// dot is refused, and a third one lands in the last part, where parseUnsigned rejects it.
std::optional<uint32_t> parseId(std::string_view text) {
    if (text.starts_with("0x")) return parseUnsigned(text.substr(2), 16);
    const size_t first = text.find('.');
    if (first == std::string_view::npos) return parseUnsigned(text, 10);
    const size_t second = text.find('.', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const auto upper = parseUnsigned(text.substr(0, first), 10);
    const auto middle = parseUnsigned(text.substr(first + 1, second - first - 1), 10);
    const auto lower = parseUnsigned(text.substr(second + 1), 10);
    if (!upper || !middle || !lower || *upper > 0xFF || *middle > 0xFF || *lower > 0xFFFF) return std::nullopt;
    return *upper << 24 | *middle << 16 | *lower;
}

template <class T>
T convert(const Value& value, const char* expected) {
    T result{};
    if (!YAML::convert<T>::decode(value.node, result)) value.fail(std::string("expected ") + expected);
    return result;
}

}  // namespace

Value::Value(const YAML::Node& node, std::string file, std::string key)
    : node(node), file(std::move(file)), key(std::move(key)) {}

Value& Value::operator=(const Value& other) {
    node.reset(other.node);
    file = other.file;
    key = other.key;
    return *this;
}

void Value::fail(const std::string& what) const {
    // Marks count lines from zero.
    throw Error(file + ":" + std::to_string(node.Mark().line + 1) + ": " + key + ": " + what);
}

std::string Value::text() const {
    return convert<std::string>(*this, "a text");
}

int Value::integer() const {
    return convert<int>(*this, "a whole number");
}

float Value::number() const {
    return convert<float>(*this, "a number");
}

bool Value::boolean() const {
    return convert<bool>(*this, "true or false");
}

uint32_t Value::id() const {
    const std::string written = text();
    const auto id = parseId(std::string_view(written).substr(written.starts_with('+') ? 1 : 0));
    if (!id) fail("\"" + written + "\" is not an identifier");
    return *id;
}

std::vector<Value> Value::items() const {
    if (!node.IsSequence()) return {*this};
    std::vector<Value> result;
    for (const YAML::Node& item : node) result.emplace_back(item, file, key);
    return result;
}

std::vector<Value> Value::items(size_t count) const {
    if (!node.IsSequence() || node.size() != count) fail("expected a list of " + std::to_string(count) + " values");
    return items();
}

std::vector<Value> Value::entries() const {
    // A key with nothing after it is null and counts as an empty mapping.
    if (node.IsNull()) return {};
    if (!node.IsMap()) fail("expected a mapping");
    std::vector<Value> result;
    // The entry's own key replaces the mapping's, so a later failure names the entry.
    for (const auto& entry : node) result.emplace_back(entry.second, file, entry.first.Scalar());
    return result;
}

const Value* Properties::find(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

const Value& Properties::require(const std::string& key) const {
    const Value* value = find(key);
    // A missing key has no line of its own, so the error points at the origin.
    if (!value) origin.fail("\"" + key + "\" is missing");
    return *value;
}

}  // namespace layout
