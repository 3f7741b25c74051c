#pragma once

// Time spans, and the calendar clock. Game time is not read from here: the stage is told how much has passed.

#include "engine/Service.h"

#include <chrono>
#include <functional>

namespace engine {

using Seconds = std::chrono::duration<double>;

class Clock : public Service<Clock> {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    explicit Clock(std::function<TimePoint()> source = std::chrono::system_clock::now) : source_(std::move(source)) {}

    TimePoint now() const { return source_(); }

private:
    std::function<TimePoint()> source_;
};

inline Clock& clock() {
    return Clock::current();
}

} // namespace engine
