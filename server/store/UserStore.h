#pragma once

// Accounts, their tokens, and the receipts of each player's latest requests that must not count twice.

#include "server/rules/Basics.h"

#include <optional>
#include <string>
#include <vector>

namespace server {

class Database;

struct User {
    enum class Kind { Registered, Guest, House };

    UserId id = NOBODY;
    std::string name;
    Kind kind = Kind::Registered;
    std::string passwordHash;
    std::string mail;
    std::string device;
    Stamp stamp = 0;
};

/// A line of a list of players.
struct NamedUser {
    UserId id;
    std::string name;
};

class UserStore {
public:
    /// Makes sure that the house players have their accounts.
    explicit UserStore(Database& database);

    std::optional<User> find(UserId id) const;
    /// Names are compared without regard to case.
    std::optional<User> findByName(std::string_view name) const;
    std::optional<User> findByToken(std::string_view secretDigest) const;
    /// Empty for NOBODY.
    std::string nameOf(UserId id) const;
    /// The first players, other than the one who asks, whose names contain the text.
    std::vector<NamedUser> search(std::string_view text, UserId asking) const;
    int count() const;

    UserId add(const User& user);
    /// Stores the name, kind, password and mail address.
    void update(const User& user);

    /// The most tokens of one account: beyond them, the oldest device is signed out.
    static constexpr int MAX_TOKENS = 32;

    void addToken(UserId id, std::string_view secretDigest);
    /// The token is in use. One of an older server's file, whose age is not known, counts from now on as the newest.
    void keepInUse(std::string_view secretDigest);
    /// Whether the token came from an older server's file and has not been used since, so that `keepInUse` would write.
    bool isCarried(std::string_view secretDigest) const;
    /// The digests of the account's tokens' secrets whose id (`rooms::wire::tokenIdOf`) is that one.
    std::vector<std::string> tokenDigests(UserId id, std::string_view tokenId) const;
    /// Ends every other token of the account, and makes this one valid.
    void keepOnlyToken(UserId id, std::string_view secretDigest);
    /// A stamp above all that the player has had, and above the one shown.
    Stamp nextStamp(UserId id, Stamp shown);

    /// The answer that the request with this digest got, if it is among the player's latest.
    std::optional<std::string> receipt(UserId id, std::string_view requestDigest) const;
    void keepReceipt(UserId id, std::string_view requestDigest, std::string_view answer);

private:
    Database& database_;
};

} // namespace server
