#include "server/HousePlayers.h"
#include "server/Referee.h"
#include "server/actions/Handlers.h"
#include "server/actions/Piles.h"
#include "server/actions/Views.h"

namespace server::actions {
namespace {

constexpr std::size_t MAX_NAME_LENGTH = 15;

/// Tournaments that nobody named read the same in every language.
constexpr std::string_view OPEN_TOURNAMENT_NAME = "Kwizendor Cup";
/// Whom another may seat in a tournament: somebody with fewer than six under way with them, as far as the game itself
/// goes, and, unless they are that player's friend, somebody whom those who are not their friends have seated in fewer
/// than five. Each comes into the main list with its whole bracket; those that the player joined, or that friends
/// seated them in, do not count.
constexpr int MOST_TOURNAMENTS_WITH_ONE = 6;
constexpr int MOST_TOURNAMENTS_INVITED_TO = 5;

// The house plays too many tournaments to look at them all, and nobody reads its lists.
void requireRoomFor(const Call& call, UserId invitee) {
    if (isHouse(invitee))
        return;
    require(call.world.tournaments.countUnderWay(invitee) < piles::TOURNAMENTS, Reason::Unwelcome);
    const std::vector<Tournament> current = call.world.tournaments.list(invitee, false);
    const auto shared =
        std::ranges::count_if(current, [&](const Tournament& each) { return each.hasPlayer(call.caller.id); });
    const bool friendly = call.world.social.relation(invitee, call.caller.id) == Relation::Friend;
    require(shared < MOST_TOURNAMENTS_WITH_ONE &&
                (friendly || call.world.tournaments.seatedByStrangers(invitee) < MOST_TOURNAMENTS_INVITED_TO),
            Reason::Unwelcome);
}

Tournament requestedTournament(const Call& call, std::string_view name) {
    const int size = call.request.id("nJugadores");
    require(std::ranges::count(TOURNAMENT_SIZES, size) > 0, Reason::BadRequest);
    return {.name = std::string(name), .language = std::string(call.request.language().code), .size = size};
}

void enter(Call& call, Tournament& tournament) {
    require(call.world.tournaments.countUnderWay(call.caller.id) < piles::TOURNAMENTS, Reason::TooMuchKept);
    tournament.players.push_back(call.caller.id);
    settle(call.world, tournament);
    call.answer.numberAsText("idTorneo", tournament.id);
}

} // namespace

void createTournament(Call& call) {
    Tournament tournament = requestedTournament(call, call.request.text("nombre", 1, MAX_NAME_LENGTH));
    tournament.players = call.invitees("participantes");
    require(std::ssize(tournament.players) < tournament.size, Reason::TooManyInvited);
    const std::vector<UserId> invitees = tournament.players;
    for (const UserId invitee : invitees)
        requireRoomFor(call, invitee);
    enter(call, tournament);
    for (const UserId invitee : invitees)
        call.world.tournaments.seatedBy(tournament.id, invitee, call.caller.id);
}

void joinTournament(Call& call) {
    const Tournament wanted = requestedTournament(call, OPEN_TOURNAMENT_NAME);
    Tournament tournament =
        call.world.tournaments.findOpen(wanted.size, wanted.language, call.caller.id).value_or(wanted);
    enter(call, tournament);
}

void showTournament(Call& call) {
    const Tournament tournament = call.tournament();
    call.answer.object("torneo", [&] { writeTournament(call, tournament); });
}

} // namespace server::actions
