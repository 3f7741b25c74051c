#include "server/FairLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

namespace server {
namespace {

using Place = FairLine::Place;

/// Work that queues up behind a turn held by the test, one caller after another in a known order, and notes the order
/// in which the turns come and who is turned away.
class FairLineTest : public testing::Test {
protected:
    explicit FairLineTest(FairLine::Bounds bounds = {.atOnce = 1, .waiting = 16, .waitingWithOneKey = 16})
        : line(bounds), held(line.enter({.keys = {"held"}})) {}

    /// Returns once the caller is in the line, or has been turned away, or has turned another away.
    void queue(const std::string& name, const Place& place) {
        const std::size_t before = line.waiting();
        const std::size_t away = turnedAwayCount();
        callers.emplace_back([this, name, place] {
            const FairLine::Turn turn = line.enter(place);
            const std::scoped_lock lock(mutex);
            (turn ? served : turnedAway).push_back(name);
        });
        while (line.waiting() == before && turnedAwayCount() == away)
            std::this_thread::yield();
    }

    std::size_t turnedAwayCount() {
        const std::scoped_lock lock(mutex);
        return turnedAway.size();
    }

    /// Lets the turns run, one after another.
    std::vector<std::string> serveAll() {
        held = {};
        callers.clear();
        return served;
    }

    FairLine line;
    FairLine::Turn held;
    std::vector<std::jthread> callers;
    std::mutex mutex;
    std::vector<std::string> served;
    std::vector<std::string> turnedAway;
};

TEST_F(FairLineTest, KeysTakeTurnsSoThatTheBusiestWaitsForItsOwn) {
    for (const auto& [name, keys] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"a1", {"a"}}, {"a2", {"a"}}, {"a3", {"a"}}, {"b1", {"b"}}, {"b2", {"b"}}, {"c1", {"c"}}})
        queue(name, {.keys = keys});
    EXPECT_THAT(serveAll(), testing::ElementsAre("a1", "b1", "c1", "a2", "b2", "a3"));
}

TEST_F(FairLineTest, WorkWaitsForTheTurnsOfEachOfItsKeys) {
    // One account from three addresses, and two others: the account takes its turn like an address.
    queue("x at 1", {.keys = {"1", "x"}});
    queue("x at 2", {.keys = {"2", "x"}});
    queue("x at 3", {.keys = {"3", "x"}});
    queue("y at 1", {.keys = {"1", "y"}});
    queue("z at 4", {.keys = {"4", "z"}});
    EXPECT_THAT(serveAll(), testing::ElementsAre("x at 1", "z at 4", "x at 2", "y at 1", "x at 3"));
}

TEST_F(FairLineTest, ALowerRankGoesFirst) {
    queue("guess", {.keys = {"a"}, .rank = 2});
    queue("stranger", {.keys = {"b"}, .rank = 1});
    queue("owner", {.keys = {"d"}, .rank = 0});
    queue("another guess", {.keys = {"c"}, .rank = 2});
    EXPECT_THAT(serveAll(), testing::ElementsAre("owner", "stranger", "guess", "another guess"));
}

TEST_F(FairLineTest, BeyondTheFirstRankTurnsComeBeforeRanks) {
    // A guess at an account served lately, a sign-up at an address never served, and the owner.
    queue("guess", {.keys = {"held", "a"}, .rank = 1});
    queue("sign-up", {.keys = {"b"}, .rank = 2});
    queue("owner", {.keys = {"held", "c"}, .rank = 0});
    EXPECT_THAT(serveAll(), testing::ElementsAre("owner", "sign-up", "guess"));
}

class FullFairLineTest : public FairLineTest {
protected:
    FullFairLineTest() : FairLineTest({.atOnce = 1, .waiting = 3, .waitingWithOneKey = 2}) {}
};

TEST_F(FullFairLineTest, AFullLineTurnsAwayTheWeakestClaim) {
    queue("a1", {.keys = {"a"}, .rank = 1});
    queue("a2", {.keys = {"a"}, .rank = 1});
    // Beyond its share, a key is turned away at once.
    queue("a3", {.keys = {"a"}, .rank = 1});
    queue("b1", {.keys = {"b"}, .rank = 1});
    // The line is full: a key with fewer waiting takes the place of the newest of the busiest,
    queue("c1", {.keys = {"c"}, .rank = 1});
    // but not of one with as few as itself, unless its rank is lower.
    queue("d1", {.keys = {"d"}, .rank = 1});
    queue("owner", {.keys = {"e"}, .rank = 0});
    EXPECT_THAT(turnedAway, testing::ElementsAre("a3", "a2", "d1", "c1"));
    EXPECT_THAT(serveAll(), testing::ElementsAre("owner", "a1", "b1"));
}

