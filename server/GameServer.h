#pragma once

// The game server without its network: a request's text goes in and its answer comes out.
// It has no thread and no timer. What the house players and the passing of time have to do is done as each request
// begins, so that a seed, a clock and a row of requests always give the same games.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// The version of the game that this server was built with.
std::string_view gameVersion();

class GameServer {
public:
    /// A longer request is refused.
    static constexpr std::size_t MAX_REQUEST_BYTES = std::size_t{64} << 10;

    struct Options {
        /// The SQLite file, created when missing. Empty keeps everything in memory.
        std::string databasePath;
        /// Holds SET/CATEGORY.txt for every question set.
        std::string questionsFolder;
        /// How long free seats wait for people before the house players take them.
        std::chrono::seconds houseDelay{0};
        std::function<std::chrono::system_clock::time_point()> clock = std::chrono::system_clock::now;
        /// Fixes every draw but the secrets of tokens.
        std::optional<std::uint64_t> seed;
        /// Hashes passwords in no time and with no strength, for tests.
        bool cheapPasswords = false;
        /// How many accounts, guests included, one address may open at once. After that it may open one more every
        /// few minutes. 0 allows any number.
        int newAccountsPerAddress = 10;
        /// The newest version of the game, which the main lists name: a client that counts a higher whole number
        /// than its own offers the update.
        std::string newestVersion{gameVersion()};
        /// Whether two accounts have seats in one room of the relay now that has not started a live duel between
        /// them, which it now has; a live duel is only for such two.
        std::function<bool(std::int64_t, std::int64_t)> seatedForDuel;
    };

    /// Throws `std::runtime_error`, with a line fit to show, when the database cannot be used.
    explicit GameServer(const Options& options);
    ~GameServer();

    /// Answers any text, from any thread. What the answer acknowledges is already on the disk. `from` says where the
    /// request comes from, for the limits on each address; this process's own requests have none.
    std::string handle(std::string_view body, std::string_view from = {});

    /// The account whose token it is, if it is valid. From any thread.
    std::optional<int> accountOf(std::string_view token);
    /// The account's name, if the proof was made from that nonce with the key of its token of that id
    /// (`rooms::wire::tokenIdOf`). From any thread.
    std::optional<std::string> accountName(std::int64_t account, std::string_view tokenId, std::string_view nonce,
                                           std::string_view proof);
    /// How many requests are working out their passwords now, outside the lock.
    int passwordWorkUnderWay();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace server
