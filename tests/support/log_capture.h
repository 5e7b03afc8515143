#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/log.h"

namespace brisel::test {

/// Keeps the log's messages away from the console, for a test to look at.
class LogCapture {
public:
    LogCapture();

    /// Warnings and errors, in order.
    const std::vector<std::string>& problems() const { return m_problems; }
    /// Whether any message, information included, holds this text.
    bool contains(std::string_view text) const;
    /// Forgets the warnings and errors that hold this text, and answers how many there were.
    size_t take(std::string_view text);
    void clear();

private:
    std::vector<std::string> m_problems;
    std::vector<std::string> m_information;
    engine::log::Listener m_listener;
};

}  // namespace brisel::test
