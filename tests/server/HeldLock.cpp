#include "server/HeldLock.h"

#include "server/Player.h"

#include <gtest/gtest.h>

namespace server {

using namespace std::chrono_literals;

HeldLock::HeldLock(GameServer::Options& options) {
    options.clock = [this, clock = options.clock] {
        if (holdNext_.exchange(false)) {
            held_.count_down();
            released_.wait();
        }
        return clock();
    };
}

void HeldLock::whileHeld(GameServer& server, const std::string& renewal, const std::function<void()>& look) {
    holdNext_ = true;
    std::future<std::string> holding = std::async(std::launch::async, [&] { return server.handle(renewal); });
    held_.wait();
    struct Release {
        std::latch& released;
        ~Release() { released.count_down(); }
    };
    {
        const Release release{released_};
        look();
    }
    EXPECT_EQ(Json(holding.get()).verdict(), "ok") << "the renewal that held the lock";
    late_.clear();
}

std::optional<std::string> HeldLock::answeredAtOnce(GameServer& server, const std::string& request,
                                                    const std::string& from) {
    std::future<std::string> answer =
        std::async(std::launch::async, [&server, request, from] { return server.handle(request, from); });
    if (answer.wait_for(5s) != std::future_status::ready) {
        late_.push_back(std::move(answer));
        return std::nullopt;
    }
    return answer.get();
}

} // namespace server
