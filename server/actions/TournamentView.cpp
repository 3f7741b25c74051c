/*
 * Turns tournaments into members of the call's answer, either a single one with its whole bracket
 * or the caller's own sorted into four lists. Both ways go through writeTournament, which adds to
 * the object already open, so one has to be opened first. What comes out depends on who asks: the
 * caller's current match gives the match id and the deadline, and a match they play in is turned
 * round to put them first.
 */
#include "server/actions/Views.h"

namespace server {
namespace {

/// Each comes with its whole bracket, so the list is kept short.
constexpr int FINISHED_TOURNAMENTS_LISTED = 5;

State stateOf(const Tournament& tournament) {
    if (!tournament.isFull())
        return State::Waiting;
    return isOver(tournament) ? State::Finished : State::Started;
}

/// When the house fills the tournament, when the caller's match expires, or else when the last of the round does.
Time nextDeadline(const Call& call, const Tournament& tournament) {
    if (!tournament.isFull())
        return tournament.created + call.world.houseDelay;
    // Compared by address below, so it has to point into the rounds of this very tournament, not
    // of a copy.
    const Match* own = currentMatch(tournament, call.caller.id);
    // Starting from now keeps the result from lying in the past, also when no match below counts.
    // With now at 100 and undecided matches expiring at 130 and 170, a caller whose current match
    // is the first gets 130, and one without a current match gets 170.
    Time deadline = call.world.now;
    for (const Round& round : tournament.rounds)
        for (const Match& match : round)
            if (match.game != 0 && (own ? &match == own : !match.isDecided()))
                deadline = std::max(deadline, call.world.games.find(match.game).value().deadline);
    return deadline;
}

void writePlayer(const Call& call, UserId player) {
    call.answer.numberAsText("idUsuario", player);
    call.answer.text("nombre", call.world.users.nameOf(player));
}

/// A match that waits for its players while the one after it in the round is played already.
void writeMatchToCome(const Call& call, const Tournament& tournament, int round) {
    Answer& out = call.answer;
    const auto noStars = [&] {
        for (int category = 1; category <= CATEGORIES; ++category)
            out.numberAsText(std::to_string(category), 0);
    };
    // The same members as writeMatch gives, with zeros and NOBODY in place of a game.
    out.numberAsText("idPartida", 0);
    out.number("ronda", round);
    out.numberAsText("idJugador1", NOBODY);
    out.numberAsText("idJugador2", NOBODY);
    out.number("estrellas1", 0);
    out.number("estrellas2", 0);
    out.numberAsText("ganador", NOBODY);
    out.number("rendido", 0);
    out.object("datosPartida", [&] {
        out.numberAsText("idPartida", 0);
        out.numberAsText("idTorneo", tournament.id);
        out.numberAsText("estado", static_cast<int>(State::Waiting));
        out.text("jugador1", "");
        out.text("jugador2", "");
        out.number("tuturno", 0);
        out.object("estrellitas", noStars);
        out.object("estrellitas_otro", noStars);
        // There is no game to take a deadline from, so the time left is that of the tournament.
        writeTimeLeft(call, nextDeadline(call, tournament));
    });
}

void writeMatch(const Call& call, const Tournament& tournament, const Match& match, int round) {
    // Has to come before the lookup, which needs a game that exists.
    if (!match.hasBegun())
        return writeMatchToCome(call, tournament, round);
    const Game game = call.world.games.find(match.game).value();
    // If 7 plays 9 and 9 asks, 9 is written as player 1 and 7 as player 2. For a caller who is not
    // the second player, the order stays as stored.
    const bool swapped = match.second == call.caller.id;
    const Seat& one = game.seatOf(swapped ? match.second : match.first);
    const Seat& two = game.seatOf(swapped ? match.first : match.second);

    Answer& out = call.answer;
    out.numberAsText("idPartida", game.id);
    out.number("ronda", round);
    out.numberAsText("idJugador1", one.user);
    out.numberAsText("idJugador2", two.user);
    out.number("estrellas1", std::ranges::count(one.stars, true));
    out.number("estrellas2", std::ranges::count(two.stars, true));
    out.numberAsText("ganador", match.winner);
    out.number("rendido", match.surrendered);
    // The viewer is the caller if they play in this match, otherwise its first player, so the game
    // is always told from a seat that exists.
    out.object("datosPartida", [&] { writeGame(call, game, one.user); });
}

void writeBracket(const Call& call, const Tournament& tournament) {
    Answer& out = call.answer;
    // Raised before a round's matches are written, so rounds count from 1.
    int number = 0;
    out.array("partidas", tournament.rounds, [&](const Round& round) {
        ++number;
        out.array(round, [&](const Match& match) { out.object([&] { writeMatch(call, tournament, match, number); }); });
    });

    constexpr std::array<std::string_view, PODIUM_PLACES> PLACES{"primero", "segundo", "tercero"};
    const auto placed = podium(tournament);
    // A place that nobody has taken is left out instead of being written empty.
    for (int i = 0; i < PODIUM_PLACES; ++i)
        if (placed[i] != NOBODY)
            out.object(PLACES[i], [&] { writePlayer(call, placed[i]); });
}

bool isCallersTurn(const Call& call, const Tournament& tournament) {
    const Match* match = currentMatch(tournament, call.caller.id);
    // Without a current match it is nobody's turn as far as the caller goes, and no game is looked
    // up.
    return match && call.world.games.find(match->game).value().turn == call.caller.id;
}

} // namespace

void writeTournament(const Call& call, const Tournament& tournament) {
    Answer& out = call.answer;
    const Match* own = currentMatch(tournament, call.caller.id);
    out.numberAsText("idTorneo", tournament.id);
    out.numberAsText("idPartida", own ? own->game : 0);
    out.text("nombre", tournament.name);
    out.numberAsText("nJugadores", tournament.size);
    out.text("idioma", tournament.language);
    out.text("fecha", dateText(tournament.created));
    out.numberAsText("estado", static_cast<int>(stateOf(tournament)));
    out.number("eliminado", isKnockedOut(tournament, call.caller.id));
    out.number("porTiempo", 0);
    writeTimeLeft(call, nextDeadline(call, tournament));
    out.objects("participantes", tournament.players, [&](UserId player) {
        writePlayer(call, player);
        // The opposite sense of "eliminado" above: set while the player is still in.
        out.number("estado", !isKnockedOut(tournament, player));
        out.number("posicion", placeOf(tournament, player));
    });
    writeBracket(call, tournament);
}

void writeTournamentLists(const Call& call) {
    std::vector<Tournament> waiting, mine, theirs;
    for (Tournament& tournament : call.world.tournaments.list(call.caller.id, false)) {
        // Fullness is tested first, so turns are looked up only in full tournaments. A full one
        // where the caller has no current match lands in the last list.
        auto& list = !tournament.isFull() ? waiting : isCallersTurn(call, tournament) ? mine : theirs;
        list.push_back(std::move(tournament));
    }
    const auto write = [&](const Tournament& tournament) { writeTournament(call, tournament); };
    call.answer.object("torneos", [&] {
        call.answer.objects("torneosEsperando", waiting, write);
        call.answer.objects("torneosMeToca", mine, write);
        call.answer.objects("torneosLeToca", theirs, write);
        call.answer.objects("torneosTerminados",
                            call.world.tournaments.list(call.caller.id, true, FINISHED_TOURNAMENTS_LISTED), write);
    });
}

} // namespace server
