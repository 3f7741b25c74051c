/*
 * Carries a duel that both players play at the same time from invitation to result. startLiveDuel
 * opens the game and hands out its questions, takeLiveRound adds up each player's answers, and
 * takeLiveResult closes it. Both reports find the game through liveDuelOf, change a local copy and
 * pass it to settle.
 */
#include "server/Announcements.h"
#include "server/HousePlayers.h"
#include "server/Referee.h"
#include "server/actions/Handlers.h"
#include "server/actions/Views.h"
#include "server/rules/Duel.h"
#include "server/rules/HousePlay.h"
#include "server/rules/LifeCycle.h"

#include <utility>

namespace server::actions {
namespace {

constexpr std::chrono::minutes INVITATION_TIME{1};

/// The room's kind: 1 open, 2 addressed to one player, 0 unknown.
constexpr int ROOM_KINDS = 2;

// A duel played in turns is refused as if it did not exist, so live reports never reach one.
Game liveDuelOf(const Call& call) {
    Game game = call.game(Mode::Duel);
    require(game.live, Reason::NoSuchGame);
    return game;
}

void readPoints(const Call& call, Game& game) {
    if (!call.request.has("rondas"))
        return;
    // Rounds count from 1 here, so round 3 lands in points[2]. Rounds that are not named keep
    // their points.
    for (const Request& entry : call.request.objects("rondas")) {
        const int round = entry.number("ronda", 1, DUEL_ROUNDS);
        game.seatOf(entry.id("idUsuario")).points[round - 1] = entry.number("aciertos", 0, QUESTIONS_PER_ROUND);
    }
}

} // namespace

void inviteToLiveDuel(Call& call) {
    announceLiveDuel(call.world, call.invitee(call.request.id("idJugador2")), call.caller.id,
                     call.world.now + INVITATION_TIME);
}

// Only for two players who sit in one room of the relay, once for that room, or against the house: anything else
// would write the results of a duel that the rival never played.
void startLiveDuel(Call& call) {
    const Language& language = call.request.language();
    const UserId rival = call.invitee(call.request.id("idJugador2"));
    const auto& seatedForDuel = call.world.seatedForDuel;
    // seatedForDuel may be unset, so it is tested before it is called. Without it, only a duel
    // against the house can start.
    require(isHouse(rival) || (seatedForDuel && seatedForDuel(call.caller.id, rival)), Reason::NoSuchGame);
    const std::array players{call.caller.id, rival};
    Game game = openGame(Mode::Duel, std::string(language.code), players[0], {}, call.world.random);
    join(game, players[1]);
    // Both fields are set before settle, so that the game is handed over as live and with nobody's
    // turn.
    game.live = true;
    game.turn = NOBODY;
    settle(call.world, game);

    std::vector<Question> questions;
    // The questions form one flat list in the order of the rounds, QUESTIONS_PER_ROUND for each
    // category.
    for (const int category : game.roundCategories)
        std::ranges::move(call.world.questions.deal(players, language, category, QUESTIONS_PER_ROUND),
                          std::back_inserter(questions));

    Answer& out = call.answer;
    out.number("idPartida", game.id);
    out.number("idUsuario", players[0]);
    out.number("idJugador2", players[1]);
    out.text("nombreContrincante", call.request.text("nombreContrincante"));
    out.number("ronda", 0);
    out.number("tipo", call.request.number("tipo", 0, ROOM_KINDS));
    out.text("idioma", game.language);
    out.number("media", HOUSE_SKILL);
    out.numbersAsTexts("categorias", game.roundCategories);
    writeQuestionsToPlay(call, std::move(questions));
}

void takeLiveRound(Call& call) {
    Game game = liveDuelOf(call);
    Seat& seat = game.seatOf(call.caller.id);
    // Here the client counts rounds from 0, and a stored report may arrive after later ones.
    const int round = call.request.number("ronda", 0, DUEL_ROUNDS - 1);
    // Tests and marks the round in one step, so a repeated report returns before the tally would
    // grow twice.
    if (std::exchange(seat.liveRoundsCounted[round], true))
        return;
    seat.tally += call.reportedAnswers();
    settle(call.world, game);
}

void takeLiveResult(Call& call) {
    Game game = liveDuelOf(call);
    const UserId winner = call.request.id("ganador");
    // NOBODY is accepted too, which lets a duel end without a winner.
    require(winner == NOBODY || game.hasPlayer(winner), Reason::BadRequest);
    // The first result decides. A later one, such as the other player's, is neither refused nor
    // applied.
    if (game.isOver())
        return;
    readPoints(call, game);
    finishDuel(game, winner);
    settle(call.world, game);
}

} // namespace server::actions
