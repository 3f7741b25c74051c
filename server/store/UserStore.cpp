/*
 * Keeps accounts, sign-in tokens and request receipts in the database. Lookups of an account end
 * in toUser, and names are matched through a lower-case name_key that is written along with the
 * name. Tokens are held as digests of their secrets, and their ids double as an order of age,
 * which decides which ones are dropped. Receipts are likewise trimmed to the latest of each user
 * whenever one is kept.
 */
#include "server/store/UserStore.h"

#include "rooms/wire/Proof.h"
#include "server/HousePlayers.h"
#include "server/store/Database.h"
#include "server/wire/Text.h"

#include <stdexcept>

namespace server {
namespace {

constexpr int SEARCH_RESULTS = 50;
/// A repeat goes to the end of the client's queue, so other requests may come between it and the first.
constexpr int RECEIPTS_KEPT = 16;

// Reads by position, so the queries must select all columns of users in table order. Column 2, the
// name key, is skipped.
std::optional<User> toUser(const std::optional<Row>& row) {
    if (!row)
        return std::nullopt;
    return User{.id = row->number(0),
                .name = row->text(1),
                .kind = static_cast<User::Kind>(row->number(3)),
                .passwordHash = row->text(4),
                .mail = row->text(5),
                .device = row->text(6),
                .stamp = row->bigNumber(7)};
}

} // namespace

UserStore::UserStore(Database& database) : database_(database) {
    database_.atomically([this] {
        for (const HousePlayer& player : housePlayers()) {
            const std::optional<User> known = find(player.id);
            // A house player's fixed id must not take over the account of somebody else, so the
            // constructor throws instead of overwriting it.
            if (known && known->kind != User::Kind::House)
                throw std::runtime_error("the id of a house player belongs to " + known->name);
            // Writes only for a new house player or a changed name. On a conflict of ids the name
            // and its key change together, and the rest of the account stays.
            if (!known || known->name != player.name)
                database_.execute("INSERT INTO users (id, name, name_key, kind) VALUES (?1, ?2, ?3, ?4) "
                                  "ON CONFLICT (id) DO UPDATE SET name = ?2, name_key = ?3",
                                  {player.id, player.name, lowerCase(player.name), User::Kind::House});
        }
        // Tokens of an older server's file, which were not told by an id.
        for (const Row& row : database_.query("SELECT digest FROM tokens WHERE handle = ''"))
            database_.execute("UPDATE tokens SET handle = ? WHERE digest = ?",
                              {rooms::wire::tokenIdOf(row.text(0)), row.text(0)});
    });
}

std::optional<User> UserStore::find(UserId id) const {
    return toUser(database_.queryRow("SELECT * FROM users WHERE id = ?", {id}));
}

std::optional<User> UserStore::findByName(std::string_view name) const {
    return toUser(database_.queryRow("SELECT * FROM users WHERE name_key = ?", {lowerCase(name)}));
}

// Selects users.* rather than *, because columns of tokens in front would shift the positions that
// toUser reads.
std::optional<User> UserStore::findByToken(std::string_view secretDigest) const {
    return toUser(database_.queryRow("SELECT users.* FROM tokens JOIN users ON users.id = tokens.user WHERE digest = ?",
                                     {secretDigest}));
}

std::string UserStore::nameOf(UserId id) const {
    const std::optional<Row> row = database_.queryRow("SELECT name FROM users WHERE id = ?", {id});
    return row ? row->text(0) : "";
}

// Both sides are reduced to their search form, so case and accents do not matter, and instr gives
// wildcards no meaning. Earlier matches come first: for "an", Ana (position 1) precedes Juan
// (position 3).
std::vector<NamedUser> UserStore::search(std::string_view text, UserId asking) const {
    std::vector<NamedUser> found;
    for (const Row& row :
         database_.query("SELECT id, name FROM users WHERE instr(search_form(name), ?1) > 0 AND id <> ?2 "
                         "ORDER BY instr(search_form(name), ?1), name_key LIMIT ?3",
                         {searchForm(text), asking, SEARCH_RESULTS}))
        found.push_back({row.number(0), row.text(1)});
    return found;
}

int UserStore::count() const {
    return database_.queryNumber("SELECT count(*) FROM users");
}

UserId UserStore::add(const User& user) {
    return database_.queryNumber(
        "INSERT INTO users (name, name_key, kind, password, mail, device) VALUES (?, ?, ?, ?, ?, ?) RETURNING id",
        {user.name, lowerCase(user.name), user.kind, user.passwordHash, user.mail, user.device});
}

// The stamp is left alone, so a User read earlier cannot set back what nextStamp has stored since.
// The key must change with the name, or findByName would look for the old one.
void UserStore::update(const User& user) {
    database_.execute("UPDATE users SET name = ?, name_key = ?, kind = ?, password = ?, mail = ? WHERE id = ?",
                      {user.name, lowerCase(user.name), user.kind, user.passwordHash, user.mail, user.id});
}

void UserStore::addToken(UserId id, std::string_view secretDigest) {
    database_.execute("INSERT INTO tokens (digest, user, handle) VALUES (?, ?, ?)",
                      {secretDigest, id, rooms::wire::tokenIdOf(secretDigest)});
    // Runs after the insert so that the new token counts too: with 32 tokens already there, the
    // 33rd pushes out the one with the lowest id.
    database_.execute("DELETE FROM tokens WHERE user = ?1 AND id NOT IN "
                      "(SELECT id FROM tokens WHERE user = ?1 ORDER BY id DESC LIMIT ?2)",
                      {id, MAX_TOKENS});
}

// Taking an id above all others makes the token the newest, so addToken drops it last. Clearing
// carried makes a second call do nothing.
void UserStore::keepInUse(std::string_view secretDigest) {
    database_.execute("UPDATE tokens SET id = (SELECT max(id) FROM tokens) + 1, carried = 0 "
                      "WHERE digest = ? AND carried = 1",
                      {secretDigest});
}

bool UserStore::isCarried(std::string_view secretDigest) const {
    return database_.queryNumber("SELECT carried FROM tokens WHERE digest = ?", {secretDigest}) != 0;
}

// Returns a list because the query does not assume that a token id belongs to one digest only.
std::vector<std::string> UserStore::tokenDigests(UserId id, std::string_view tokenId) const {
    std::vector<std::string> digests;
    for (const Row& row : database_.query("SELECT digest FROM tokens WHERE user = ? AND handle = ?", {id, tokenId}))
        digests.push_back(row.text(0));
    return digests;
}

// The deletion comes first, since afterwards it would remove the new token as well.
void UserStore::keepOnlyToken(UserId id, std::string_view secretDigest) {
    database_.execute("DELETE FROM tokens WHERE user = ?", {id});
    addToken(id, secretDigest);
}

// Reads and raises the stamp in one statement. Stored 7 and shown 9 give 10; stored 10 and shown 4
// give 11. An unknown user yields no row, and at(0) throws.
Stamp UserStore::nextStamp(UserId id, Stamp shown) {
    return database_.query("UPDATE users SET stamp = max(stamp, ?) + 1 WHERE id = ? RETURNING stamp", {shown, id})
        .at(0)
        .bigNumber(0);
}

std::optional<std::string> UserStore::receipt(UserId id, std::string_view requestDigest) const {
    const std::optional<Row> row =
        database_.queryRow("SELECT answer FROM receipts WHERE user = ? AND digest = ?", {id, requestDigest});
    return row ? std::optional(row->text(0)) : std::nullopt;
}

void UserStore::keepReceipt(UserId id, std::string_view requestDigest, std::string_view answer) {
    // Replacing gives the row a new rowid, so an answer kept again counts as the latest.
    database_.execute("REPLACE INTO receipts VALUES (?, ?, ?)", {id, requestDigest, answer});
    // Skips the 16 newest receipts of the user and deletes the rest. LIMIT -1 means no limit and
    // is there because SQLite takes OFFSET only after a LIMIT.
    database_.execute("DELETE FROM receipts WHERE rowid IN "
                      "(SELECT rowid FROM receipts WHERE user = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
                      {id, RECEIPTS_KEPT});
}

} // namespace server
