/*
 * Checks that the first lesson picks a treasure cell by its first parameter alone, and that
 * picking it turns it into floor in the same call.
 */
#include <gmock/gmock.h>

#include "map/cell.h"
#include "map/floor_data.h"
#include "story/tutorial/tl_first.h"

namespace brisel::test {
namespace {

TEST(FirstLessonCells, OnlyACellWhoseFirstParameterIsZeroIsChosenAndMadeFloor) {
    // The second values are swapped on purpose: a zero in second place must not count. The case
    // without parameters covers a cell with no first value to read.
    constexpr uint16_t ZERO_FIRST[] = {0, 7}, OTHER_FIRST[] = {3, 0};
    struct Case {
        const char* name;
        CellParams params;
        bool isChosen;
    };
    const Case cases[] = {
        {"no parameters", {}, false},
        {"first parameter 0", ZERO_FIRST, true},
        {"first parameter 3", OTHER_FIRST, false},
    };
    for (const Case& c : cases) {
        t_Grid cell;
        cell.m_type = t_Room::GRID_TYPE_TREASURE;
        cell.m_param = c.params;
        EXPECT_EQ(CTLFirst::dlSelectGrid(cell), c.isChosen) << c.name;
        EXPECT_EQ(cell.m_type, c.isChosen ? t_Room::GRID_TYPE_FLOOR : t_Room::GRID_TYPE_TREASURE) << c.name;
    }
}

}  // namespace
}  // namespace brisel::test
