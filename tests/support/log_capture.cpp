#include "support/log_capture.h"

#include <algorithm>

namespace brisel::test {
namespace {

auto holding(std::string_view text) {
    return [text](const std::string& message) { return message.find(text) != std::string::npos; };
}

}  // namespace

LogCapture::LogCapture()
    : m_listener([this](engine::log::Level level, std::string_view text) {
          (level == engine::log::Level::Info ? m_information : m_problems).emplace_back(text);
      }) {}

bool LogCapture::contains(std::string_view text) const {
    return std::ranges::any_of(m_problems, holding(text)) || std::ranges::any_of(m_information, holding(text));
}

size_t LogCapture::take(std::string_view text) {
    return std::erase_if(m_problems, holding(text));
}

// Gives the memory back too, so that a test that measures the heap does not count the messages.
void LogCapture::clear() {
    m_problems = {};
    m_information = {};
}

}  // namespace brisel::test
