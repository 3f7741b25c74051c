/*
 * Stores each tournament as one row, partly packed into a single column, plus one entrants row for
 * each player, which answers questions about players without unpacking. The due column also tells
 * whether places are free, since update clears it once the tournament is full; findOpen and
 * findDue rely on that. A new tournament goes through add for its id, then update for its state
 * and entrants, and only then seatedBy.
 */
#include "server/store/TournamentStore.h"

#include "server/store/Database.h"
#include "server/store/Packing.h"
#include "server/store/SocialStore.h"

namespace server {

std::optional<Tournament> TournamentStore::find(TournamentId id) const {
    const std::optional<Row> row =
        database_.queryRow("SELECT name, language, packed FROM tournaments WHERE id = ?", {id});
    if (!row)
        return std::nullopt;
    // Name and language have their own columns; unpack fills in the rest from the packed text.
    Tournament tournament{.id = id, .name = row->text(0), .language = row->text(1)};
    unpack(row->text(2), tournament);
    return tournament;
}

std::vector<Tournament> TournamentStore::list(UserId user, bool over, int limit) const {
    std::vector<Tournament> tournaments;
    // Only the ids come from this query, and find then loads each tournament. An entrant's row
    // whose tournament does not exist would make value() throw.
    for (const TournamentId id : database_.queryNumbers(
             "SELECT tournament FROM entrants WHERE user = ? AND over = ? ORDER BY tournament DESC LIMIT ?",
             {user, over, limit}))
        tournaments.push_back(find(id).value());
    return tournaments;
}

int TournamentStore::countUnderWay(UserId user) const {
    return database_.queryNumber("SELECT count(*) FROM entrants WHERE user = ? AND over = 0", {user});
}

std::optional<Tournament> TournamentStore::findOpen(int size, std::string_view language, UserId joining) const {
    return find(database_.queryNumber("SELECT id FROM tournaments WHERE due IS NOT NULL AND size = ? AND language = ? "
                                      "AND NOT EXISTS (SELECT 1 FROM entrants WHERE user = ? AND tournament = id) "
                                      "ORDER BY due LIMIT 1",
                                      {size, language, joining}));
}

// A full tournament has a NULL due time, which no comparison matches, so it is not returned. A due
// time equal to now counts as due.
std::optional<Tournament> TournamentStore::findDue(Time now) const {
    return find(database_.queryNumber("SELECT id FROM tournaments WHERE due <= ? ORDER BY due LIMIT 1", {now}));
}

// The friend condition belongs in the join: a seat whose giver is no friend then keeps its row
// with a NULL kind, which the last condition selects. A seated_by of 0 means that nobody else gave
// the seat.
int TournamentStore::seatedByStrangers(UserId user) const {
    return database_.queryNumber("SELECT count(*) FROM entrants e "
                                 "LEFT JOIN relations r ON r.user = e.user AND r.other = e.seated_by AND r.kind = ? "
                                 "WHERE e.user = ? AND e.over = 0 AND e.seated_by <> 0 AND r.kind IS NULL",
                                 {Relation::Friend, user});
}

int TournamentStore::timesPlaced(UserId user, int size, int place) const {
    return database_.queryNumber("SELECT count(*) FROM entrants JOIN tournaments ON id = tournament "
                                 "WHERE user = ? AND size = ? AND place = ?",
                                 {user, size, place});
}

// The id is written into the caller's object, which update needs to find the row.
void TournamentStore::add(Tournament& tournament) {
    tournament.id =
        database_.queryNumber("INSERT INTO tournaments (name, language, size) VALUES (?, ?, ?) RETURNING id",
                              {tournament.name, tournament.language, tournament.size});
}

void TournamentStore::update(const Tournament& tournament, Time due) {
    database_.execute("UPDATE tournaments SET due = ?, packed = ? WHERE id = ?",
                      {tournament.isFull() ? std::nullopt : std::optional(due), pack(tournament), tournament.id});
    // The upsert changes only over and place, so the seated_by of an existing entrant survives
    // each update. Replacing the row would lose it.
    for (const UserId player : tournament.players)
        database_.execute("INSERT INTO entrants (user, tournament, over, place) VALUES (?, ?, ?, ?) "
                          "ON CONFLICT DO UPDATE SET over = excluded.over, place = excluded.place",
                          {player, tournament.id, isOver(tournament), placeOf(tournament, player)});
}

// Changes an existing row only, so it has no effect before update has entered the player.
void TournamentStore::seatedBy(TournamentId tournament, UserId player, UserId host) {
    database_.execute("UPDATE entrants SET seated_by = ? WHERE user = ? AND tournament = ?",
                      {host, player, tournament});
}

} // namespace server
