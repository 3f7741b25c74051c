#pragma once

// The table of everything that a client can ask for.

#include <string_view>

namespace server {

struct Call;

/// Who may send an action, and how its envelope is treated.
enum class Access {
    Anyone,         ///< Needs no token.
    Player,         ///< "idUsuario" must be the owner of the token. A resend runs again.
    PlayerOnce,     ///< Likewise, and the same text sent again gets the first answer, for the player's last 16.
    PlayerRelayed,  ///< Like PlayerOnce, but the answer is passed on to the opponent and so carries no token.
    AboutAnyPlayer, ///< Needs a token; "idUsuario" names whose figures are wanted.
};

/// What of an action's work is done outside the server's lock, where it takes turns with the work of others.
enum class Work {
    Quick,
    Passwords, ///< It may hash or check a password.
    Lists,     ///< It only reads, to build a list that grows with the data: games, friends, all names searched.
};

struct Action {
    std::string_view name;
    Access access;
    void (*handler)(Call&);
    Work work = Work::Quick;
};

/// Refuses an unknown name.
const Action& findAction(std::string_view name);

} // namespace server
