/*
 * Keeps two separate records: each player's totals as a packed tally, and the games won, counted
 * by ranking and by pair of winner and loser. Entering a result does not touch the totals, nor
 * adding to the totals the rankings, so an ended game needs both calls. Places are not stored but
 * worked out from the scores at each request.
 */
#include "server/store/StatisticsStore.h"

#include "server/store/Database.h"
#include "server/store/Packing.h"
#include "server/store/SocialStore.h"

namespace server {
namespace {

std::vector<Score> toScores(const std::vector<Row>& rows) {
    std::vector<Score> scores;
    for (const Row& row : rows)
        scores.push_back({row.text(0), row.number(1)});
    return scores;
}

} // namespace

Ranking Ranking::weekOf(Time time) {
    // Mondays are counted in days and negated, which keeps them apart from the modes.
    const auto day = std::chrono::floor<std::chrono::days>(time);
    // Subtracting weekdays gives 0 to 6 days, never a negative number. Day 7 since the epoch is a
    // Thursday, 3 days after the Monday that is day 4, so its key is -4; the following week has
    // -11.
    const auto monday = day - (std::chrono::weekday(day) - std::chrono::Monday);
    return {-static_cast<int>(monday.time_since_epoch().count())};
}

Tally StatisticsStore::totals(UserId user, bool football) const {
    Tally tally;
    // A player without a row gets a default Tally, so no row has to be made beforehand.
    if (const auto row =
            database_.queryRow("SELECT packed FROM tallies WHERE user = ? AND football = ?", {user, football}))
        unpack(row->text(0), tally);
    return tally;
}

void StatisticsStore::addToTotals(UserId user, bool football, const Tally& gained) {
    // The tally is stored as text, which SQL cannot add to, so it is read, changed and replaced as
    // a whole. Nothing else may write the same row in between, or its gain is lost.
    Tally tally = totals(user, football);
    tally += gained;
    database_.execute("REPLACE INTO tallies VALUES (?, ?, ?)", {user, football, pack(tally)});
}

void StatisticsStore::recordResult(const Game& game, Time now) {
    // A game without a winner leaves no trace in the rankings.
    if (game.winner == NOBODY)
        return;
    // Each seat gets a row in three rankings, the losers with 0 wins, so that they too have a
    // place. Wins are added to what is there, so a second call for the same game would count it
    // twice.
    for (const Seat& seat : game.seats) {
        const bool won = seat.user == game.winner;
        for (const Ranking ranking : {Ranking::overall(), Ranking::of(game.mode), Ranking::weekOf(now)})
            database_.execute("INSERT INTO scores VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET wins = wins + ?3",
                              {ranking.key, seat.user, won});
        if (!won)
            database_.execute("INSERT INTO victories VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET games = games + 1",
                              {game.winner, seat.user});
    }
}

// Equal wins are ordered by user id, the lower first; position has to break ties in the same way.
std::vector<Score> StatisticsStore::topTen(Ranking ranking) const {
    return toScores(database_.query(
        "SELECT name, wins FROM scores JOIN users ON id = user WHERE ranking = ? ORDER BY wins DESC, user LIMIT ?",
        {ranking.key, RANKING_LENGTH}));
}

// The LEFT JOIN with coalesce keeps friends who have no score yet, with 0 wins. The UNION adds the
// player, and only those whom the player lists as friends count, not the reverse.
std::vector<Score> StatisticsStore::topTenOfFriends(UserId user) const {
    return toScores(database_.query(
        "SELECT name, coalesce(wins, 0) AS won FROM users LEFT JOIN scores ON ranking = ?1 AND user = id "
        "WHERE id IN (SELECT ?2 UNION SELECT other FROM relations WHERE user = ?2 AND kind = ?3) "
        "ORDER BY won DESC, id LIMIT ?4",
        {Ranking::overall().key, user, Relation::Friend, RANKING_LENGTH}));
}

int StatisticsStore::position(Ranking ranking, UserId user) const {
    // Counts the rows ahead of the player and the player's own. If users 3 and 7 have 5 wins and
    // user 2 has 4, user 7 is second, after 3 by the lower id, and user 2 is third. Without an own
    // row the join is empty and the count 0.
    return database_.queryNumber("SELECT count(*) FROM scores mine JOIN scores other USING (ranking) "
                                 "WHERE ranking = ? AND mine.user = ? AND other.wins >= mine.wins "
                                 "AND (other.wins > mine.wins OR other.user <= mine.user)",
                                 {ranking.key, user});
}

int StatisticsStore::playersIn(Ranking ranking) const {
    // Includes players who have lost but never won, since recordResult enters them as well.
    return database_.queryNumber("SELECT count(*) FROM scores WHERE ranking = ?", {ranking.key});
}

int StatisticsStore::victories(UserId winner, UserId loser) const {
    return database_.queryNumber("SELECT games FROM victories WHERE winner = ? AND loser = ?", {winner, loser});
}

} // namespace server
