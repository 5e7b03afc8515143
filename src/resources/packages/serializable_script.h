#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Package;
}

namespace brisel {

/// A data asset: one binary file of the game. It keeps its bytes alive, with or without the package.
class CSerializableScript {
public:
    CSerializableScript(std::string name, std::shared_ptr<const std::vector<uint8_t>> bytes)
        : m_buffer(*bytes), m_name(std::move(name)), m_bytes(std::move(bytes)) {}

    static std::optional<CSerializableScript> find(const engine::Package& package, std::string_view name);
    /// From the built-in resources.
    static std::optional<CSerializableScript> builtIn(std::string_view name);

    const std::string& name() const { return m_name; }

    std::span<const uint8_t> m_buffer;

private:
    std::string m_name;
    std::shared_ptr<const std::vector<uint8_t>> m_bytes;
};

}  // namespace brisel
