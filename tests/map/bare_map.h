#pragma once

#include "engine/engine.h"
#include "map_fixture.h"
#include "support/log_capture.h"

namespace brisel::maptest {

/// A map manager without the rest of the game. A warning or error that a test does not take fails it.
class BareMap : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(m_log.problems(), testing::IsEmpty()); }
    std::vector<std::string> takeProblems() {
        const std::vector<std::string> problems = m_log.problems();
        m_log.clear();
        return problems;
    }

    test::LogCapture m_log;
    engine::Engine m_engine;
    CMap& map = Node::create("map").addComponent<CMap>();
};

}  // namespace brisel::maptest
