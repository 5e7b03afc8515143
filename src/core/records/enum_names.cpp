/*
 * Translates between enumeration values and their names by walking the name list and the value
 * array in step, so the order of both must agree.
 */
#include "core/records/enum_names.h"

#include <algorithm>

namespace brisel {
namespace {

/// Cuts the first name off a comma-separated list.
std::string_view takeEnumName(std::string_view& names) {
    constexpr std::string_view SEPARATORS = ", ";
    // With only separators left, the search gives `npos`; the minimum turns that into the whole
    // length and the name comes out empty.
    names.remove_prefix(std::min(names.find_first_not_of(SEPARATORS), names.size()));
    const std::string_view name = names.substr(0, names.find_first_of(SEPARATORS));
    names.remove_prefix(name.size());
    return name;
}

}  // namespace

std::string EnumNames::nameOf(int64_t value) const {
    std::string_view rest = m_names;
    for (const int64_t candidate : m_values) {
        // Taken even when the value differs, to keep the names aligned with the values.
        const std::string_view name = takeEnumName(rest);
        if (candidate == value) return std::string(name);
    }
    return std::to_string(value);
}

std::optional<int64_t> EnumNames::valueOf(std::string_view name) const {
    std::string_view rest = m_names;
    for (const int64_t value : m_values) {
        if (takeEnumName(rest) == name) return value;
    }
    return std::nullopt;
}

}  // namespace brisel
