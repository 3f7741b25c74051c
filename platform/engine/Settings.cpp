/*
 * Keeps all settings in a map in memory, backed by an SQLite file. `get` reads the map alone;
 * `set` changes the map first and then the file. When a write fails, `failing_` marks the file as
 * behind the map, and the next `set`, or at last the destructor, writes everything again. A
 * damaged file is renamed and replaced by a new one when the settings are opened.
 */
#include "engine/Settings.h"

#include "engine/Files.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

/// The endings of the files that make up one database.
constexpr std::array FILE_ENDINGS{"", "-wal", "-shm"};

SQLite::Database openDatabase(const std::string& path) {
    SQLite::Database database(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    database.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                  "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value BLOB NOT NULL)");
    // Raises a failed check under SQLite's own code for corruption, so that `meansDamage` treats
    // it like damage that SQLite met by itself.
    if (database.execAndGet("PRAGMA quick_check").getString() != "ok")
        throw SQLite::Exception("the database is inconsistent", SQLITE_CORRUPT);
    return database;
}

// Other codes, such as that of a locked file, say nothing against the content, so the file is left
// in place.
bool meansDamage(const SQLite::Exception& error) {
    // Our statements are fixed, so a plain error means that the file is not laid out as ours are.
    const int code = error.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

/// Gives the name that the damaged file now has.
std::string setAside(const std::string& path) {
    // The first free name is taken, so that earlier copies survive: `settings.db.damaged`, then
    // `settings.db.damaged2`.
    std::string target = path + ".damaged";
    for (int copy = 2; Files::exists(target); ++copy)
        target = fmt::format("{}.damaged{}", path, copy);
    // The log moves along with its database: it may hold commits that the main file lacks, and it
    // must not lie beside the new one. A file that does not exist is passed over.
    for (const char* ending : FILE_ENDINGS)
        std::rename((path + ending).c_str(), (target + ending).c_str());
    fmt::print(stderr, "The settings file was damaged. It is kept as {}, and a new one was started.\n", target);
    return target;
}

} // namespace

// The base is initialised before the members, so the message is complete by the time the strings
// are moved away.
Settings::CannotOpen::CannotOpen(std::string path, std::string reason)
    : std::runtime_error(fmt::format("cannot open {}: {}", path, reason)), path(std::move(path)),
      reason(std::move(reason)) {}

struct Settings::Store {
    explicit Store(const std::string& path) : database(openDatabase(path)) {}

    std::map<std::string, std::string> readAll() const {
        std::map<std::string, std::string> values;
        SQLite::Statement query(database, "SELECT key, value FROM settings");
        while (query.executeStep())
            values.emplace(query.getColumn(0).getString(), query.getColumn(1).getString());
        return values;
    }

    void write(const std::string& key, const std::string& value) {
        // Makes the statement ready for new values, and unlike `reset` does not throw again the
        // error of a write that failed before.
        upsert.tryReset();
        upsert.bind(1, key);
        // Bound with its length as a blob, so zero bytes inside the value are kept.
        upsert.bind(2, value.data(), static_cast<int>(value.size()));
        upsert.exec();
    }

    SQLite::Database database;
    // Must follow `database`: preparing it needs the open connection and the table that
    // `openDatabase` creates.
    SQLite::Statement upsert{database, "INSERT INTO settings (key, value) VALUES (?, ?) "
                                       "ON CONFLICT (key) DO UPDATE SET value = excluded.value"};
};

Settings::Settings(const std::string& folder) : path_(folder + (folder.ends_with('/') ? "" : "/") + "settings.db") {
    try {
        // The inner block deals with damage; the outer one also catches a failure of the second
        // `open`.
        try {
            open();
        } catch (const SQLite::Exception& error) {
            if (!meansDamage(error))
                throw;
            // `readAll` may have failed with the store already in place, and the database has to
            // be closed before its files are renamed.
            store_.reset();
            damagedCopy_ = setAside(path_);
            open();
        }
    } catch (const SQLite::Exception& error) {
        if (error.getErrorCode() != SQLITE_FULL)
            throw CannotOpen(path_, error.what());
        // The disk has no room for a new file: the game goes on from memory, as after any write that it refused.
        store_.reset();
        fail(error.what());
    }
}

Settings::~Settings() {
    // Without a failure the file already matches the map. Errors are caught here because an
    // exception that leaves a destructor ends the program.
    if (failing_) {
        try {
            if (!store_)
                store_ = std::make_unique<Store>(path_);
            saveAll();
        } catch (const SQLite::Exception& error) {
            fmt::print(stderr, "Cannot save to {}: {}. What was not saved is lost.\n", path_, error.what());
        }
    }
}

void Settings::open() {
    store_ = std::make_unique<Store>(path_);
    values_ = store_->readAll();
}

std::optional<std::string> Settings::get(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void Settings::set(const std::string& key, const std::string& value) {
    // Comes before the write, so that `get` gives the new value even if the disk refuses it.
    values_[key] = value;
    try {
        if (!store_)
            store_ = std::make_unique<Store>(path_);
        // Values set since the failure exist only in memory. If saving `a` failed, setting `b`
        // writes both.
        if (failing_)
            saveAll();
        else
            store_->write(key, value);
        failing_ = false;
    } catch (const SQLite::Exception& error) {
        fail(error.what());
    }
}

void Settings::fail(const std::string& reason) {
    // Reports the first failure of a run and no more. A write that succeeds clears the flag, so a
    // later failure is reported again.
    if (std::exchange(failing_, true))
        return;
    failure_ = reason;
    fmt::print(stderr, "Cannot save to {}: {}\n", path_, reason);
    if (listener_)
        listener_(reason);
}

void Settings::saveAll() {
    // If a write throws, the transaction rolls back as it is destroyed, so the file gets either
    // all the values or none.
    SQLite::Transaction transaction(store_->database);
    for (const auto& [key, value] : values_)
        store_->write(key, value);
    transaction.commit();
}

void Settings::wipe() {
    // Closes the database before its files are removed. The next `set` finds no store and creates
    // a new file.
    store_.reset();
    values_.clear();
    for (const char* ending : FILE_ENDINGS)
        std::remove((path_ + ending).c_str());
}

} // namespace engine
