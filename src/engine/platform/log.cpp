/*
 * Sends each message to the newest living listener, or to a coloured console on stderr when there
 * is none. Formatted messages are put together first and then take the same path. One lock guards
 * the list of listeners and stays held while a message is delivered.
 */
#include "engine/platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <vector>

namespace engine::log {
namespace {

/// The socket threads write too.
std::recursive_mutex logLock;
std::vector<const Listener*> listeners;

// Built at first use, so messages written during static initialisation work too.
spdlog::logger& console() {
    static spdlog::logger logger = [] {
        spdlog::logger made("console", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%^%l%$: %v");
        made.set_level(spdlog::level::warn);
        return made;
    }();
    return logger;
}

}  // namespace

void write(Level level, std::string_view text) {
    // Indexed by Level, so it must keep the order of that enum.
    constexpr spdlog::level::level_enum CONSOLE_LEVELS[] = {spdlog::level::info, spdlog::level::warn,
                                                            spdlog::level::err};
    // Held during the callback as well: a listener can't be destroyed by another thread while it
    // is hearing a message.
    const std::scoped_lock lock(logLock);
    if (listeners.empty())
        console().log(CONSOLE_LEVELS[static_cast<int>(level)], text);
    else
        (*listeners.back())(level, text);
}

void writeFormatted(Level level, fmt::string_view pattern, fmt::format_args arguments) {
    write(level, fmt::vformat(pattern, arguments));
}

void setVerbose(bool verbose) {
    console().set_level(verbose ? spdlog::level::info : spdlog::level::warn);
}

Listener::Listener(Callback callback) : m_callback(std::move(callback)) {
    const std::scoped_lock lock(logLock);
    listeners.push_back(this);
}

Listener::~Listener() {
    const std::scoped_lock lock(logLock);
    // Searches the whole list, so listeners may end in any order.
    std::erase(listeners, this);
}

}  // namespace engine::log
