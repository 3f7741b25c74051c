/*
 * Looks up what a request names and refuses it unless the caller may use it, so that handlers can
 * work on the result without checking again.
 */
#include "server/actions/Call.h"

namespace server {
namespace {

/// On the board the counts pile up for as long as the player answers right.
constexpr int MOST_ANSWERS_REPORTED = 1000;

} // namespace

Game Call::game() const {
    std::optional<Game> found = world.games.find(request.id("idPartida"));
    require(found && found->hasPlayer(caller.id), Reason::NoSuchGame);
    return std::move(*found);
}

Game Call::game(Mode mode) const {
    // A game of another mode is refused just like one that does not exist.
    Game found = game();
    require(found.mode == mode, Reason::NoSuchGame);
    return found;
}

Tournament Call::tournament() const {
    std::optional<Tournament> found = world.tournaments.find(request.id("idTorneo"));
    require(found && found->hasPlayer(caller.id), Reason::NoSuchTournament);
    return std::move(*found);
}

UserId Call::otherPlayer(UserId id) const {
    require(id != caller.id, Reason::Yourself);
    require(world.users.find(id).has_value(), Reason::NoSuchUser);
    return id;
}

UserId Call::invitee(UserId id) const {
    // The relation is read from the invited player's side; whom the caller lists as an enemy does
    // not matter here. otherPlayer runs first, so an unknown id is refused before that.
    require(world.social.relation(otherPlayer(id), caller.id) != Relation::Enemy, Reason::Unwelcome);
    return id;
}

std::vector<UserId> Call::invitees(std::string_view name) const {
    std::vector<UserId> players;
    for (const UserId id : request.ids(name))
        if (id != caller.id && std::ranges::count(players, id) == 0)
            players.push_back(invitee(id));
    return players;
}

Tally Call::reportedAnswers() const {
    const auto count = [this](const std::string& name) {
        return request.has(name) ? request.number(name, 0, MOST_ANSWERS_REPORTED) : 0;
    };
    Tally tally;
    for (int i = 0; i < CATEGORIES; ++i) {
        // Names count from 1 and the arrays from 0, so aciertoCat1 fills hits[0]. A missing field
        // counts as 0.
        tally.hits[i] = count("aciertoCat" + std::to_string(i + 1));
        tally.misses[i] = count("falloCat" + std::to_string(i + 1));
    }
    return tally;
}

} // namespace server
