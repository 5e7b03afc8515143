#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace engine::log {

enum class Level { Info, Warning, Error };

void write(Level level, std::string_view text);
void writeFormatted(Level level, fmt::string_view pattern, fmt::format_args arguments);

template <class... Args>
void info(fmt::format_string<const Args&...> pattern, const Args&... arguments) {
    writeFormatted(Level::Info, pattern, fmt::make_format_args(arguments...));
}
template <class... Args>
void warning(fmt::format_string<const Args&...> pattern, const Args&... arguments) {
    writeFormatted(Level::Warning, pattern, fmt::make_format_args(arguments...));
}
template <class... Args>
void error(fmt::format_string<const Args&...> pattern, const Args&... arguments) {
    writeFormatted(Level::Error, pattern, fmt::make_format_args(arguments...));
}

/// Whether information is printed too, beside warnings and errors.
void setVerbose(bool verbose);

/// Takes every message in place of the console for as long as it lives. The newest listener is the one that hears.
class Listener {
public:
    using Callback = std::function<void(Level, std::string_view)>;

    explicit Listener(Callback callback);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    void operator()(Level level, std::string_view text) const { m_callback(level, text); }

private:
    Callback m_callback;
};

}  // namespace engine::log