TEST_F(FullFairLineTest, AFullLineMakesRoomForAKeyThatHoldsNothing) {
    // Two guesses at one account from addresses of their own, and a caller whose key was served lately.
    queue("at one 1", {.keys = {"1", "one"}, .rank = 1});
    queue("at one 2", {.keys = {"2", "one"}, .rank = 1});
    queue("held again", {.keys = {"held"}, .rank = 2});
    // A new account holds nothing: the account that holds the most gives up its newest, whatever the ranks.
    queue("sign-up", {.keys = {"4"}, .rank = 2});
    // Among keys that hold as much, the one served lately gives way to one not served since,
    queue("fresh", {.keys = {"5"}, .rank = 2});
    // but equals never push each other out.
    queue("late", {.keys = {"6"}, .rank = 2});
    EXPECT_THAT(turnedAway, testing::ElementsAre("at one 2", "held again", "late"));
    EXPECT_THAT(serveAll(), testing::ElementsAre("at one 1", "sign-up", "fresh"));
}

TEST(FairLineAtOnceTest, AKeyRunsNoMoreTurnsAtOnceThanItMayAndLeavesTheRestToOthers) {
    FairLine line({.atOnce = 3, .waiting = 4, .waitingWithOneKey = 2, .atOnceWithOneKey = 1});
    std::optional<FairLine::Turn> first = line.enter({.keys = {"a"}});
    std::atomic<bool> secondStarted = false;
    std::jthread second([&] {
        const FairLine::Turn turn = line.enter({.keys = {"b", "a"}});
        secondStarted = true;
    });
    while (line.waiting() == 0)
        std::this_thread::yield();
    // Another key starts at once, though "a" waits.
    EXPECT_TRUE(line.enter({.keys = {"c"}}));
    EXPECT_FALSE(secondStarted);
    first.reset();
    second.join();
    EXPECT_TRUE(secondStarted);
}

TEST(FairLineAtOnceTest, TurnsKeptForLowerRanksAreNeverTakenByHigherOnes) {
    FairLine line({.atOnce = 2, .waiting = 4, .waitingWithOneKey = 2, .kept = 1, .keptBelowRank = 2});
    std::optional<FairLine::Turn> guess = line.enter({.keys = {"a"}, .rank = 2});
    std::atomic<bool> secondGuessStarted = false;
    std::jthread secondGuess([&] {
        const FairLine::Turn turn = line.enter({.keys = {"b"}, .rank = 2});
        secondGuessStarted = true;
    });
    while (line.waiting() == 0)
        std::this_thread::yield();
    EXPECT_TRUE(line.enter({.keys = {"c"}, .rank = 1}));
    EXPECT_TRUE(line.enter({.keys = {"d"}, .rank = 0}));
    EXPECT_FALSE(secondGuessStarted);
    guess.reset();
    secondGuess.join();
    EXPECT_TRUE(secondGuessStarted);
}

TEST_F(FullFairLineTest, WorkThatIsTurnedAwayTurnsNobodyAway) {
    queue("a1", {.keys = {"a"}, .rank = 0});
    queue("a2", {.keys = {"a"}, .rank = 0});
    queue("x1", {.keys = {"x"}, .rank = 1});
    // Stronger than x1, but not than the two that wait with "a".
    queue("a3", {.keys = {"a"}, .rank = 0});
    EXPECT_THAT(turnedAway, testing::ElementsAre("a3"));
    EXPECT_THAT(serveAll(), testing::ElementsAre("a1", "a2", "x1"));
}

TEST_F(FairLineTest, RunsAsManyTurnsAtOnceAsItMayAndNoMore) {
    FairLine twoAtOnce({.atOnce = 2, .waiting = 8, .waitingWithOneKey = 8});
    std::atomic<int> running = 0;
    std::atomic<int> most = 0;
    {
        std::vector<std::jthread> workers;
        for (int i = 0; i < 8; ++i)
            workers.emplace_back([&, i] {
                for (int round = 0; round < 50; ++round) {
                    const FairLine::Turn turn = twoAtOnce.enter({.keys = {std::to_string(i % 3)}});
                    ASSERT_TRUE(turn);
                    most = std::max(most.load(), ++running);
                    std::this_thread::yield();
                    --running;
                }
            });
    }
    EXPECT_EQ(most, 2);
    EXPECT_EQ(twoAtOnce.waiting(), 0U);
}

} // namespace
} // namespace server
