#pragma once

// The fixture of this folder: a server on a clock of the test's own, and three people with accounts.

#include "server/GameServer.h"
#include "server/Player.h"
#include "server/relay/Seating.h"

#include <gmock/gmock.h>

#include <set>

namespace server {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// The member of every element of an array, as a text.
inline Texts column(const Json& array, std::string_view name) {
    Texts texts;
    for (const Json& item : array.items())
        texts.push_back(item[name].text());
    return texts;
}

inline Texts texts(const Json& array) {
    Texts texts;
    for (const Json& item : array.items())
        texts.push_back(item.text());
    return texts;
}

inline Texts idsOf(std::initializer_list<int> players) {
    Texts ids;
    for (const int id : players)
        ids.push_back(std::to_string(id));
    return ids;
}

class ServerTest : public testing::Test {
protected:
    static constexpr int HOUSE_PLAYER = 1;

    GameServer::Options options(const std::string& database = "") {
        return {.databasePath = database,
                .questionsFolder = ASSET_SOURCES "/questions",
                .houseDelay = 60s,
                .clock = [this] { return now; },
                .seed = 7,
                .cheapPasswords = true,
                .seatedForDuel =
                    [this](std::int64_t one, std::int64_t other) {
                        return inOneRoom.contains(std::minmax(one, other)) || seating.startDuel(one, other);
                    }};
    }

    /// As the relay would after the two have met in one of its rooms.
    void seatTogether(const Player& one, const Player& other) {
        inOneRoom.insert(std::minmax<std::int64_t>(one.id, other.id));
    }

    /// A started game between two people, in which the first is to move.
    static int start(Player& first, Player& second, std::string_view action = "partida_usuario",
                     const std::string& language = "en") {
        const int id = second.send(action, {{"idJugador2", first.id}, {"idioma", language}})["idPartida"].number();
        first.send("aceptar_partida", {{"idPartida", id}});
        return id;
    }

    /// Seated in the order Cleo, Ben, Ana; Ana is to move.
    int startWithThree() {
        const Members members{{"jugadores", idsOf({ben.id, ana.id, cleo.id})}, {"idioma", "en"}};
        const int id = cleo.send("partida_multijugador", members)["idPartida"].number();
        ben.send("aceptar_partida", {{"idPartida", id}});
        ana.send("aceptar_partida", {{"idPartida", id}});
        return id;
    }

    static Json board(Player& player, int id) { return player.send("info_partida", {{"idPartida", id}}); }

    /// A wrong answer on a plain square, unless the changes say otherwise.
    static Members move(int id, const Members& changes = {}) {
        Members members{{"idPartida", id}, {"casilla", 9},    {"categoria", 1},
                        {"acertada", 0},   {"estrellita", 0}, {"robo", 0}};
        members.insert(members.end(), changes.begin(), changes.end());
        return members;
    }

    static void winStar(Player& player, int id, int category) {
        player.send("toma_jugada", move(id, {{"categoria", category}, {"acertada", 1}, {"estrellita", 1}}));
    }

    /// Like "1000001".
    static std::string stars(const Json& object) {
        std::string digits;
        for (int category = 1; category <= 7; ++category)
            digits += object[std::to_string(category)].text();
        return digits;
    }

    static void befriend(Player& player, const Player& other) {
        player.send("nuevo_amigo", {{"idNuevoAmigo", other.id}});
    }

    std::set<std::pair<std::int64_t, std::int64_t>> inOneRoom;
    /// Where a relay of the test says who sits with whom.
    Seating seating;
    /// A Sunday, at noon.
    std::chrono::system_clock::time_point now = std::chrono::sys_days(2027y / 1 / 3) + 12h;
    GameServer game{options()};
    Transport direct = [this](const std::string& request) { return game.handle(request); };
    Player ana{direct, "Ana"};
    Player ben{direct, "Ben"};
    Player cleo{direct, "Cleo"};
};

} // namespace server
