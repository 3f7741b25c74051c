#pragma once

// The server's SQLite file: opening it, transactions, and statements whose values are always bound.

#include "server/rules/Basics.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace server {

/// A value for one "?" of a statement.
struct SqlValue {
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> SqlValue(T number) : value(static_cast<std::int64_t>(number)) {}
    SqlValue(Time time) : SqlValue(time.time_since_epoch().count()) {}
    SqlValue(std::optional<Time> time) : value(time ? SqlValue(*time).value : nullptr) {}
    SqlValue(std::string_view text) : value(text) {}
    SqlValue(const std::string& text) : value(text) {}

    std::variant<std::nullptr_t, std::int64_t, std::string_view> value;
};

/// One row of a result. NULL reads as 0.
struct Row {
    std::vector<std::variant<std::int64_t, std::string>> columns;

    std::int64_t bigNumber(int column) const { return std::get<std::int64_t>(columns.at(column)); }
    int number(int column) const { return static_cast<int>(bigNumber(column)); }
    Time time(int column) const { return Time(std::chrono::seconds(bigNumber(column))); }
    const std::string& text(int column) const { return std::get<std::string>(columns.at(column)); }
};

class Database {
public:
    using Values = std::initializer_list<SqlValue>;

    enum class Opening {
        ReadWrite,
        /// Another connection to a file that a first one has opened, which only reads. Within `reading` it sees what
        /// was kept when it began, and it neither waits for the writer nor makes it wait.
        ReadOnly,
    };

    /// Opens or creates the file; an empty path keeps everything in memory.
    /// Throws when the file is damaged or was written by a newer server.
    explicit Database(const std::string& path, Opening opening = Opening::ReadWrite);
    ~Database();

    /// Statements are prepared once and found again by their address, so they must be literals.
    std::vector<Row> query(const char* sql, Values values = {});
    void execute(const char* sql, Values values = {}) { query(sql, values); }
    std::optional<Row> queryRow(const char* sql, Values values = {});
    /// The first column of the first row; 0 when there is no row.
    int queryNumber(const char* sql, Values values = {});
    /// The first column of every row.
    std::vector<int> queryNumbers(const char* sql, Values values = {});

    /// Whether a transaction waits for the disk. One that does not still survives the process, but not a power cut.
    enum class Sync { Wait, Later };

    /// Keeps all of the work or, when it throws, none. Calls may be nested; the outermost commits.
    void atomically(const std::function<void()>& work, Sync sync = Sync::Wait);
    /// Reads all of the work in one state of the file.
    void reading(const std::function<void()>& work);

private:
    struct Connection;

    void prepareSchema();

    std::unique_ptr<Connection> connection_;
};

} // namespace server
