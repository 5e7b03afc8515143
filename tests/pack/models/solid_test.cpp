/*
 * Counts the quads that meshBricks makes of two overlapping boxes, with a side skipped and with
 * none.
 */
#include "pack/models/solid.h"

#include <gtest/gtest.h>

namespace pack::models {
namespace {

TEST(Solid, SceneryKeepsWholeTheFacesThatAnotherBoxCutsInto) {
    const std::vector<Brick> crown = {{{0, 0, 0}, {4, 4, 4}, engine::Color32{0, 200, 0, 255}},
                                      {{-1, 1, -1}, {2, 3, 2}, engine::Color32{0, 100, 0, 255}}};
    const auto quads = [&](const SkippedSides& skipped) { return meshBricks(crown, 1.0f, skipped).indices.size() / 6; };
    // Two boxes with five uncut faces each, one side being skipped: 2 * 5.
    EXPECT_EQ(quads({false, false, true}), 10u);
    EXPECT_GT(quads({}), 12u) << "a closed model has only its surface";
}

}  // namespace
}  // namespace pack::models
