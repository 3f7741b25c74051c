/*
 * Holds the SQL that builds the server's database and brings older ones up to date. SCHEMA makes
 * the first version and the entries of UPGRADES follow it in array order, so the present shape of
 * a table is what remains after all of them: invitations, for one, is created by SCHEMA and
 * dropped by the first upgrade. Text that databases have already run has to stay as it is, and
 * changes go into a new entry at the end. The packed columns of games, tournaments and tallies
 * hold lines of numbers whose layout is set by the packing code, not by SQL.
 */
#pragma once

// The tables of the server's database. Times are seconds since 1970, UTC.

#include <array>

namespace server {

/// The tables as they first were; the upgrades below follow.
constexpr const char* SCHEMA = R"sql(
CREATE TABLE users (
    id       INTEGER PRIMARY KEY AUTOINCREMENT,
    name     TEXT NOT NULL,
    name_key TEXT NOT NULL UNIQUE,      -- the name in lower case
    kind     INTEGER NOT NULL,
    password TEXT NOT NULL DEFAULT '',  -- a hash; empty for guests and the house
    mail     TEXT NOT NULL DEFAULT '',
    device   TEXT NOT NULL DEFAULT '',  -- where the account was made
    stamp    INTEGER NOT NULL DEFAULT 0 -- the highest handed out
);
CREATE TABLE tokens (digest TEXT PRIMARY KEY, user INTEGER NOT NULL REFERENCES users) WITHOUT ROWID;
CREATE TABLE receipts (user INTEGER NOT NULL REFERENCES users, digest TEXT NOT NULL, answer TEXT NOT NULL);
CREATE INDEX receipts_by_user ON receipts (user);

CREATE TABLE games (
    id       INTEGER PRIMARY KEY AUTOINCREMENT,
    mode     INTEGER NOT NULL,
    language TEXT NOT NULL,
    seeker   INTEGER NOT NULL DEFAULT 0, -- who waits for a random opponent
    due      INTEGER,                    -- when the server next has to act
    packed   TEXT NOT NULL DEFAULT ''
);
CREATE INDEX games_due ON games (due) WHERE due IS NOT NULL;
CREATE INDEX games_seeking ON games (mode, language) WHERE seeker <> 0;
CREATE TABLE seats (
    game  INTEGER NOT NULL REFERENCES games ON DELETE CASCADE,
    user  INTEGER NOT NULL REFERENCES users,
    shelf INTEGER NOT NULL,
    since INTEGER NOT NULL,
    PRIMARY KEY (game, user)
) WITHOUT ROWID;
CREATE INDEX seats_by_user ON seats (user, shelf, since);

CREATE TABLE tournaments (
    id       INTEGER PRIMARY KEY AUTOINCREMENT,
    name     TEXT NOT NULL,
    language TEXT NOT NULL,
    size     INTEGER NOT NULL,
    due      INTEGER, -- when the house takes the free places; NULL once there are none
    packed   TEXT NOT NULL DEFAULT ''
);
CREATE INDEX tournaments_due ON tournaments (due) WHERE due IS NOT NULL;
CREATE TABLE entrants (
    user       INTEGER NOT NULL REFERENCES users,
    tournament INTEGER NOT NULL REFERENCES tournaments,
    over       INTEGER NOT NULL,
    place      INTEGER NOT NULL,
    PRIMARY KEY (user, tournament)
) WITHOUT ROWID;

CREATE TABLE relations (
    user  INTEGER NOT NULL REFERENCES users,
    other INTEGER NOT NULL REFERENCES users,
    kind  INTEGER NOT NULL,
    PRIMARY KEY (user, other)
) WITHOUT ROWID;
CREATE TABLE invitations (user INTEGER PRIMARY KEY REFERENCES users, host INTEGER NOT NULL, until INTEGER NOT NULL);
CREATE TABLE messages (
    id       INTEGER PRIMARY KEY AUTOINCREMENT,
    game     INTEGER NOT NULL, -- 0 in a private chat
    receiver INTEGER NOT NULL, -- 0 in a game's chat
    sender   INTEGER NOT NULL REFERENCES users,
    text     TEXT NOT NULL,
    sent     INTEGER NOT NULL,
    unread   INTEGER NOT NULL DEFAULT 1
);
CREATE INDEX messages_by_chat ON messages (game, receiver, sender, unread);

CREATE TABLE tallies (
    user     INTEGER NOT NULL REFERENCES users,
    football INTEGER NOT NULL,
    packed   TEXT NOT NULL,
    PRIMARY KEY (user, football)
) WITHOUT ROWID;
CREATE TABLE scores (
    ranking INTEGER NOT NULL,
    user    INTEGER NOT NULL REFERENCES users,
    wins    INTEGER NOT NULL,
    PRIMARY KEY (ranking, user)
) WITHOUT ROWID;
CREATE INDEX scores_in_order ON scores (ranking, wins DESC, user);
CREATE TABLE victories (
    winner INTEGER NOT NULL REFERENCES users,
    loser  INTEGER NOT NULL REFERENCES users,
    games  INTEGER NOT NULL,
    PRIMARY KEY (winner, loser)
) WITHOUT ROWID;

CREATE TABLE questions_met (
    user         INTEGER NOT NULL REFERENCES users,
    question_set TEXT NOT NULL,
    category     INTEGER NOT NULL,
    question     INTEGER NOT NULL,
    PRIMARY KEY (user, question_set, category, question)
) WITHOUT ROWID;
CREATE TABLE suggestions (
    id       INTEGER PRIMARY KEY AUTOINCREMENT,
    author   INTEGER NOT NULL REFERENCES users,
    language TEXT NOT NULL,
    category INTEGER NOT NULL,
    review   INTEGER NOT NULL,
    text     TEXT NOT NULL,
    correct  TEXT NOT NULL,
    wrong1   TEXT NOT NULL,
    wrong2   TEXT NOT NULL,
    wrong3   TEXT NOT NULL
);
CREATE INDEX suggestions_by_author ON suggestions (author, review);
CREATE INDEX suggestions_by_subject ON suggestions (language, category, review);
CREATE VIEW signed_suggestions AS
    SELECT s.id, category, text, correct, wrong1, wrong2, wrong3, name, author, language, review
    FROM suggestions s JOIN users ON users.id = author;
CREATE TABLE ratings (
    question INTEGER NOT NULL REFERENCES suggestions,
    user     INTEGER NOT NULL REFERENCES users,
    verdict  INTEGER NOT NULL,
    defect   INTEGER NOT NULL, -- the kind of error of a report, else 0
    PRIMARY KEY (question, user, defect)
) WITHOUT ROWID;
)sql";

