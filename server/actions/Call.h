#pragma once

// One request on its way through an action, with the steps that many actions share.

#include "server/PasswordWork.h"
#include "server/World.h"
#include "server/rules/Refusal.h"
#include "server/wire/Answer.h"
#include "server/wire/Request.h"
#include "server/wire/Token.h"

namespace server {

struct Call {
    World& world;
    const Request& request;
    Answer& answer;
    /// Whose token it is. Both are empty in the actions that sign in. An action may give the caller a new secret.
    const User& caller;
    Token& token;
    /// Where the request comes from; empty for this process's own callers.
    std::string_view from;
    PasswordWork& passwords;

    /// The game that "idPartida" names, which must be the caller's.
    Game game() const;
    Game game(Mode mode) const;
    /// Likewise for "idTorneo".
    Tournament tournament() const;

    /// The id, if it is that of an account other than the caller's.
    UserId otherPlayer(UserId id) const;
    /// Likewise, and that player must not list the caller as an enemy.
    UserId invitee(UserId id) const;
    /// The players of an array, without the caller and without repeats.
    std::vector<UserId> invitees(std::string_view name) const;

    /// The hits and misses by category that come with every result.
    Tally reportedAnswers() const;
};

} // namespace server
