#pragma once

// A few threads that run jobs in the order they were given, away from the main thread. They start with the first job
// and wait for work without spinning.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class Workers {
public:
    explicit Workers(unsigned count);
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    /// Lets the jobs under way end, and drops those that have not begun.
    ~Workers();

    /// The job must touch nothing that another thread is changing.
    void post(std::function<void()> job);

private:
    void work();

    unsigned count_;
    std::mutex mutex_;
    std::condition_variable wakeUp_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;
};

} // namespace engine
