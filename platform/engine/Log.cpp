/*
 * Formats a line only when a sink is set, and calls it under the mutex, so a sink must not log
 * itself.
 */
#include "engine/Log.h"

#include <mutex>

namespace engine {
namespace {

std::mutex sinkMutex;
LogSink currentSink;

} // namespace

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(sinkMutex);
    currentSink = std::move(sink);
}

void logFormatted(fmt::string_view format, fmt::format_args args) {
    const std::scoped_lock lock(sinkMutex);
    if (currentSink)
        currentSink(fmt::vformat(format, args));
}

} // namespace engine
