#include "server/rules/Duel.h"
#include "server/rules/HousePlay.h"
#include "server/rules/LifeCycle.h"
#include "server/rules/Random.h"
#include "server/rules/Refusal.h"
#include "server/rules/ThreeInARow.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>

namespace server {
namespace {

constexpr UserId FIRST = 21;
constexpr UserId SECOND = 22;

class RoundRulesTest : public testing::Test {
protected:
    Game started(Mode mode) {
        Game game = openGame(mode, "en", SECOND, {}, random);
        join(game, FIRST);
        return game;
    }

    Random random{1};
};

TEST_F(RoundRulesTest, TwoHitsTakeAFreeCellAndMoreThanTheHoldersCaptureIt) {
    struct Step {
        int hits;
        UserId holder;
        Badge badge;
    };
    Game game = started(Mode::ThreeInARow);
    EXPECT_EQ(game.cells[4].category, 8);
    for (const Step& step : {Step{1, NOBODY, Badge::Missed}, Step{2, SECOND, Badge::Taken},
                             Step{3, FIRST, Badge::Captured}, Step{3, FIRST, Badge::Missed}}) {
        const UserId mover = game.turn;
        playCell(game, mover, 4, step.hits);
        EXPECT_EQ(game.cells[4].holder, step.holder);
        EXPECT_EQ(game.cells[4].badge, step.badge);
        EXPECT_NE(game.turn, mover);
    }
    EXPECT_THROW(playCell(game, FIRST, 4, 5), Refusal);
}

TEST_F(RoundRulesTest, ALineWinsAndOnAFullGridMostCells) {
    const std::vector<std::pair<std::vector<int>, UserId>> games{
        {{0, 2, 1, 4, 8, 6}, SECOND}, {{1, 0, 4, 2, 7}, FIRST}, {{0, 1, 2, 4, 3, 5, 7, 6, 8}, FIRST}};
    for (const auto& [cells, winner] : games) {
        Game game = started(Mode::ThreeInARow);
        for (const int cell : cells)
            playCell(game, game.turn, cell, 2);
        EXPECT_EQ(game.state, State::Finished);
        EXPECT_EQ(game.winner, winner);
    }
}

TEST_F(RoundRulesTest, WhoeverClosesADuelRoundOpensTheNextAndTheTotalDecides) {
    for (const auto& [lastHits, winner] : {std::pair{2, SECOND}, {3, NOBODY}, {4, FIRST}}) {
        Game game = started(Mode::Duel);
        EXPECT_EQ(std::set(game.roundCategories.begin(), game.roundCategories.end()).size(), 4);
        for (const UserId player : {FIRST, SECOND, SECOND, FIRST, FIRST, SECOND, SECOND})
            playDuelRound(game, player, 3);
        playDuelRound(game, FIRST, lastHits);
        EXPECT_EQ(game.state, State::Finished);
        EXPECT_EQ(game.round, 5);
        EXPECT_EQ(game.winner, winner);
    }
}

TEST_F(RoundRulesTest, HousePlayersFinishEveryModeAndAreRightSixTimesInTen) {
    Tally total;
    for (const Mode mode : {Mode::Board, Mode::ThreeInARow, Mode::Duel}) {
        for (int repeat = 0; repeat < 100; ++repeat) {
            Game game = started(mode);
            for (int extra = 0; mode == Mode::Board && extra < repeat % 5; ++extra)
                game.seats.push_back({.user = 30 + extra});
            for (int moves = 0; moves < 20'000 && !game.isOver(); ++moves)
                playHouseMove(game, random);
            ASSERT_EQ(game.state, State::Finished);
            total += game.seatOf(FIRST).tally;
        }
    }
    const double hits = std::reduce(total.hits.begin(), total.hits.end());
    EXPECT_NEAR(hits / (hits + std::reduce(total.misses.begin(), total.misses.end())), 0.6, 0.02);
    EXPECT_GT(total.challengesWon, 0);
}

} // namespace
} // namespace server
