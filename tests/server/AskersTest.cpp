/*
 * Feeds Askers made-up times, so that its window and its forgetting are checked without any
 * waiting.
 */
#include "server/Askers.h"

#include <gtest/gtest.h>

namespace server {
namespace {

using namespace std::chrono_literals;

TEST(Askers, AListCountsAsAskedAgainOnlySoonAfterTheAccountsLast) {
    Askers askers;
    const Askers::Clock::time_point start;
    struct Ask {
        UserId account;
        std::chrono::milliseconds at;
        bool again;
    };
    // Account 1 asks at 5 and 25 ms, 20 apart, which still counts; 46 is 21 after 25 and does not.
    // The ask of account 2 at 26 makes no difference to account 1.
    for (const Ask& ask : {Ask{1, 0ms, false}, Ask{1, 5ms, true}, Ask{1, 25ms, true}, Ask{2, 26ms, false},
                           Ask{1, 46ms, false}, Ask{1, 66ms, true}, Ask{2, 200ms, false}})
        EXPECT_EQ(askers.askedAgain(ask.account, start + ask.at), ask.again) << ask.account << " at " << ask.at.count();
}

TEST(Askers, ForgetsThoseThatHaveNotAskedLatelyBeyondItsBound) {
    Askers askers;
    const Askers::Clock::time_point start;
    for (UserId account = 1; account <= static_cast<UserId>(Askers::FORGET_PAST) + 1; ++account)
        askers.askedAgain(account, start);
    // By now the earlier asks are all too old, so this one clears them out and is left alone.
    askers.askedAgain(0, start + Askers::LATELY + 1ms);
    EXPECT_EQ(askers.size(), 1U);
    EXPECT_FALSE(askers.askedAgain(1, start + Askers::LATELY + 2ms)) << "a forgotten account asks anew";
}

} // namespace
} // namespace server
