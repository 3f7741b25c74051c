#include "engine/backend/Workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>

namespace engine {
namespace {

/// Calls back when the last job that holds it lets it go.
class OnRelease {
public:
    explicit OnRelease(std::function<void()> released) : released_(std::move(released)) {}
    OnRelease(const OnRelease&) = delete;
    OnRelease& operator=(const OnRelease&) = delete;
    ~OnRelease() { released_(); }

private:
    std::function<void()> released_;
};

TEST(WorkersTest, OnClosingEndTheJobUnderWayAndDropTheRestWithWhatTheyHold) {
    std::promise<void> begun;
    std::promise<void> mayEnd;
    std::atomic<int> ended = 0;
    std::thread::id ranOn;
    {
        Workers workers(1);
        workers.post([&, mayEnd = mayEnd.get_future().share()] {
            ranOn = std::this_thread::get_id();
            begun.set_value();
            // Bounded, so that closing the wrong way fails rather than hangs.
            mayEnd.wait_for(std::chrono::seconds(10));
            ++ended;
        });
        // The first job may end only once this one has been dropped unrun.
        auto guard = std::make_shared<OnRelease>([&] { mayEnd.set_value(); });
        workers.post([&, guard] { ++ended; });
        guard.reset();
        begun.get_future().wait();
    }
    EXPECT_EQ(ended, 1);
    EXPECT_NE(ranOn, std::this_thread::get_id());
}

} // namespace
} // namespace engine
