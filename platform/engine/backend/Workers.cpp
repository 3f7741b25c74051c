/*
 * Runs posted jobs on threads that share one queue, with `mutex_` guarding the queue and the stop
 * flag.
 */
#include "engine/backend/Workers.h"

#include <algorithm>

namespace engine {

Workers::Workers(unsigned count) : count_(std::max(count, 1U)) {}

Workers::~Workers() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    // The threads are declared last, so they are destroyed, and thereby joined, before the mutex
    // and queue they use.
    wakeUp_.notify_all();
}

void Workers::post(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
        if (threads_.size() < count_)
            threads_.emplace_back([this] { work(); });
    }
    wakeUp_.notify_one();
}

void Workers::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wakeUp_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_)
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs unlocked, so other threads can take jobs meanwhile. An exception leaving a job
        // would end the program.
        job();
    }
}

} // namespace engine
