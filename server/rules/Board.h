#pragma once

// The rules of the board game: questions, stars, challenges and the final round.

#include "server/rules/Game.h"

namespace server {

class Random;

constexpr int BOARD_SQUARES = 49;

/// The outcome of one question.
struct BoardMove {
    int square = 1;
    int category = 1;
    bool right = false;
    bool forStar = false;   ///< The category's star is won when right and lost when wrong.
    UserId victim = NOBODY; ///< Loses the category's star when right.
};

bool hasAllStars(const Seat& seat);

/// Whether the player may move now: it is their turn and no challenge is being played.
bool mayMove(const Game& game, UserId user);

void playMove(Game& game, UserId user, const BoardMove& move);

void playFinalRound(Game& game, UserId user, int hits);

/// An opponent who has left cannot answer, so the next one in turn is challenged instead.
Challenge& startChallenge(Game& game, UserId user, UserId opponent, int square);

/// The challenger answers first; the second answer decides the challenge.
void answerChallenge(Game& game, UserId user, int hits, Random& random);

/// The challenge that is being played, or null.
const Challenge* openChallenge(const Game& game);

/// Ends an open challenge as a tie when one of its players leaves the game.
void callOffChallenge(Game& game, UserId leaver);

} // namespace server
