#pragma once

#include <span>
#include <string_view>

#include "support/driver.h"

namespace brisel::test {

/// A stretch of the default adventure, played by touch alone. Each begins where the one before it ends.
struct Stage {
    std::string_view name;
    void (*play)(Driver& game);
};

/// From the title with an empty data folder to the end of the credits.
std::span<const Stage> adventureStages();

}  // namespace brisel::test
