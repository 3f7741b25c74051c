#pragma once

// Everything that the server knows, as the actions and the referee see it.

#include "server/Allowance.h"
#include "server/GameServer.h"
#include "server/Passwords.h"
#include "server/rules/Random.h"
#include "server/store/Database.h"
#include "server/store/GameStore.h"
#include "server/store/NoticeStore.h"
#include "server/store/QuestionBank.h"
#include "server/store/SocialStore.h"
#include "server/store/StatisticsStore.h"
#include "server/store/SuggestionStore.h"
#include "server/store/TournamentStore.h"
#include "server/store/UserStore.h"

#include <memory>

namespace server {

struct World {
    /// Once an address has opened all the accounts it may at once, it may open one more every so often.
    static constexpr std::chrono::minutes NEW_ACCOUNT_INTERVAL{6};

    /// What is kept in memory alone, one for all the worlds of a server whichever connection they read; each part has
    /// a lock of its own.
    struct Memory {
        explicit Memory(const GameServer::Options& options)
            : newAccounts(options.newAccountsPerAddress, NEW_ACCOUNT_INTERVAL) {}

        Passwords passwords;
        /// Guests included.
        Allowance newAccounts;
    };

    /// The server's own world, which writes.
    explicit World(const GameServer::Options& options)
        : World(options, std::make_shared<Memory>(options), Database::Opening::ReadWrite) {}

    /// Another connection to the file of `main`, which only reads, sharing what `main` keeps in memory.
    World(const GameServer::Options& options, const World& main)
        : World(options, main.memory_, Database::Opening::ReadOnly) {}

    const std::chrono::seconds houseDelay;
    const std::string newestVersion;
    /// Asks the relay; empty where there is none.
    const std::function<bool(std::int64_t, std::int64_t)> seatedForDuel;
    Time now;              ///< Stands still during a request.
    UserId actor = NOBODY; ///< Who sent the request, once known; nobody while the server catches up on its own.
    Random random;
    Random questionRandom; ///< Apart, so that asking for questions does not change how a seeded game goes.
    Passwords& passwords;
    Allowance& newAccounts;

    Database database;
    UserStore users{database};
    GameStore games{database};
    TournamentStore tournaments{database};
    SocialStore social{database};
    NoticeStore notices{database};
    StatisticsStore statistics{database};
    SuggestionStore suggestions{database};
    QuestionBank questions;

private:
    World(const GameServer::Options& options, std::shared_ptr<Memory> memory, Database::Opening opening)
        : houseDelay(options.houseDelay), newestVersion(options.newestVersion), seatedForDuel(options.seatedForDuel),
          random(options.seed ? *options.seed : std::random_device()()),
          questionRandom(random.between(0, std::numeric_limits<int>::max())), passwords(memory->passwords),
          newAccounts(memory->newAccounts), database(options.databasePath, opening),
          questions(options.questionsFolder, database, suggestions, questionRandom), memory_(std::move(memory)) {}

    std::shared_ptr<Memory> memory_;
};

} // namespace server
