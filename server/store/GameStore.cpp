/*
 * Keeps a game in packed form beside the few columns that queries search by, with a row per seat
 * that places it in that player's lists. save works out the seeker and the shelves afresh from the
 * game, so the lookups see a change only once it is saved. No transaction is opened here; several
 * statements hold together only inside Database::atomically.
 */
#include "server/store/GameStore.h"

#include "server/store/Database.h"
#include "server/store/Packing.h"

namespace server {
namespace {

// Rows must come as id, language, packed, the order that the queries below select.
Game toGame(const Row& row) {
    Game game{.id = row.number(0), .language = row.text(1)};
    unpack(row.text(2), game);
    return game;
}

std::optional<Game> toGame(const std::optional<Row>& row) {
    return row ? std::optional(toGame(*row)) : std::nullopt;
}

Shelf shelfOf(const Game& game, const Seat& seat) {
    // Tested first, so that a hidden or tournament game stays off the lists even when it is over.
    // A live duel does appear, but only under Finished.
    if (seat.hidden || game.tournament != 0)
        return Shelf::None;
    if (game.isOverFor(seat.user))
        return Shelf::Finished;
    return game.live ? Shelf::None : Shelf::Current;
}

} // namespace

std::optional<Game> GameStore::find(GameId id) const {
    return toGame(database_.queryRow("SELECT id, language, packed FROM games WHERE id = ?", {id}));
}

std::vector<Game> GameStore::list(UserId user, Shelf shelf, int limit) const {
    std::vector<Game> games;
    for (const Row& row : database_.query("SELECT id, language, packed FROM seats JOIN games ON id = game "
                                          "WHERE user = ? AND shelf = ? ORDER BY since DESC, game DESC LIMIT ?",
                                          {user, shelf, limit}))
        games.push_back(toGame(row));
    return games;
}

int GameStore::count(UserId user, Shelf shelf) const {
    return database_.queryNumber("SELECT count(*) FROM seats WHERE user = ? AND shelf = ?", {user, shelf});
}

std::optional<Game> GameStore::findSeeking(Mode mode, std::string_view language, UserId joining) const {
    return toGame(database_.queryRow("SELECT id, language, packed FROM games "
                                     "WHERE seeker <> 0 AND seeker <> ? AND mode = ? AND language = ? "
                                     "ORDER BY id LIMIT 1",
                                     {joining, mode, language}));
}

std::optional<Game> GameStore::findDue(Time now) const {
    // A game without a deadline stores NULL, which this comparison does not match. The same game
    // is found again until it is removed or saved with a later deadline or none.
    return toGame(
        database_.queryRow("SELECT id, language, packed FROM games WHERE due <= ? ORDER BY due LIMIT 1", {now}));
}

void GameStore::save(Game& game, std::optional<Time> due, Time now) {
    // Mode and language are written only here; the update below leaves their columns alone.
    if (game.id == 0)
        game.id = database_.queryNumber("INSERT INTO games (mode, language) VALUES (?, ?) RETURNING id",
                                        {game.mode, game.language});
    database_.execute("UPDATE games SET seeker = ?, due = ?, packed = ? WHERE id = ?",
                      {game.isSeeking() ? game.seats.front().user : NOBODY, due, pack(game), game.id});
    // since changes only with the shelf: a seat saved as Current at 100 and 200 keeps 100, and
    // gets 300 when saved as Finished then. A mere move thus does not reorder the lists.
    for (const Seat& seat : game.seats)
        database_.execute("INSERT INTO seats VALUES (?1, ?2, ?3, ?4) "
                          "ON CONFLICT DO UPDATE SET shelf = ?3, since = ?4 WHERE shelf <> ?3",
                          {game.id, seat.user, shelfOf(game, seat), now});
}

void GameStore::remove(GameId id) {
    database_.execute("DELETE FROM games WHERE id = ?", {id});
    database_.execute("DELETE FROM messages WHERE game = ?", {id});
}

} // namespace server
