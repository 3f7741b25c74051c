/*
 * Runs the bracket of a knockout tournament. beginMatches seats the players whose opponent is
 * known and reports the places; once those matches have their games, recordResult stores a winner
 * by game id, and the next call of beginMatches moves the winners on. The podium and a player's
 * standing are not stored but worked out from the rounds.
 */
#include "server/rules/Tournament.h"

#include <algorithm>
#include <bit>

namespace server {
namespace {

// For a power of two the trailing zero bits count the rounds: size 8 gives 3, so with one round
// begun 2 are to come.
int roundsToCome(const Tournament& tournament) {
    return std::countr_zero(static_cast<unsigned>(tournament.size)) - static_cast<int>(tournament.rounds.size());
}

bool isComplete(const Round& round) {
    return std::ranges::all_of(round, &Match::isDecided);
}

Round pairUp(const std::vector<UserId>& players) {
    Round round;
    // A player left without a partner is dropped, which is how a lone contender for third place
    // gets no match.
    for (std::size_t i = 0; i + 1 < players.size(); i += 2)
        round.push_back({players[i], players[i + 1]});
    return round;
}

/// Whoever surrenders a semi-final gives up third place too.
std::vector<UserId> contendersForThird(const Round& semiFinals) {
    std::vector<UserId> contenders;
    for (const Match& match : semiFinals)
        if (match.isDecided() && !match.surrendered)
            contenders.push_back(match.loser());
    return contenders;
}

const Match* latestMatch(const Tournament& tournament, UserId user) {
    const Match* latest = nullptr;
    // Rounds are scanned in order, so the last hit is the newest. The pointer leads into the
    // tournament and holds until its rounds change.
    for (const Round& round : tournament.rounds)
        for (const Match& match : round)
            if (match.involves(user))
                latest = &match;
    return latest;
}

} // namespace

UserId Match::loser() const {
    if (!isDecided())
        return NOBODY;
    return winner == first ? second : first;
}

bool Tournament::hasPlayer(UserId user) const {
    return std::ranges::count(players, user) > 0;
}

std::vector<MatchPlace> beginMatches(Tournament& tournament) {
    std::vector<MatchPlace> begun;
    if (!tournament.isFull())
        return begun;
    if (tournament.rounds.empty()) {
        tournament.rounds.push_back(pairUp(tournament.players));
        for (int i = 0; i < std::ssize(tournament.rounds.back()); ++i)
            begun.push_back({0, i});
        return begun;
    }

    const int rounds = std::countr_zero(static_cast<unsigned>(tournament.size));
    // next may equal the number of rounds begun, and then a round is added. In a tournament of 8,
    // deciding matches 0 and 1 begins match 0 of round 1 while matches 2 and 3 are still being
    // played.
    for (int next = 1; next < rounds && next <= std::ssize(tournament.rounds); ++next) {
        const Round& before = tournament.rounds[next - 1];
        Round ready(before.size() / 2);
        if (next == rounds - 1) {
            // The final and the match for third place begin together, once both semi-finals are decided.
            if (!isComplete(before))
                continue;
            ready = pairUp(contendersForThird(before));
            ready.insert(ready.begin(), Match{before[0].winner, before[1].winner});
        } else {
            for (std::size_t k = 0; k < ready.size(); ++k)
                if (before[2 * k].isDecided() && before[2 * k + 1].isDecided())
                    ready[k] = {before[2 * k].winner, before[2 * k + 1].winner};
        }
        if (std::ranges::none_of(ready, [](const Match& match) { return match.first != NOBODY; }))
            continue;
        // Adding a round may move the others in memory, so "before" must not be used from here on.
        if (next == std::ssize(tournament.rounds))
            tournament.rounds.emplace_back(ready.size());
        Round& round = tournament.rounds[next];
        for (int k = 0; k < std::ssize(ready); ++k) {
            // Matches seated by an earlier call are skipped, so repeated calls report a match
            // once.
            if (ready[k].first != NOBODY && !round[k].hasBegun()) {
                round[k] = ready[k];
                begun.push_back({next, k});
            }
        }
    }
    return begun;
}

void recordResult(Tournament& tournament, GameId game, UserId winner, bool surrendered) {
    for (Round& round : tournament.rounds) {
        for (Match& match : round) {
            if (match.game == game) {
                match.winner = winner;
                match.surrendered = surrendered;
            }
        }
    }
}

bool isOver(const Tournament& tournament) {
    // The first test also keeps back() away from an empty list of rounds.
    return roundsToCome(tournament) == 0 && isComplete(tournament.rounds.back());
}

std::array<UserId, PODIUM_PLACES> podium(const Tournament& tournament) {
    if (roundsToCome(tournament) > 0)
        return {};
    const Round& finals = tournament.rounds.back();
    if (finals.size() > 1)
        return {finals[0].winner, finals[0].loser(), finals[1].winner};
    // Without a match for third place, the one loser who did not surrender gets it unopposed; if
    // both surrendered, it stays NOBODY.
    const std::vector<UserId> unopposed = contendersForThird(tournament.rounds[tournament.rounds.size() - 2]);
    return {finals[0].winner, finals[0].loser(), unopposed.empty() ? NOBODY : unopposed.front()};
}

int placeOf(const Tournament& tournament, UserId user) {
    const auto places = podium(tournament);
    const auto found = std::ranges::find(places, user);
    return found == places.end() ? 0 : static_cast<int>(found - places.begin()) + 1;
}

const Match* currentMatch(const Tournament& tournament, UserId user) {
    const Match* match = latestMatch(tournament, user);
    return match && !match->isDecided() ? match : nullptr;
}

bool isKnockedOut(const Tournament& tournament, UserId user) {
    const Match* match = latestMatch(tournament, user);
    if (!match || match->loser() != user)
        return false;
    // With one round to come, the latest round is the semi-finals, whose losers still have the
    // match for third place ahead unless they surrendered. A quarter-final loser is not among
    // those contenders and is out.
    return roundsToCome(tournament) != 1 || std::ranges::count(contendersForThird(tournament.rounds.back()), user) == 0;
}

} // namespace server
