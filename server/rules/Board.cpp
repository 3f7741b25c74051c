/*
 * Applies answered questions, final rounds and challenges to a game; the caller brings the
 * answers, and chance only picks the star that a challenge's loser gives up. Ordinary moves and an
 * open challenge exclude each other: the former are refused while one is open, and answers are
 * refused unless one is. Since a new challenge cannot start before the last is over, looking at
 * the back of the list is enough. The turn carries a challenge along, from challenger to
 * challenged and then to the winner.
 */
#include "server/rules/Board.h"

#include "server/rules/LifeCycle.h"
#include "server/rules/Random.h"
#include "server/rules/Refusal.h"

#include <utility>

namespace server {
namespace {

constexpr int FINAL_ROUND_PASS_MARK = 4;

void winStar(Seat& seat, int category) {
    // The exchange yields the old value, so a star already held is not counted twice.
    if (!std::exchange(seat.stars[category - 1], true))
        ++seat.tally.starsWon;
}

void loseStar(Seat& seat, int category) {
    if (std::exchange(seat.stars[category - 1], false))
        ++seat.tally.starsLost;
}

/// Returns the star's category, or 0 when the player has none.
int loseAnyStar(Seat& seat, Random& random) {
    std::vector<int> held;
    for (int category = 1; category <= CATEGORIES; ++category)
        if (seat.stars[category - 1])
            held.push_back(category);
    if (held.empty())
        return 0;
    const int category = random.pick(held);
    loseStar(seat, category);
    return category;
}

/// The result of an earlier challenge is no news to a player who has played on.
void forgetResults(Game& game, UserId user) {
    for (Challenge& challenge : game.challenges)
        if (challenge.phase == Challenge::Phase::ResultUnseen && challenge.challenger.user == user)
            challenge.phase = Challenge::Phase::Closed;
}

Seat& beginMove(Game& game, UserId user) {
    requireTurn(game, user);
    require(!openChallenge(game), Reason::GameMovedOn);
    forgetResults(game, user);
    return game.seatOf(user);
}

void decide(Game& game, Challenge& challenge, Random& random) {
    challenge.phase = Challenge::Phase::ResultUnseen;
    game.turn = challenge.challenger.user;
    const int lead = challenge.challenger.hits - challenge.challenged.hits;
    // On a tie the challenger keeps the turn set above, winner stays NOBODY and no star is lost.
    if (lead == 0)
        return;
    challenge.winner = lead > 0 ? challenge.challenger.user : challenge.challenged.user;
    game.turn = challenge.winner;
    Seat& loser = game.seatOf(challenge.otherSide(challenge.winner).user);
    challenge.lostStar = loseAnyStar(loser, random);
    ++loser.tally.challengesLost;
    ++game.seatOf(challenge.winner).tally.challengesWon;
}

} // namespace

bool hasAllStars(const Seat& seat) {
    return std::ranges::count(seat.stars, true) == CATEGORIES;
}

bool mayMove(const Game& game, UserId user) {
    return game.turn == user && !openChallenge(game);
}

void playMove(Game& game, UserId user, const BoardMove& move) {
    Seat& seat = beginMove(game, user);
    seat.square = move.square;
    // Only a wrong answer passes the turn; after a right one the same player moves again.
    if (!move.right) {
        if (move.forStar)
            loseStar(seat, move.category);
        passTurn(game);
    } else if (move.victim != NOBODY) {
        // A victim takes precedence over forStar: the rival loses the star and the mover's own
        // stars stay as they are.
        loseStar(game.seatOf(move.victim), move.category);
    } else if (move.forStar) {
        winStar(seat, move.category);
    }
}

void playFinalRound(Game& game, UserId user, int hits) {
    require(hasAllStars(beginMove(game, user)), Reason::GameMovedOn);
    if (hits >= FINAL_ROUND_PASS_MARK)
        finish(game, user);
    else
        passTurn(game);
}

Challenge& startChallenge(Game& game, UserId user, UserId opponent, int square) {
    beginMove(game, user).square = square;
    // hasPlayer has to come before isOverFor, which would refuse the whole request for a user
    // without a seat.
    if (opponent == user || !game.hasPlayer(opponent) || game.isOverFor(opponent))
        opponent = game.playerAfter(user);
    // Ids follow from the list's length, so challenges must stay in it once over. The returned
    // reference lasts only until the next one is added.
    const int id = static_cast<int>(game.challenges.size()) + 1;
    return game.challenges.emplace_back(Challenge{.id = id, .challenger = {user}, .challenged = {opponent}});
}

void answerChallenge(Game& game, UserId user, int hits, Random& random) {
    requireTurn(game, user);
    require(openChallenge(game) != nullptr, Reason::GameMovedOn);
    forgetResults(game, user);
    Challenge& challenge = game.challenges.back();
    if (user == challenge.challenger.user) {
        challenge.challenger.hits = hits;
        game.turn = challenge.challenged.user;
    } else {
        challenge.challenged.hits = hits;
        decide(game, challenge, random);
    }
}

const Challenge* openChallenge(const Game& game) {
    const bool open = !game.challenges.empty() && game.challenges.back().phase == Challenge::Phase::Open;
    return open ? &game.challenges.back() : nullptr;
}

void callOffChallenge(Game& game, UserId leaver) {
    if (!openChallenge(game) || !game.challenges.back().involves(leaver))
        return;
    game.challenges.back().phase = Challenge::Phase::Closed;
    // The turn goes back to the challenger even if that is the leaver; leave then hands it on.
    game.turn = game.challenges.back().challenger.user;
}

} // namespace server
