#pragma once

// What the tests of question play share: a signed-in player, a rival, and a few readings of the game's state.

#include "core/FicheroPreguntas.h"
#include "screens/lobby/PantallaPrincipal.h"
#include "support/Match.h"
#include "support/Quiz.h"

#include <gtest/gtest.h>

namespace kwizendor {

struct PlayTest : testing::Test {
    static int cached(int category) { return FicheroPreguntas::obtenerNumPreg(category, "en"); }
    static engine::Value stored(const char* key = BDLocal::HAY_PETICION) {
        return support::fromJson(BDLocal::getStringForKey(key));
    }

    std::size_t posts(std::string_view action) { return app.network().sent(action).size(); }
    std::size_t count(const support::Query& query) const { return app.findAll(query).size(); }

    /// That member of each request of the action.
    std::vector<int> posted(std::string_view action, std::string_view member) {
        std::vector<int> values;
        for (const auto& request : app.network().sent(action))
            values.push_back(request[member].asInt());
        return values;
    }

    /// Makes the server's answers to that action carry these members, in place of any earlier rule.
    void overrideAnswer(const std::string& action, const engine::ValueMap& members) {
        app.network().clearRules();
        app.network().edit(action, [members](engine::ValueMap& answer) {
            for (const auto& [name, value] : members)
                answer[name] = value;
        });
    }

    support::TestApp app;
    support::Player me = app.signInAs("Marta");
    support::Player rival = app.newPlayer("Pablo");
};

} // namespace kwizendor
