#pragma once

#include <yaml-cpp/yaml.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

/// Reads the window layouts of content/windows for the header generator and the packer; see docs/content/windows.md.
namespace layout {

/// A mistake in a layout, as "file:line: key: what".
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A YAML value that remembers where it was written.
struct Value {
    YAML::Node node;
    std::string file;
    std::string key;

    Value() = default;
    Value(const YAML::Node& node, std::string file, std::string key);
    Value(const Value&) = default;
    Value& operator=(const Value& other);  // rebinds; assigning a YAML::Node would write through to its document

    [[noreturn]] void fail(const std::string& what) const;
    std::string text() const;
    int integer() const;
    float number() const;
    bool boolean() const;
    /// "1.16.0", decimal or 0x hexadecimal.
    uint32_t id() const;
    /// The elements of a sequence, or the value alone.
    std::vector<Value> items() const;
    /// Exactly `count` elements.
    std::vector<Value> items(size_t count) const;
    /// The entries of a mapping, in order.
    std::vector<Value> entries() const;
};

/// The keys of a window or control after its styles have been applied.
struct Properties {
    Value origin;
    std::map<std::string, Value> values;  ///< a slot's keys are flattened to "1.part", "1.size" and so on
    std::vector<Value> flags;             ///< flags add up over the styles

    const Value* find(const std::string& key) const;
    const Value& require(const std::string& key) const;
};

struct Control {
    std::string kind;
    std::string name;  ///< with the kind in front: "BUTTON_OK"
    uint32_t id = 0;
    int order = 0;  ///< place among its siblings
    float shiftX = 0.0f;
    float shiftY = 0.0f;
    Properties properties;
    std::vector<uint32_t> contents;
    std::vector<uint32_t> group;
};

struct Window {
    std::string name;  ///< of the file, without its extension
    uint32_t id = 0;
    Properties properties;
    std::vector<Control> controls;  ///< owners before their contents
};

/// Every layout below `folder`, by file name. Throws Error.
std::vector<Window> readWindows(const std::filesystem::path& folder);

}  // namespace layout
