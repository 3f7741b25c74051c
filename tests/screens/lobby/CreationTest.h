#pragma once

// A signed-in player with six friends, for the screens that create games and tournaments.

#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace support {

struct CreationTest : testing::Test {
    CreationTest() {
        for (const char* name : {"Bruno", "Carla", "Diego", "Elena", "Fabio", "Gilda"}) {
            friends.push_back(app.newPlayer(name));
            me.ask("nuevo_amigo", {{"idNuevoAmigo", friends.back().id()}});
        }
    }

    /// The button's picture depends on whether it was the last one chosen.
    void tapOption(const std::string& stem) {
        app.tap(picture(kwizendor::conEstado(stem, app.sees(picture(stem + "_on.png")))));
    }
    void pickFriend(const std::string& name) {
        tapOption("bt_amigos");
        app.tap(literal(name));
    }
    void search(const std::string& typed) {
        app.fill(field(), typed);
        app.tap(searchButton);
    }
    void play() { app.tap(text("jugar")); }
    /// As the main screen records them.
    static void haveGamesAgainst(const std::string& name, int games) {
        std::string names;
        for (int i = 0; i < games; ++i)
            names += "#" + name;
        kwizendor::BDLocal::setStringForKey(kwizendor::BDLocal::BD_LOCAL_PARTIDAS_IDS, names);
    }
    static engine::Value idsOf(std::initializer_list<Player> players) {
        engine::ValueList ids;
        for (const Player& player : players)
            ids.emplace_back(std::to_string(player.id()));
        return ids;
    }

    TestApp app;
    Player me = app.signInAs("Marta");
    std::vector<Player> friends;
    Query searchButton = picture("img/bt_buscar_on.png");
};

} // namespace support
