#pragma once

// The table of everything that a client can ask for, and what each may cost the server.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace server {

struct Call;
struct World;

/// Who may send an action, and how its envelope is treated.
enum class Access {
    Anyone,         ///< Needs no token.
    Player,         ///< "idUsuario" must be the owner of the token. A resend runs again.
    PlayerOnce,     ///< Likewise, and the same text sent again gets the first answer, for the player's last 16.
    PlayerRelayed,  ///< Like PlayerOnce, but the answer is passed on to the opponent and so carries no token.
    AboutAnyPlayer, ///< Needs a token; "idUsuario" names whose figures are wanted.
};

/// The dearest part of an action's work.
enum class Cost {
    Cheap,    ///< A few rows read or written, however much the account holds.
    Write,    ///< It keeps what the request brings, or changes what the account holds, within the account's bounds.
    Password, ///< It hashes or checks a password.
    Growing,  ///< Its answer is built from what accounts pile up, and grows with them up to their bounds.
};

/// The line in which an action's work waits for its turn, outside the server's lock.
enum class Work {
    Quick,     ///< None: it is done at once under the lock.
    Passwords, ///< The password line, by address and account.
    Lists,     ///< The list line, built on a connection that only reads, by address and account.
};

/// What an action lets an account pile up on the server, each within a bound of its own.
enum class Pile {
    Nothing,
    Accounts,    ///< New accounts, by address.
    Games,       ///< Games under way: waiting for an opponent, against the house, or against anyone.
    Tournaments, ///< Tournaments under way.
    Suggestions, ///< Questions of its own waiting for the other players' verdict.
    Relations,   ///< Friends, and enemies.
    ChatLines,   ///< Its latest lines in each chat.
};

/// How many of a pile one account may hold at once. A real player never comes near.
int boundOf(Pile pile);
/// Whether the account's own count of the pile decides if it may have one more: not for new accounts, which are
/// counted by address, nor for friends and enemies, one list or the other, nor for chat lines, of which the latest are
/// kept.
constexpr bool isCountedByAccount(Pile pile) {
    return pile == Pile::Games || pile == Pile::Tournaments || pile == Pile::Suggestions;
}
/// How many of a pile counted by account the account holds.
int heldBy(const World& world, int account, Pile pile);

/// What an action may cost, declared with it so that none can be left out: there is no default.
struct Admission {
    constexpr Admission(Cost cost, Work line, Pile pile, std::size_t largestAnswer)
        : cost(cost), line(line), pile(pile), largestAnswer(largestAnswer) {}

    Cost cost;
    Work line;
    Pile pile;
    /// In bytes, for an account that has filled every pile to its bound.
    std::size_t largestAnswer;
};

struct Action {
    std::string_view name;
    Access access;
    void (*handler)(Call&);
    Admission admission;
};

/// Refuses an unknown name.
const Action& findAction(std::string_view name);
std::span<const Action> allActions();

} // namespace server
