#pragma once

// What players have to do with one another outside the rules: friends, enemies and chats.

#include "server/store/UserStore.h"

namespace server {

/// How one player lists another. It need not be mutual.
enum class Relation { None, Friend, Enemy };

struct Message {
    int id = 0;
    GameId game = 0;          ///< 0 in a private chat.
    UserId receiver = NOBODY; ///< NOBODY in a game's chat.
    UserId sender = NOBODY;
    std::string text;
    Time sent;
};

class SocialStore {
public:
    /// Each writer's latest lines in a chat are kept, as many as the chat shows: nobody reads further back, and what
    /// one writer leaves in a game's chat, where a stranger may write to a player who has yet to accept, stays small to
    /// store and to look through for the player's lists.
    static constexpr int LINES_KEPT_OF_ONE = 50;

    explicit SocialStore(Database& database) : database_(database) {}

    Relation relation(UserId user, UserId other) const;
    /// In the order of their names.
    std::vector<NamedUser> list(UserId user, Relation relation) const;
    int count(UserId user, Relation relation) const;
    /// A player is on one list at most, so this takes them off the other.
    void add(UserId user, UserId other, Relation relation);
    void remove(UserId user, UserId other, Relation relation);

    void post(const Message& message);
    /// The latest messages, newest first.
    std::vector<Message> gameChat(GameId game) const;
    /// Likewise; those of the other player then count as read.
    std::vector<Message> readPrivateChat(UserId user, UserId other);
    bool hasUnread(UserId user, UserId other) const;
    /// When somebody else last wrote in the game's chat; the start of the epoch when nobody has.
    Time lastHeard(GameId game, UserId user) const;

private:
    Database& database_;
};

} // namespace server
