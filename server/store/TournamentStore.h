#pragma once

// Tournaments, and the places that their players reached.

#include "server/rules/Tournament.h"

#include <optional>

namespace server {

class Database;

class TournamentStore {
public:
    explicit TournamentStore(Database& database) : database_(database) {}

    std::optional<Tournament> find(TournamentId id) const;
    /// Newest first. A negative limit is no limit.
    std::vector<Tournament> list(UserId user, bool over, int limit = -1) const;
    int countUnderWay(UserId user) const;
    /// The oldest tournament with a free place that the player has not entered.
    std::optional<Tournament> findOpen(int size, std::string_view language, UserId joining) const;
    std::optional<Tournament> findDue(Time now) const;
    int timesPlaced(UserId user, int size, int place) const;
    /// Of the player's tournaments under way, those in which another seated them who is not on their friends' list.
    int seatedByStrangers(UserId user) const;

    /// Gives a new tournament its id.
    void add(Tournament& tournament);
    /// The due time only counts while places are free.
    void update(const Tournament& tournament, Time due);
    /// The player, an entrant already, did not take the place but was given it by `host`.
    void seatedBy(TournamentId tournament, UserId player, UserId host);

private:
    Database& database_;
};

} // namespace server
