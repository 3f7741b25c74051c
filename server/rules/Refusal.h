#pragma once

// Why the server turns a request down. Throwing a refusal undoes whatever the request has changed.

#include <exception>
#include <span>

namespace server {

enum class Reason {
    BadRequest,
    BadToken,
    WrongLogin,
    WrongPassword,
    TooManyAttempts,
    NameTaken,
    BadName,
    NotAGuest,
    NoSocialNetwork,
    NoMail,
    NoReminders,
    NoSuchUser,
    Yourself,
    Unwelcome,
    OpponentCount,
    NoSuchGame,
    GameMovedOn,
    NotYourTurn,
    NoSuchTournament,
    TooManyInvited,
    NoQuestions,
    BadQuestion,
    NoSuchQuestion,
    EmptyList,
    TooMuchKept,
};

struct RefusalMessage {
    Reason reason;
    const char* key; ///< A key of the game's dictionaries.
};

/// One entry for each reason.
std::span<const RefusalMessage> refusalMessages();

class Refusal : public std::exception {
public:
    explicit Refusal(Reason reason) : reason_(reason) {}

    Reason reason() const { return reason_; }

    /// The dictionary key that the answer carries as "mensaje".
    const char* what() const noexcept override;

private:
    Reason reason_;
};

/// Refuses the request unless the condition holds.
inline void require(bool condition, Reason otherwise) {
    if (!condition)
        throw Refusal(otherwise);
}

} // namespace server
