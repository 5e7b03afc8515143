#pragma once

#include <string_view>

#include "support/driver.h"

namespace brisel::test {

/// In the open shop, swipes to the goods of that name and taps for one more of them.
void chooseGoods(Driver& game, std::string_view name);
/// Buys what has been chosen, confirms the list of it and reads the shopkeeper's farewell.
void payAndLeave(Driver& game);

}  // namespace brisel::test
