#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace brisel {

/// The member names of one enumeration, for log messages and content files. Made by `BRISEL_ENUM_NAMES`.
class EnumNames {
public:
    constexpr EnumNames(std::string_view commaSeparated, std::span<const int64_t> values)
        : m_names(commaSeparated), m_values(values) {}

    /// The first name of that value, or the number itself when it has none.
    std::string nameOf(int64_t value) const;
    std::optional<int64_t> valueOf(std::string_view name) const;
    /// Every name, separated by commas.
    std::string_view all() const { return m_names; }

    template <class... Enum>
    static constexpr std::array<int64_t, sizeof...(Enum)> numbers(Enum... values) {
        return {static_cast<int64_t>(values)...};
    }

private:
    std::string_view m_names;
    std::span<const int64_t> m_values;
};

/// Names the members of an enumeration. Write it at namespace scope in the header that declares the enumeration:
///
///     enum class e_Patch : int8_t { None, H3, V3, HV9 };
///     BRISEL_ENUM_NAMES(e_Patch, None, H3, V3, HV9);
#define BRISEL_ENUM_NAMES(Enum, ...)                                              \
    inline ::brisel::EnumNames enumNames(Enum) {                                  \
        using enum Enum;                                                          \
        static constexpr auto VALUES = ::brisel::EnumNames::numbers(__VA_ARGS__); \
        return {#__VA_ARGS__, VALUES};                                            \
    }                                                                             \
    static_assert(std::is_enum_v<Enum>)

template <class Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) {
    enumNames(value);
};

template <NamedEnum Enum>
std::string nameOf(Enum value) {
    return enumNames(value).nameOf(static_cast<int64_t>(value));
}

template <NamedEnum Enum>
std::optional<Enum> enumFromName(std::string_view name) {
    const auto value = enumNames(Enum{}).valueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

}  // namespace brisel
