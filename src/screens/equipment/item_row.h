#pragma once

#include <cstdint>

/// How far each control of an item's row lies from the row's base identifier.
namespace brisel::item_row {

inline constexpr uint32_t NAME = 0;
inline constexpr uint32_t ICON = 10;
inline constexpr uint32_t CRITICAL = 30;
inline constexpr uint32_t BLOCK = 40;
inline constexpr uint32_t ATTACK = 100;
inline constexpr uint32_t DEFENCE = 200;
inline constexpr uint32_t SKILLS = 400;
inline constexpr uint32_t SKILL_NAME = 500;
inline constexpr uint32_t FRAME = 1000;
inline constexpr uint32_t LOCK = 1010;
inline constexpr uint32_t CRITICAL_TITLE = 1030;
inline constexpr uint32_t BLOCK_TITLE = 1040;
inline constexpr uint32_t ATTACK_TITLE = 10100;
inline constexpr uint32_t DEFENCE_TITLE = 10200;

}  // namespace brisel::item_row
