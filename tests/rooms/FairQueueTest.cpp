// Hellos proven in turns: a busy origin or account waits for its own turn, and nobody else's.

#include "server/relay/FairQueue.h"

#include <gmock/gmock.h>

#include <string>

namespace server::relay {
namespace {

using testing::ElementsAre;

/// How many jobs are served before the one marked 0 is.
int waitOf(FairQueue<int>& queue) {
    for (int served = 0; !queue.empty(); ++served) {
        if (queue.pop() == 0)
            return served;
    }
    return -1;
}

TEST(FairQueue, ANewcomerWaitsForItsOwnTurnWhateverABusyOriginOrAccountHasQueued) {
    FairQueue<int> oneOriginManyAccounts;
    FairQueue<int> oneAccountManyOrigins;
    FairQueue<int> oneOfEach;
    for (int job = 1; job <= 1000; ++job) {
        oneOriginManyAccounts.push("10.0.0.1", job, job);
        oneAccountManyOrigins.push("10.0.0." + std::to_string(job % 4), 7, job);
        oneOfEach.push("10.0.0.1", 7, job);
    }
    oneOriginManyAccounts.push("10.0.0.9", 9, 0);
    oneAccountManyOrigins.push("10.0.0.9", 9, 0);
    oneOfEach.push("10.0.0.9", 7, 0);
    EXPECT_LE(waitOf(oneOriginManyAccounts), 3);
    EXPECT_LE(waitOf(oneAccountManyOrigins), 2);
    EXPECT_LE(waitOf(oneOfEach), 3) << "the same account, from an origin of its own";
}

TEST(FairQueue, EachOneIsServedOldestFirstAndInTurn) {
    FairQueue<std::string> queue;
    for (const char* job : {"a1", "a2", "a3", "b1", "b2", "c1"})
        queue.push(std::string(1, job[0]), job[0] == 'c' ? 2 : 1, job);
    std::vector<std::string> order;
    while (!queue.empty())
        order.push_back(queue.pop());
    EXPECT_THAT(order, ElementsAre("a1", "a2", "c1", "b1", "a3", "b2"));
}

} // namespace
} // namespace server::relay
