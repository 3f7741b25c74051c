/*
 * Makes one move for whoever holds the turn, by the game's mode. Answers are drawn by chance and
 * counted in the seat's tally, and the result goes to the same rule functions that check the turn
 * and pass it on. On the board an open challenge comes first, then the final round once all stars
 * are held, and otherwise a roll of the die. The game must have a player on turn, or the seat
 * lookup refuses.
 */
#include "server/rules/HousePlay.h"

#include "server/rules/Board.h"
#include "server/rules/Duel.h"
#include "server/rules/Random.h"
#include "server/rules/ThreeInARow.h"

namespace server {
namespace {

// The ring as the client draws it: a category, STAR plus a category, or one of the two special squares.
constexpr int STAR = 10;
constexpr int ROLL_AGAIN = 20;
constexpr int CHALLENGE = 21;
constexpr std::array<int, BOARD_SQUARES> SQUARES{
    11, 7, 20, 4, 3, 20, 2, //
    16, 1, 20, 5, 7, 21, 4, //
    12, 6, 20, 3, 1, 20, 5, //
    14, 2, 20, 7, 6, 20, 3, //
    15, 4, 20, 1, 2, 20, 7, //
    13, 5, 21, 6, 4, 20, 1, //
    17, 3, 20, 2, 5, 20, 6,
};
constexpr int DIE_FACES = 6;

bool isStar(int value) {
    // Stars run from 11 to 17, between the plain categories and the special squares.
    return value > STAR && value < ROLL_AGAIN;
}

bool answer(Seat& seat, int category, Random& random) {
    const bool right = random.chance(HOUSE_SKILL);
    ++(right ? seat.tally.hits : seat.tally.misses)[category - 1];
    return right;
}

int answerEveryCategory(Seat& seat, Random& random) {
    int hits = 0;
    for (int category = 1; category <= CATEGORIES; ++category)
        hits += answer(seat, category, random);
    return hits;
}

int answerRound(Seat& seat, int category, Random& random) {
    int hits = 0;
    for (int i = 0; i < QUESTIONS_PER_ROUND; ++i)
        hits += answer(seat, category == MIXED_CATEGORY ? random.between(1, CATEGORIES) : category, random);
    return hits;
}

int stepsToMissingStar(const Seat& seat, int from) {
    int nearest = BOARD_SQUARES;
    for (int square = 1; square <= BOARD_SQUARES; ++square) {
        const int value = SQUARES[square - 1];
        const int steps = std::abs(square - from);
        // The ring closes, so the shorter way counts: from square 2 to 48 it is 49 - 46 = 3 steps,
        // not 46.
        if (isStar(value) && !seat.stars[value - STAR - 1])
            nearest = std::min({nearest, steps, BOARD_SQUARES - steps});
    }
    return nearest;
}

/// Rolls the die and goes whichever way ends nearer to a missing star.
int rollAndChoose(const Seat& seat, Random& random) {
    const int roll = random.between(1, DIE_FACES);
    // Squares count from 1 but the remainder from 0: square 47 and a roll of 5 give (46 + 5) % 49
    // + 1 = 3.
    const int ahead = (seat.square - 1 + roll) % BOARD_SQUARES + 1;
    // Adding the ring's size first keeps the remainder from going negative: square 3 and a roll of
    // 5 give 46 + 1 = 47.
    const int behind = (seat.square - 1 - roll + BOARD_SQUARES) % BOARD_SQUARES + 1;
    return stepsToMissingStar(seat, ahead) <= stepsToMissingStar(seat, behind) ? ahead : behind;
}

UserId rivalWithStar(const Game& game, UserId user, int category) {
    // The walk ends on coming back to the user, so it needs the user and at least one rival still
    // in the game.
    for (UserId rival = game.playerAfter(user); rival != user; rival = game.playerAfter(rival))
        if (game.seatOf(rival).stars[category - 1])
            return rival;
    return NOBODY;
}

void playSquare(Game& game, Seat& seat, int square, Random& random) {
    const int value = SQUARES[square - 1];
    if (value == ROLL_AGAIN) {
        // The turn stays here, so the next call rolls again from this square.
        seat.square = square;
    } else if (value == CHALLENGE) {
        // The pick may be the player's own seat or one who has left; startChallenge then takes the
        // next player instead.
        startChallenge(game, seat.user, random.pick(game.seats).user, square);
    } else {
        // The remainder strips the star's offset: 16 and 6 both give category 6.
        BoardMove move{.square = square, .category = value % STAR, .forStar = isStar(value)};
        move.right = answer(seat, move.category, random);
        // A star already held cannot be won again, so a right answer takes it from a rival who has
        // it.
        if (move.forStar && seat.stars[move.category - 1])
            move.victim = rivalWithStar(game, seat.user, move.category);
        playMove(game, seat.user, move);
    }
}

void playBoard(Game& game, Seat& seat, Random& random) {
    if (openChallenge(game))
        answerChallenge(game, seat.user, answerEveryCategory(seat, random), random);
    else if (hasAllStars(seat))
        playFinalRound(game, seat.user, answerEveryCategory(seat, random));
    else
        playSquare(game, seat, rollAndChoose(seat, random), random);
}

/// Best is a cell that wins, then one that blocks, then a free one; 0 for a cell that cannot be had.
int worth(const Game& game, UserId user, int index) {
    const Cell& cell = game.cells[index];
    if (cell.holder == user || cell.hits == QUESTIONS_PER_ROUND)
        return 0;
    if (completesLine(game, user, index))
        return 4;
    if (cell.holder != NOBODY)
        return 1;
    return completesLine(game, game.playerAfter(user), index) ? 3 : 2;
}

void playGrid(Game& game, Seat& seat, Random& random) {
    std::array<int, GRID_CELLS> cells{0, 1, 2, 3, 4, 5, 6, 7, 8};
    random.shuffle(cells);
    // Of equally good cells max returns the first, so the shuffle above is what makes the choice
    // among them random.
    const int cell = std::ranges::max(cells, {}, [&](int index) { return worth(game, seat.user, index); });
    playCell(game, seat.user, cell, answerRound(seat, game.cells[cell].category, random));
}

} // namespace

void playHouseMove(Game& game, Random& random) {
    Seat& seat = game.seatOf(game.turn);
    switch (game.mode) {
    case Mode::Board:
        return playBoard(game, seat, random);
    case Mode::ThreeInARow:
        return playGrid(game, seat, random);
    case Mode::Duel:
        return playDuelRound(game, seat.user, answerRound(seat, game.roundCategories[game.round - 1], random));
    }
}

} // namespace server
