/*
 * Opens the SQLite file, brings its schema up to date and runs statements and transactions on it.
 * Statements with values go through query, which prepares them on first use and keeps them with
 * the connection; the other query functions only reshape its rows. A writing connection creates
 * and upgrades the file, so it must come before a read-only one, which accepts just the current
 * schema version.
 */
#include "server/store/Database.h"

#include "server/store/Schema.h"
#include "server/wire/Text.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <stdexcept>
#include <unordered_map>

namespace server {
namespace {

constexpr int BUSY_TIMEOUT_MS = 5000;

/// The file holds password hashes and private chats, so only its owner may read it.
std::string createPrivately(const std::string& path) {
    if (path.empty())
        return ":memory:";
    // O_EXCL leaves an existing file and its permissions alone, so failing here is normal. The
    // file must exist afterwards because SQLite is opened without the flag to create it; an empty
    // file counts as a new database.
    const int file = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file >= 0)
        ::close(file);
    return path;
}

// Placeholders count from 1. A reset keeps old bindings, so a value left out would still be the
// one of the previous call.
void bindAll(SQLite::Statement& statement, Database::Values values) {
    int index = 0;
    for (const SqlValue& bound : values) {
        ++index;
        if (const auto* number = std::get_if<std::int64_t>(&bound.value))
            statement.bind(index, *number);
        else if (const auto* text = std::get_if<std::string_view>(&bound.value))
            statement.bind(index, std::string(*text));
        else
            statement.bind(index);
    }
}

Row readRow(const SQLite::Statement& statement) {
    Row row;
    row.columns.reserve(statement.getColumnCount());
    for (int i = 0; i < statement.getColumnCount(); ++i) {
        const SQLite::Column column = statement.getColumn(i);
        if (column.isText())
            row.columns.emplace_back(column.getString());
        else
            row.columns.emplace_back(column.getInt64());
    }
    return row;
}

/// search_form(text) in SQL: the text as a name search compares it.
void searchFormOf(sqlite3_context* context, int /*count*/, sqlite3_value** arguments) {
    const unsigned char* text = sqlite3_value_text(arguments[0]);
    if (text == nullptr)
        return sqlite3_result_null(context);
    const std::string form =
        searchForm({reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_value_bytes(arguments[0]))});
    // SQLITE_TRANSIENT makes SQLite copy the text, which is gone once this function returns.
    sqlite3_result_text(context, form.data(), static_cast<int>(form.size()), SQLITE_TRANSIENT);
}

} // namespace

struct Database::Connection {
    explicit Connection(const std::string& path, int mode = SQLite::OPEN_READWRITE)
        : file(path, mode, BUSY_TIMEOUT_MS) {
        if (sqlite3_create_function_v2(file.getHandle(), "search_form", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                       searchFormOf, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot add the search function to the database");
    }

    // Declared before the statements so that it is destroyed after them: they must be finalized
    // before the file closes.
    SQLite::Database file;
    std::unordered_map<const char*, SQLite::Statement> statements;
};

Database::Database(const std::string& path, Opening opening) {
    if (opening == Opening::ReadOnly) {
        connection_ = std::make_unique<Connection>(path, SQLite::OPEN_READONLY);
        if (queryNumber("PRAGMA user_version") != SCHEMA_VERSION)
            throw std::runtime_error("the file has changed under the server");
        return;
    }
    connection_ = std::make_unique<Connection>(createPrivately(path));
    // Neither setting can be changed inside a transaction, so they come before the one that
    // prepares the schema.
    connection_->file.exec("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
    atomically([this] { prepareSchema(); });
}

Database::~Database() = default;

void Database::prepareSchema() {
    int version = queryNumber("PRAGMA user_version");
    if (version == SCHEMA_VERSION)
        return;
    // An empty file gets the schema of version 1 and then takes the same upgrades as an old one,
    // beginning with UPGRADES.at(0). A schema change therefore belongs in UPGRADES, while SCHEMA
    // stays at version 1.
    if (version == 0 && queryNumber("SELECT count(*) FROM sqlite_schema") == 0) {
        connection_->file.exec(SCHEMA);
        version = 1;
    }
    if (version < 1 || version > SCHEMA_VERSION)
        throw std::runtime_error("the file belongs to another program or a newer server");
    // A file of an older server keeps its players and games.
    for (; version < SCHEMA_VERSION; ++version)
        connection_->file.exec(UPGRADES.at(version - 1));
    connection_->file.exec("PRAGMA user_version = " + std::to_string(SCHEMA_VERSION));
}

std::vector<Row> Database::query(const char* sql, Values values) {
    // The statement is prepared only for a new address. The map does not move its elements, so the
    // reference survives later additions.
    SQLite::Statement& statement = connection_->statements.try_emplace(sql, connection_->file, sql).first->second;
    // The last run left the statement at its end or at an error, and it must be reset before it
    // can be bound again. tryReset does not throw that old error a second time.
    statement.tryReset();
    bindAll(statement, values);
    std::vector<Row> rows;
    while (statement.executeStep())
        rows.push_back(readRow(statement));
    return rows;
}

std::optional<Row> Database::queryRow(const char* sql, Values values) {
    std::vector<Row> rows = query(sql, values);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

int Database::queryNumber(const char* sql, Values values) {
    const std::optional<Row> row = queryRow(sql, values);
    return row ? row->number(0) : 0;
}

std::vector<int> Database::queryNumbers(const char* sql, Values values) {
    std::vector<int> numbers;
    for (const Row& row : query(sql, values))
        numbers.push_back(row.number(0));
    return numbers;
}

void Database::atomically(const std::function<void()>& work, Sync sync) {
    const bool outermost = sqlite3_get_autocommit(connection_->file.getHandle()) != 0;
    // SQLite does not allow this change inside a transaction, so a nested call runs with the sync
    // of the outermost one.
    if (outermost)
        connection_->file.exec(sync == Sync::Wait ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    // IMMEDIATE takes the write lock at once, so waiting for another writer happens here and not
    // halfway through the work. ROLLBACK TO leaves its savepoint open, hence the RELEASE after it
    // below.
    execute(outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT nested");
    try {
        work();
        execute(outermost ? "COMMIT" : "RELEASE nested");
    } catch (...) {
        // After some errors SQLite has rolled back already, so a failure here says nothing new.
        connection_->file.tryExec(outermost ? "ROLLBACK" : "ROLLBACK TO nested; RELEASE nested");
        throw;
    }
}

void Database::reading(const std::function<void()>& work) {
    // DEFERRED takes no lock until the first read, whose snapshot then serves the rest of the
    // work. BEGIN fails inside an open transaction, so unlike atomically this cannot be nested.
    execute("BEGIN DEFERRED");
    try {
        work();
        execute("COMMIT");
    } catch (...) {
        connection_->file.tryExec("ROLLBACK");
        throw;
    }
}

} // namespace server
