#pragma once

// Games, with the indexes that find a player's lists and the games that need the server's attention.

#include "server/rules/Game.h"

#include <optional>

namespace server {

class Database;

/// Where a player finds a game. Tournament matches, running live duels and deleted games are in no list.
enum class Shelf { None, Current, Finished };

class GameStore {
public:
    explicit GameStore(Database& database) : database_(database) {}

    std::optional<Game> find(GameId id) const;
    /// Those that came onto the shelf last are first. A negative limit is no limit.
    std::vector<Game> list(UserId user, Shelf shelf, int limit = -1) const;
    int count(UserId user, Shelf shelf) const;
    /// The oldest game of somebody else that seeks an opponent.
    std::optional<Game> findSeeking(Mode mode, std::string_view language, UserId joining) const;
    std::optional<Game> findDue(Time now) const;

    /// A new game gets its id here. Ids are never used again.
    void save(Game& game, std::optional<Time> due, Time now);
    void remove(GameId id);

private:
    Database& database_;
};

} // namespace server
