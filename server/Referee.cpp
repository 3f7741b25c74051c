/*
 * Carries each change to a game or tournament through to its consequences. The two settle
 * functions feed each other: a game that ends updates its tournament, whose settling may start new
 * games, which are settled in turn. Each stored game gets a due time, and catchUp works through
 * what is due by changing it and settling it again.
 */
#include "server/Referee.h"

#include "server/Announcements.h"
#include "server/HousePlayers.h"
#include "server/World.h"
#include "server/rules/HousePlay.h"
#include "server/rules/LifeCycle.h"

namespace server {
namespace {

/// A house player who has yet to accept the game, or NOBODY.
UserId invitedHousePlayer(const Game& game) {
    for (const Seat& seat : game.seats)
        if (seat.presence == Presence::Invited && isHouse(seat.user))
            return seat.user;
    return NOBODY;
}

// A finished game is never due, and one where a house player must act is due at once. With a house
// delay of 30 seconds, a seeking game is due 30 seconds after its creation, or at its deadline if
// that is sooner.
std::optional<Time> dueTime(const World& world, const Game& game) {
    if (game.isOver())
        return std::nullopt;
    if (game.isSeeking())
        return std::min(game.created + world.houseDelay, game.deadline);
    const bool houseToAct = isHouse(game.turn) || invitedHousePlayer(game) != NOBODY;
    return houseToAct ? world.now : game.deadline;
}

// Credits only the difference from the stored game: a count going from 3 to 5 adds 2, and settling
// an unchanged game adds nothing.
void creditPlayers(World& world, const Game& before, const Game& game) {
    for (const Seat& seat : game.seats) {
        Tally gained = seat.tally;
        if (before.hasPlayer(seat.user))
            gained -= before.seatOf(seat.user).tally;
        if (gained != Tally{})
            world.statistics.addToTotals(seat.user, game.language == FOOTBALL, gained);
    }
}

void reportResult(World& world, const Game& game) {
    world.statistics.recordResult(game, world.now);
    if (game.tournament == 0)
        return;
    Tournament tournament = world.tournaments.find(game.tournament).value();
    recordResult(tournament, game.id, game.winner, game.state == State::Surrendered);
    settle(world, tournament);
}

GameId startMatch(World& world, const Tournament& tournament, const Match& match) {
    Game game = openGame(Mode::Board, tournament.language, match.second, {}, world.random);
    game.tournament = tournament.id;
    join(game, match.first);
    settle(world, game);
    // Announced after settling, which stores the game and so gives it its id.
    announceMatch(world, game);
    return game.id;
}

void attendTo(World& world, Game& game) {
    if (game.live)
        return world.games.remove(game.id); // Nobody ever reported its result.

    // If the deadline falls before the house delay is over, no house player joins and the game
    // expires below.
    if (game.isSeeking() && game.created + world.houseDelay <= game.deadline) {
        join(game, world.random.pick(housePlayers()).id);
    } else if (const UserId invited = invitedHousePlayer(game); invited != NOBODY) {
        accept(game, invited);
    } else if (!isHouse(game.turn)) {
        expire(game);
    }
    // Two house players can meet, so this plays on until the turn is no longer a house player's.
    while (isHouse(game.turn))
        playHouseMove(game, world.random);
    settle(world, game);
}

void fillWithHousePlayers(World& world, Tournament& tournament) {
    std::vector<HousePlayer> candidates(housePlayers().begin(), housePlayers().end());
    world.random.shuffle(candidates);
    for (const HousePlayer& player : candidates)
        if (!tournament.isFull() && !tournament.hasPlayer(player.id))
            tournament.players.push_back(player.id);
    settle(world, tournament);
}

} // namespace

void settle(World& world, Game& game) {
    // Read before the save below, which would overwrite the state to compare with.
    const Game before = world.games.find(game.id).value_or(Game{});
    if (game.id == 0)
        game.created = world.now;
    // Other changes leave the deadline alone, so they win a player no extra time.
    if (game.id == 0 || game.turn != before.turn || game.round != before.round)
        game.deadline = world.now + TURN_TIME;
    world.games.save(game, dueTime(world, game), world.now);
    announceChanges(world, before, game);

    creditPlayers(world, before, game);
    // Only the step from running to over counts, so a result is reported once.
    if (game.isOver() && !before.isOver())
        reportResult(world, game);
}

void settle(World& world, Tournament& tournament) {
    if (tournament.id == 0) {
        tournament.created = world.now;
        // Added before any match starts, since the games carry its id.
        world.tournaments.add(tournament);
    }
    if (tournament.isFull() && tournament.rounds.empty())
        world.random.shuffle(tournament.players);
    for (const MatchPlace place : beginMatches(tournament)) {
        Match& match = tournament.rounds[place.round][place.match];
        match.game = startMatch(world, tournament, match);
    }
    // Comes after the loop so that the ids of the new games are stored too.
    world.tournaments.update(tournament, tournament.created + world.houseDelay);
}

// Tournaments go first, because filling one can start games that are due at once.
void catchUp(World& world) {
    while (std::optional<Tournament> tournament = world.tournaments.findDue(world.now))
        fillWithHousePlayers(world, *tournament);
    while (std::optional<Game> game = world.games.findDue(world.now))
        attendTo(world, *game);
}

bool isAnythingDue(const World& world) {
    return world.tournaments.findDue(world.now) || world.games.findDue(world.now);
}

} // namespace server
