#pragma once

#include <gmock/gmock.h>

#include "support/driver.h"

namespace brisel::test {

/// The fixture of the whole-game tests. A warning or error that the test has not taken from `log` fails it.
class Play : public testing::Test, public Driver {
protected:
    void TearDown() override {
        constexpr size_t PROBLEMS_SHOWN = 12;
        stop();
        for (size_t i = 0; i < std::min(log.problems().size(), PROBLEMS_SHOWN); ++i)
            ADD_FAILURE() << "unexpected in the log: " << log.problems()[i];
    }
};

}  // namespace brisel::test
