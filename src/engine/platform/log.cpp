#include "engine/platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <vector>

namespace engine::log {
namespace {

std::vector<const Listener*> listeners;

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
    constexpr spdlog::level::level_enum CONSOLE_LEVELS[] = {spdlog::level::info, spdlog::level::warn,
                                                            spdlog::level::err};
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
    listeners.push_back(this);
}

Listener::~Listener() {
    std::erase(listeners, this);
}

}  // namespace engine::log
