#include "server/HeldLock.h"

#include <gtest/gtest.h>

namespace server {

using namespace std::chrono_literals;

namespace {

int versionOf(Database& database) {
    return database.queryNumber("PRAGMA data_version");
}

} // namespace

HeldLock::HeldLock(GameServer::Options options)
    : server_(holding(std::move(options))), watcher_(folder_.file("server.db"), Database::Opening::ReadOnly),
      version_(versionOf(watcher_)) {}

GameServer::Options HeldLock::holding(GameServer::Options options) {
    options.databasePath = folder_.file("server.db");
    options.clock = [this, clock = options.clock] {
        if (holdNext_.exchange(false)) {
            held_.count_down();
            released_.wait();
        }
        return clock();
    };
    return options;
}

Transport HeldLock::transport(const std::string& from) {
    return [this, from](const std::string& request) { return server_.handle(request, from); };
}

bool HeldLock::keptAny() {
    const int version = versionOf(watcher_);
    return std::exchange(version_, version) != version;
}

void HeldLock::whileHeld(const std::string& renewal, const std::function<void()>& look) {
    holdNext_ = true;
    std::future<std::string> holding = std::async(std::launch::async, [&] { return server_.handle(renewal); });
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

std::optional<std::string> HeldLock::answeredAtOnce(const std::string& request, const std::string& from) {
    std::future<std::string> answer =
        std::async(std::launch::async, [this, request, from] { return server_.handle(request, from); });
    if (answer.wait_for(5s) != std::future_status::ready) {
        late_.push_back(std::move(answer));
        return std::nullopt;
    }
    return answer.get();
}

} // namespace server
