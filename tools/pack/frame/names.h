#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/records/enum_names.h"
#include "engine/maths/color.h"

namespace pack {

/// The names that any content file may use for a number or a colour, and the ways of writing those.
class Names {
public:
    /// False when the name is taken.
    bool addNumber(const std::string& name, int64_t value) { return m_numbers.emplace(name, value).second; }
    bool addColor(const std::string& name, engine::Color32 color) { return m_colors.emplace(name, color).second; }

    /// Terms joined by "|". A term is a decimal or hexadecimal number, an identifier (`1.16.0`), `true` or `false`,
    /// a member of `members`, a name, a flag (`story:12`, `not story:12`), `cc:text`, or a colour as 0xAARRGGBB.
    std::optional<int64_t> integer(std::string_view text, const brisel::EnumNames* members = nullptr) const;
    /// A palette name, `#RRGGBB`, `0xRRGGBB`, `#RRGGBBAA` or `0xAARRGGBB`; `red*0.8` is darker, `red/0.5` half clear.
    std::optional<engine::Color32> color(std::string_view text) const;

private:
    std::optional<int64_t> term(std::string_view text, const brisel::EnumNames* members) const;
    std::optional<int64_t> flag(std::string_view text) const;

    std::map<std::string, int64_t, std::less<>> m_numbers;
    std::map<std::string, engine::Color32, std::less<>> m_colors;
};

/// These take the whole text or nothing.
std::optional<int64_t> parseInteger(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
/// `1.16.0` or `001_016_00000`.
std::optional<uint32_t> parseId(std::string_view text);
/// The way content files write an identifier.
std::string idText(uint32_t id);

}  // namespace pack
