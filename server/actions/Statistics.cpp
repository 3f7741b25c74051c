/*
 * Answers with figures: the tallies of one game, a player's totals and placings, rankings, and a
 * comparison with friends. Tallies share writeTally and scores share writeScores, while
 * writeRanking also works out the caller's own place. Nothing here changes the world; the
 * functions read its stores and write the answer.
 */
#include "server/actions/Handlers.h"

#include <fmt/core.h>

#include <algorithm>

namespace server::actions {
namespace {

/// The totals are numbers and the figures of one game are texts, under the same names.
using WriteNumber = void (Answer::*)(std::string_view, std::int64_t);

// The caller picks the Answer method through the pointer, which decides between numbers and texts
// while the names stay in one place.
void writeTally(Answer& answer, const Tally& tally, WriteNumber write) {
    for (int i = 0; i < CATEGORIES; ++i) {
        (answer.*write)(fmt::format("aciertosCat{}", i + 1), tally.hits[i]);
        (answer.*write)(fmt::format("fallosCat{}", i + 1), tally.misses[i]);
    }
    (answer.*write)("estrellasGanadas", tally.starsWon);
    (answer.*write)("estrellasPerdidas", tally.starsLost);
    (answer.*write)("retosGanados", tally.challengesWon);
    (answer.*write)("retosPerdidos", tally.challengesLost);
}

// The subject may be someone other than the caller, but must exist.
UserId subjectOf(const Call& call) {
    const UserId user = call.request.id("idUsuario");
    require(call.world.users.find(user).has_value(), Reason::NoSuchUser);
    return user;
}

// The two arrays run in step: the wins at an index belong to the name at that index.
void writeScores(Answer& answer, const std::vector<Score>& scores) {
    answer.array("listaNombres", scores, [&](const Score& score) { answer.text(score.name); });
    answer.array("listaNumPartidasGanadas", scores, [&](const Score& score) { answer.numberAsText(score.wins); });
}

void writeRanking(Call& call, Ranking ranking) {
    const StatisticsStore& statistics = call.world.statistics;
    std::vector<Score> scores = statistics.topTen(ranking);
    int position = statistics.position(ranking, call.caller.id);
    const int ranked = statistics.playersIn(ranking);
    // A player without a result here is shown last, and in the list when it has room.
    if (position == 0) {
        position = ranked + 1;
        // With 4 players ranked, an unranked caller becomes the 5th and is appended with 0 wins.
        // With RANKING_LENGTH at 10 and 25 ranked, the position is 26 and the list stays as it is.
        if (position <= RANKING_LENGTH)
            scores.push_back({call.caller.name, 0});
    }
    call.answer.number("posicionUsuario", position);
    // An unranked caller stands at ranked + 1, so the total must grow by one or the position would
    // exceed it.
    call.answer.number("totalUsu", std::max(ranked, position));
    writeScores(call.answer, scores);
}

} // namespace

void showGameStatistics(Call& call) {
    const Game game = call.game();
    const bool chosen = call.request.has("idContrincante");
    // The caller's seat comes first, then the others in the order of the game. With
    // "idContrincante" only that opponent follows, and an id that is not in the game leaves the
    // caller alone.
    std::vector<Seat> seats{game.seatOf(call.caller.id)};
    for (const Seat& seat : game.seats)
        if (seat.user != call.caller.id && (!chosen || seat.user == call.request.id("idContrincante")))
            seats.push_back(seat);

    call.answer.objects("listaEstadisPartidaActual", seats, [&](const Seat& seat) {
        call.answer.numberAsText("idUsuario", seat.user);
        writeTally(call.answer, seat.tally, &Answer::numberAsText);
    });
}

void showTotals(Call& call) {
    // The language is optional here, so it is read only when present. Without it the totals are
    // asked for with football false.
    const bool football = call.request.has("idioma") && call.request.language().code == FOOTBALL;
    const Tally totals = call.world.statistics.totals(subjectOf(call), football);
    writeTally(call.answer, totals, &Answer::number);
    call.answer.numberAsText("partidasGanadas", totals.gamesWon);
    call.answer.numberAsText("partidasPerdidas", totals.gamesLost);
}

void showPlacings(Call& call) {
    const UserId user = subjectOf(call);
    // Every pair of size and place gets a member, also when the count is 0: second place among 8
    // goes out as "n8_2".
    for (const int size : TOURNAMENT_SIZES)
        for (int place = 1; place <= PODIUM_PLACES; ++place)
            call.answer.number(fmt::format("n{}_{}", size, place),
                               call.world.tournaments.timesPlaced(user, size, place));
}

void rankByMode(Call& call, Mode mode) {
    writeRanking(call, Ranking::of(mode));
}

void rankByWeek(Call& call, int weeksAgo) {
    // Steps back whole weeks of seven days from now and lets weekOf find the week around that
    // moment.
    writeRanking(call, Ranking::weekOf(call.world.now - std::chrono::weeks(weeksAgo)));
}

void rankFriends(Call& call) {
    writeScores(call.answer, call.world.statistics.topTenOfFriends(call.caller.id));
}

void compareWithFriends(Call& call) {
    struct Line {
        std::string friendName;
        UserId winner;
        int games;
    };
    const UserId me = call.caller.id;
    std::vector<Line> lines;
    // Each friend gives two lines, one per direction. If 7 asks and beat friend 9 three times but
    // lost once, the friend's name appears twice, with winners 7 and 9 and counts 3 and 1.
    for (const NamedUser& other : call.world.social.list(me, Relation::Friend)) {
        lines.push_back({other.name, me, call.world.statistics.victories(me, other.id)});
        lines.push_back({other.name, other.id, call.world.statistics.victories(other.id, me)});
    }
    Answer& out = call.answer;
    out.array("listaNombres", lines, [&](const Line& line) { out.text(line.friendName); });
    out.array("listaIdGanador", lines, [&](const Line& line) { out.numberAsText(line.winner); });
    out.array("listaNumGanadas", lines, [&](const Line& line) { out.numberAsText(line.games); });
}

} // namespace server::actions
