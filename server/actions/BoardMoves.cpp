/*
 * Handles the requests of a board game: moves, the final round and the challenges between two
 * players. Each handler takes its own copy of the game from call.game, lets the rules change that
 * copy and passes it to settle, so a refusal on the way leaves the copy to be dropped. Moves and
 * new challenges go through moveOnce, which tells a repeat by the token's stamp. Answers to a
 * challenge and views of its result go by the state of the challenge instead, so sending them
 * again does not score twice.
 */
#include "server/Referee.h"
#include "server/actions/Handlers.h"
#include "server/actions/Views.h"
#include "server/rules/Board.h"

namespace server::actions {
namespace {

/// The "ganador" of a challenge that still waits for its second answer.
constexpr int UNDECIDED = -1;

int squareOf(const Call& call) {
    return call.request.number("casilla", 1, BOARD_SQUARES);
}

/// Counts "respuestas": a "1" or a "0" for each category.
int hitsOf(const Call& call) {
    const std::vector<int> marks = call.request.ids("respuestas");
    // The size is tested first because std::ranges::max must not be given an empty range. A mark
    // of 2 is refused rather than left out of the count.
    require(marks.size() == CATEGORIES && std::ranges::max(marks) <= 1, Reason::BadRequest);
    return static_cast<int>(std::ranges::count(marks, 1));
}

UserId victimOf(const Call& call, const Game& game) {
    if (!call.request.flag("robo"))
        return NOBODY;
    // With two players the victim can only be the other one, so the request's own field is not
    // read.
    if (!game.isMultiplayer())
        return game.playerAfter(call.caller.id);
    const UserId victim = call.request.id("idJugadorRoboEstrellaMulti");
    // The id comes from the client, so it must belong to a seat in this game, and not to the
    // caller's.
    require(victim != call.caller.id && game.hasPlayer(victim), Reason::BadRequest);
    return victim;
}

/// Moves carry no number, and equal ones do occur; only the token's stamp tells a new one from a repeat.
void moveOnce(Call& call, Game& game, const std::function<void()>& move) {
    // Read before anything changes, so that a bad count is refused before the move is played.
    const Tally answers = call.reportedAnswers();
    Seat& seat = game.seatOf(call.caller.id);
    // With lastMove at 7, stamp 7 is a repeat and succeeds without playing, 6 is refused as
    // GameMovedOn, and 8 is played and becomes the new lastMove.
    if (call.token.stamp == seat.lastMove)
        return;
    require(call.token.stamp > seat.lastMove, Reason::GameMovedOn);
    move();
    seat.lastMove = call.token.stamp;
    seat.tally += answers;
    settle(call.world, game);
}

// The reference points into game.challenges, so it holds only while the caller's game lives and no
// challenge is added or removed.
Challenge& challengeOf(const Call& call, Game& game) {
    const auto challenge = std::ranges::find(game.challenges, call.request.id("idReto"), &Challenge::id);
    require(challenge != game.challenges.end() && challenge->involves(call.caller.id), Reason::GameMovedOn);
    return *challenge;
}

// A challenge can be Open with one side already answered, so the phase alone does not tell whether
// this user may still answer.
bool awaitsAnswer(const Challenge& challenge, UserId user) {
    return challenge.phase == Challenge::Phase::Open && challenge.sideOf(user).hits == Challenge::UNANSWERED;
}

void writeResult(Call& call, const Challenge& challenge) {
    const Challenge::Side& other = challenge.otherSide(call.caller.id);
    call.answer.number("ganador", challenge.phase == Challenge::Phase::Open ? UNDECIDED : challenge.winner);
    // The counts are told from the caller's side: aciertos1 is theirs, aciertos2 the other
    // player's. A negative count is sent as 0.
    call.answer.number("aciertos1", std::max(challenge.sideOf(call.caller.id).hits, 0));
    call.answer.number("aciertos2", std::max(other.hits, 0));
    call.answer.number("estrellita", challenge.lostStar);
    // The client looks this player up to take the lost star off their flower.
    call.answer.number("idRetador", other.user);
}

} // namespace

void takeMove(Call& call) {
    Game game = call.game(Mode::Board);
    const BoardMove move{.square = squareOf(call),
                         .category = call.request.category(),
                         .right = call.request.flag("acertada"),
                         .forStar = call.request.flag("estrellita"),
                         .victim = victimOf(call, game)};
    moveOnce(call, game, [&] { playMove(game, call.caller.id, move); });
}

void takeFinalRound(Call& call) {
    Game game = call.game(Mode::Board);
    const int hits = hitsOf(call);
    moveOnce(call, game, [&] { playFinalRound(game, call.caller.id, hits); });
}

void createChallenge(Call& call) {
    Game game = call.game(Mode::Board);
    const UserId me = call.caller.id;
    const int square = squareOf(call);
    const UserId opponent = call.request.id("idRetado");
    // Checked here because moveOnce would refuse an older stamp, and this request must not fail
    // for being stale. A repeat skips the move and finds its challenge below by the stamp: if
    // stamp 9 created one, sending 9 again returns the same id.
    if (call.token.stamp > game.seatOf(me).lastMove && mayMove(game, me))
        moveOnce(call, game, [&] { startChallenge(game, me, opponent, square).stamp = call.token.stamp; });

    // The client replays this request until it succeeds, so a stale one succeeds too, naming no challenge.
    const auto created = std::ranges::find_if(game.challenges, [&](const Challenge& challenge) {
        return challenge.challenger.user == me && challenge.stamp == call.token.stamp;
    });
    call.answer.numberAsText("idReto", created != game.challenges.end() ? created->id : 0);
}

void dealChallenge(Call& call) {
    Game game = call.game(Mode::Board);
    Challenge& challenge = challengeOf(call, game);
    require(awaitsAnswer(challenge, call.caller.id), Reason::GameMovedOn);

    const Language& language = *findLanguage(game.language);
    const std::array players{challenge.challenger.user, challenge.challenged.user};
    std::vector<Question> questions;
    for (int category = 1; category <= CATEGORIES; ++category) {
        QuestionId& id = challenge.questions[category - 1];
        // Zero marks a category not dealt yet. Whichever side asks first has the questions dealt,
        // with both players in mind, and the other side then finds the same ids.
        if (id == 0)
            id = call.world.questions.deal(players, language, category, 1).front().id;
        questions.push_back(call.world.questions.find(id, language, category));
    }
    // Keeps the ids just dealt; without it the second player could be given different questions.
    settle(call.world, game);
    call.answer.number("idRetado", challenge.challenged.user);
    writeQuestionsToPlay(call, std::move(questions));
}

void takeChallengeAnswers(Call& call) {
    Game game = call.game(Mode::Board);
    const Challenge& challenge = challengeOf(call, game);
    const int hits = hitsOf(call);
    // A repeated answer skips the scoring but still gets the result. The challenge refers into
    // game, so writeResult sees what answerChallenge changed.
    if (awaitsAnswer(challenge, call.caller.id)) {
        answerChallenge(game, call.caller.id, hits, call.world.random);
        game.seatOf(call.caller.id).tally += call.reportedAnswers();
        settle(call.world, game);
    }
    writeResult(call, challenge);
}

void showChallengeResult(Call& call) {
    Game game = call.game(Mode::Board);
    Challenge& challenge = challengeOf(call, game);
    // Only the challenger's look closes the challenge; the challenged player can ask without
    // changing anything.
    if (challenge.phase == Challenge::Phase::ResultUnseen && challenge.challenger.user == call.caller.id) {
        challenge.phase = Challenge::Phase::Closed;
        settle(call.world, game);
    }
    writeResult(call, challenge);
}

} // namespace server::actions
