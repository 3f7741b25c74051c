/*
 * Keeps players' lists of one another in relations, and both kinds of chat in messages. A message
 * with game 0 is private and has a receiver; one in a game's chat names the game and leaves the
 * receiver as NOBODY. Posting also trims what its writer left in that chat, and reading a private
 * chat also marks lines as read, so neither is a plain insert or select.
 */
#include "server/store/SocialStore.h"

#include "server/store/Database.h"

namespace server {
namespace {

// A chat shows its latest lines from all writers together, so none of them can be older than its
// own writer's latest 50. With this equal to the number kept, trimming never removes a line that
// would still be shown.
constexpr int CHAT_LINES = SocialStore::LINES_KEPT_OF_ONE;

// Relies on the column order of the messages table, as the queries select *: id, game, receiver,
// sender, text, sent. The unread column comes after these and is not passed on.
std::vector<Message> messagesOf(const std::vector<Row>& rows) {
    std::vector<Message> messages;
    messages.reserve(rows.size());
    for (const Row& row : rows)
        messages.push_back({row.number(0), row.number(1), row.number(2), row.number(3), row.text(4), row.time(5)});
    return messages;
}

} // namespace

// The enum's own numbers are stored, Friend as 1 and Enemy as 2, so reordering its members would
// change what existing rows mean.
Relation SocialStore::relation(UserId user, UserId other) const {
    return static_cast<Relation>(
        database_.queryNumber("SELECT kind FROM relations WHERE user = ? AND other = ?", {user, other}));
}

std::vector<NamedUser> SocialStore::list(UserId user, Relation relation) const {
    std::vector<NamedUser> listed;
    // Both tables have a kind, so the one meant must be named. Sorting by name_key, the name in
    // lower case, ignores capitals.
    for (const Row& row : database_.query("SELECT id, name FROM relations JOIN users ON id = other "
                                          "WHERE user = ? AND relations.kind = ? ORDER BY name_key",
                                          {user, relation}))
        listed.push_back({row.number(0), row.text(1)});
    return listed;
}

int SocialStore::count(UserId user, Relation relation) const {
    return database_.queryNumber("SELECT count(*) FROM relations WHERE user = ? AND kind = ?", {user, relation});
}

void SocialStore::add(UserId user, UserId other, Relation relation) {
    // The key is user and other, so a row of either kind is replaced. The other player's own row
    // about this one is not touched.
    database_.execute("REPLACE INTO relations VALUES (?, ?, ?)", {user, other, relation});
}

void SocialStore::remove(UserId user, UserId other, Relation relation) {
    // Naming the kind keeps the removal of a friend from lifting an enemy entry.
    database_.execute("DELETE FROM relations WHERE user = ? AND other = ? AND kind = ?", {user, other, relation});
}

void SocialStore::post(const Message& message) {
    database_.execute("INSERT INTO messages (game, receiver, sender, text, sent) VALUES (?, ?, ?, ?, ?)",
                      {message.game, message.receiver, message.sender, message.text, message.sent});
    // Skips the writer's newest 50 and deletes what is older, so the 51st line pushes out the
    // first. LIMIT -1 means no limit; SQLite takes an OFFSET only after a LIMIT. In a private chat
    // each direction is counted by itself.
    database_.execute("DELETE FROM messages WHERE id IN (SELECT id FROM messages "
                      "WHERE game = ? AND receiver = ? AND sender = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                      {message.game, message.receiver, message.sender, LINES_KEPT_OF_ONE});
}

// The game must not be 0, which would match every private message.
std::vector<Message> SocialStore::gameChat(GameId game) const {
    return messagesOf(
        database_.query("SELECT * FROM messages WHERE game = ? ORDER BY id DESC LIMIT ?", {game, CHAT_LINES}));
}

std::vector<Message> SocialStore::readPrivateChat(UserId user, UserId other) {
    // Only lines sent to the reader are marked; the reader's own stay unread until the other
    // player opens the chat.
    database_.execute("UPDATE messages SET unread = 0 WHERE game = 0 AND receiver = ? AND sender = ? AND unread = 1",
                      {user, other});
    return messagesOf(database_.query("SELECT * FROM messages WHERE game = 0 AND receiver IN (?1, ?2) "
                                      "AND sender IN (?1, ?2) ORDER BY id DESC LIMIT ?3",
                                      {user, other, CHAT_LINES}));
}

bool SocialStore::hasUnread(UserId user, UserId other) const {
    return database_.queryNumber(
               "SELECT 1 FROM messages WHERE game = 0 AND receiver = ? AND sender = ? AND unread = 1 LIMIT 1",
               {user, other}) != 0;
}

Time SocialStore::lastHeard(GameId game, UserId user) const {
    // An aggregate without grouping gives one row even when nothing matches, so at(0) holds; its
    // value is then NULL.
    return database_.query("SELECT max(sent) FROM messages WHERE game = ? AND sender <> ?", {game, user}).at(0).time(0);
}

} // namespace server