/// Each takes the tables from one version to the next; add one with every change to the tables or to the order of
/// packed fields.
constexpr std::array UPGRADES{
    R"sql(
DROP TABLE invitations;
CREATE TABLE notices (
    id         INTEGER PRIMARY KEY AUTOINCREMENT,
    user       INTEGER NOT NULL REFERENCES users,
    kind       INTEGER NOT NULL,
    mode       INTEGER NOT NULL,
    game       INTEGER NOT NULL, -- 0 for a live-duel invitation
    tournament INTEGER NOT NULL,
    other      INTEGER NOT NULL,
    until      INTEGER NOT NULL
);
CREATE INDEX notices_by_user ON notices (user, game);
)sql",
    R"sql(
ALTER TABLE tokens RENAME TO old_tokens;
CREATE TABLE tokens (
    id     INTEGER PRIMARY KEY,            -- rises with each sign-in
    digest TEXT NOT NULL UNIQUE,
    user   INTEGER NOT NULL REFERENCES users,
    handle TEXT NOT NULL DEFAULT ''        -- what the relay is told the token by; filled in when empty
);
CREATE INDEX tokens_by_user ON tokens (user, handle);
INSERT INTO tokens (digest, user) SELECT digest, user FROM old_tokens;
DROP TABLE old_tokens;
)sql",
    R"sql(
ALTER TABLE entrants ADD COLUMN seated_by INTEGER NOT NULL DEFAULT 0; -- who seated the player; 0 for the player
)sql",
    R"sql(
-- 1 for a token of a file that did not keep them in order; its first use makes it the newest.
ALTER TABLE tokens ADD COLUMN carried INTEGER NOT NULL DEFAULT 0;
UPDATE tokens SET carried = 1;
)sql",
};

// SCHEMA alone is version 1 and the entry at index i leads from version i + 1 to i + 2, so the
// four entries make this 5. Appending an entry raises it by itself. Inserting, removing or
// reordering entries would give existing version numbers another meaning, and the entries also
// build on one another: the last one adds a column to the tokens table that the second one
// rebuilt, and marks every token present at that moment as carried, while tokens added later get
// 0.
constexpr int SCHEMA_VERSION = 1 + static_cast<int>(UPGRADES.size());

} // namespace server
