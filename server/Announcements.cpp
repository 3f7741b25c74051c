#include "server/Announcements.h"

#include "server/HousePlayers.h"
#include "server/World.h"
#include "server/rules/Board.h"

namespace server {
namespace {

void post(World& world, const Game& game, UserId user, NoticeKind kind, UserId other) {
    if (user == NOBODY || isHouse(user))
        return;
    world.notices.post({.user = user,
                        .kind = kind,
                        .mode = game.mode,
                        .game = game.id,
                        .tournament = game.tournament,
                        .other = other,
                        .until = world.now + TURN_TIME});
}

void announce(World& world, const Game& game, UserId user, NoticeKind kind, UserId other) {
    if (user != world.actor)
        post(world, game, user, kind, other);
}

UserId host(const Game& game) {
    return game.seats.empty() ? NOBODY : game.seats.front().user;
}

/// Who made the move that passed the turn, or else whoever else sits at the game.
UserId mover(const Game& before, const Game& game) {
    if (before.turn != NOBODY)
        return before.turn;
    for (const Seat& seat : game.seats)
        if (seat.user != game.turn)
            return seat.user;
    return NOBODY;
}

void announceInvitations(World& world, const Game& before, const Game& game) {
    for (const Seat& seat : game.seats)
        if (seat.presence == Presence::Invited && !before.hasPlayer(seat.user))
            announce(world, game, seat.user, NoticeKind::NewGame, host(game));
}

/// A challenge turns into a duel on the board, whose challenged side gets the turn once the challenger has answered.
bool facesChallenge(const Game& game, UserId user) {
    const Challenge* challenge = openChallenge(game);
    return challenge && challenge->challenged.user == user && challenge->challenged.hits == Challenge::UNANSWERED;
}

void announceTurn(World& world, const Game& before, const Game& game) {
    // A tournament's match is announced as such.
    const bool newMatch = game.tournament != 0 && before.id == 0;
    if (game.state != State::Started || game.turn == before.turn || newMatch)
        return;
    announce(world, game, game.turn, facesChallenge(game, game.turn) ? NoticeKind::Challenge : NoticeKind::Turn,
             mover(before, game));
}

} // namespace

void announceChanges(World& world, const Game& before, const Game& game) {
    if (game.live || game.isOver())
        return;
    announceInvitations(world, before, game);
    announceTurn(world, before, game);
}

void announceMatch(World& world, const Game& game) {
    // A match is nobody's own doing: whoever's request set it going is looking at something else.
    for (const Seat& seat : game.seats)
        post(world, game, seat.user, NoticeKind::TournamentMatch,
             seat.user == host(game) ? game.seats.back().user : host(game));
}

void announceLiveDuel(World& world, UserId invited, UserId host, Time until) {
    if (isHouse(invited))
        return;
    world.notices.post(
        {.user = invited, .kind = NoticeKind::LiveDuel, .mode = Mode::Duel, .other = host, .until = until});
}

} // namespace server
