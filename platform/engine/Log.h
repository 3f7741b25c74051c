#pragma once

// The log: lines in fmt's format, dropped unless the program has set a sink. Never log a token, a password or a body.

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

using LogSink = std::function<void(std::string_view line)>;

/// An empty sink turns the log off. Any thread may log; the sink is given one line at a time.
void setLogSink(LogSink sink);

void logFormatted(fmt::string_view format, fmt::format_args args);

template <class... Args>
void log(fmt::format_string<Args...> format, Args&&... args) {
    logFormatted(format, fmt::make_format_args(args...));
}

} // namespace engine
