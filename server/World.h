#pragma once

// Everything that the server knows, as the actions and the referee see it.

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

namespace server {

struct World {
    explicit World(const GameServer::Options& options)
        : houseDelay(options.houseDelay), random(options.seed ? *options.seed : std::random_device()()),
          questionRandom(random.between(0, std::numeric_limits<int>::max())), passwords(options.cheapPasswords),
          database(options.databasePath), questions(options.questionsFolder, database, suggestions, questionRandom) {}

    const std::chrono::seconds houseDelay;
    Time now;              ///< Stands still during a request.
    UserId actor = NOBODY; ///< Who sent the request, once known; nobody while the server catches up on its own.
    Random random;
    Random questionRandom; ///< Apart, so that asking for questions does not change how a seeded game goes.
    Passwords passwords;

    Database database;
    UserStore users{database};
    GameStore games{database};
    TournamentStore tournaments{database};
    SocialStore social{database};
    NoticeStore notices{database};
    StatisticsStore statistics{database};
    SuggestionStore suggestions{database};
    QuestionBank questions;
};

} // namespace server
