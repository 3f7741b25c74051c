#include "server/HousePlayers.h"
#include "server/Referee.h"
#include "server/actions/Handlers.h"
#include "server/actions/Piles.h"
#include "server/actions/Views.h"
#include "server/rules/LifeCycle.h"

namespace server::actions {
namespace {

constexpr int FINISHED_ON_MAIN_SCREEN = 20;
constexpr int FINISHED_ON_OWN_SCREEN = 200;
constexpr std::size_t FEWEST_OPPONENTS = 2;
constexpr std::size_t MOST_OPPONENTS = 5;
/// The advertising networks in the order that the platform layer tries them.
constexpr std::string_view ADVERTISING_ORDER = "4,5,10";
/// What others may leave waiting for a player's answer, however many they are: a few invitations from each, friends
/// included, and a page of them from all who are not the player's friends. The game itself stops at three games
/// against one opponent.
constexpr int MOST_INVITATIONS_FROM_ONE = 5;
constexpr int MOST_INVITATIONS_FROM_STRANGERS = 20;

UserId host(const Game& game) {
    return game.seats.front().user;
}

/// Whether the player has accepted the game, or a friend of theirs opened it.
bool ownOrFriends(const World& world, UserId user, const Game& game) {
    return game.seatOf(user).presence != Presence::Invited ||
           world.social.relation(user, host(game)) == Relation::Friend;
}

/// The games that wait for this player to accept them.
std::vector<Game> invitationsOf(const World& world, UserId user) {
    std::vector<Game> games = world.games.list(user, Shelf::Current);
    std::erase_if(games, [user](const Game& game) {
        return game.state != State::Waiting || game.seatOf(user).presence != Presence::Invited;
    });
    return games;
}

bool hasRoomForAGame(const World& world, UserId player) {
    return world.games.count(player, Shelf::Current) < piles::GAMES;
}

// The house accepts at once, and plays too many games to look at them all.
void requireRoomFor(const Call& call, UserId invitee) {
    if (isHouse(invitee))
        return;
    require(hasRoomForAGame(call.world, invitee), Reason::Unwelcome);
    const bool friendly = call.world.social.relation(invitee, call.caller.id) == Relation::Friend;
    int fromCaller = 0;
    int fromStrangers = 0;
    for (const Game& game : invitationsOf(call.world, invitee)) {
        fromCaller += host(game) == call.caller.id ? 1 : 0;
        fromStrangers += ownOrFriends(call.world, invitee, game) ? 0 : 1;
    }
    require(fromCaller < MOST_INVITATIONS_FROM_ONE && (friendly || fromStrangers < MOST_INVITATIONS_FROM_STRANGERS),
            Reason::Unwelcome);
}

void writeGames(Call& call, std::string_view name, const std::vector<Game>& games) {
    call.answer.objects(name, games, [&](const Game& game) { writeGame(call, game, call.caller.id); });
}

void writeFinishedGames(Call& call, int limit) {
    writeGames(call, "listaJugadasTerminadas", call.world.games.list(call.caller.id, Shelf::Finished, limit));
}

void open(Call& call, Mode mode, std::span<const UserId> invited) {
    require(hasRoomForAGame(call.world, call.caller.id), Reason::TooMuchKept);
    for (const UserId invitee : invited)
        requireRoomFor(call, invitee);
    Game game = openGame(mode, std::string(call.request.language().code), call.caller.id, invited, call.world.random);
    settle(call.world, game);
    call.answer.numberAsText("idPartida", game.id);
}

void hide(Call& call, Game& game) {
    require(game.isOverFor(call.caller.id), Reason::GameMovedOn);
    game.seatOf(call.caller.id).hidden = true;
    settle(call.world, game);
}

} // namespace

void listGames(Call& call) {
    std::vector<Game> pending, mine, theirs;
    for (Game& game : call.world.games.list(call.caller.id, Shelf::Current)) {
        auto& list = game.state == State::Waiting ? pending : game.turn == call.caller.id ? mine : theirs;
        list.push_back(std::move(game));
    }
    // The client sets its reminder by the last game of this list, so that is the most urgent.
    std::ranges::stable_sort(mine, std::greater(), &Game::deadline);
    // Strangers' invitations after the player's own games and friends' invitations.
    std::stable_partition(pending.begin(), pending.end(),
                          [&](const Game& game) { return ownOrFriends(call.world, call.caller.id, game); });

    writeGames(call, "listaJugadasMias", mine);
    writeGames(call, "listaJugadasPendientes", pending);
    writeGames(call, "listaJugadasOtro", theirs);
    writeFinishedGames(call, FINISHED_ON_MAIN_SCREEN);
    writeTournamentLists(call);
    call.answer.text("actualAnd", call.world.newestVersion);
    call.answer.text("ordenPublicidad", ADVERTISING_ORDER);
}

void listFinishedGames(Call& call) {
    writeFinishedGames(call, FINISHED_ON_OWN_SCREEN);
}

void showGame(Call& call, Mode mode) {
    writeGame(call, call.game(mode), call.caller.id);
}

void seekOpponent(Call& call, Mode mode) {
    std::optional<Game> game = call.world.games.findSeeking(mode, call.request.language().code, call.caller.id);
    if (!game)
        return open(call, mode, {});
    require(hasRoomForAGame(call.world, call.caller.id), Reason::TooMuchKept);
    join(*game, call.caller.id);
    settle(call.world, *game);
    call.answer.numberAsText("idPartida", game->id);
}

void inviteOpponent(Call& call, Mode mode) {
    open(call, mode, std::array{call.invitee(call.request.id("idJugador2"))});
}

void inviteSeveral(Call& call) {
    const std::vector<UserId> opponents = call.invitees("jugadores");
    require(opponents.size() >= FEWEST_OPPONENTS && opponents.size() <= MOST_OPPONENTS, Reason::OpponentCount);
    open(call, Mode::Board, opponents);
}

void acceptGame(Call& call) {
    Game game = call.game();
    accept(game, call.caller.id);
    settle(call.world, game);
}

void rejectGame(Call& call) {
    const Game game = call.game();
    require(game.state == State::Waiting, Reason::GameMovedOn);
    call.world.games.remove(game.id);
}

void surrenderGame(Call& call) {
    Game game = call.game();
    surrender(game, call.caller.id);
    settle(call.world, game);
}

void hideGame(Call& call) {
    Game game = call.game();
    hide(call, game);
}

/// Those that the player's own list shows, so that the work has a bound however many games were ever played.
void hideFinishedGames(Call& call) {
    for (Game& game : call.world.games.list(call.caller.id, Shelf::Finished, FINISHED_ON_OWN_SCREEN))
        hide(call, game);
}

} // namespace server::actions
