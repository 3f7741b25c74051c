/*
 * Signs one player in to the app under test, adds a second player who acts through requests, and
 * lets tests set up games and read back the rows of the displayed list. One player invites, the
 * other accepts and a further request ends the game, with the request names taken from a table of
 * modes. The rows are read from the node tree, so a test compares what stands on the screen and
 * not what the server sent.
 */
#pragma once

// A signed-in player on the main screen, a rival, and ways to read the list.

#include "engine/ListView.h"
#include "screens/game/PantallaDueloPreg.h"
#include "screens/game/PantallaTablero.h"
#include "screens/game/PantallaTresRaya.h"
#include "screens/lobby/PantallaPrincipal.h"
#include "support/Listing.h"

#include <gtest/gtest.h>

namespace kwizendor {

using namespace support;
using namespace support::listing;
using engine::Value;
using engine::ValueList;
using engine::ValueMap;

struct HomeTest : testing::Test {
    struct Mode {
        const char* invitation;
        const char* random;
        /// Ends the name of each of its other actions.
        std::string suffix;
        bool (TestApp::*isOpen)() const;
        const char* tutorialSeen;
    };
    // A suffix completes a shared request name: "_3r" turns aceptar_partida into
    // aceptar_partida_3r. The first entry is the default of invite() and startGame().
    static inline const Mode MODES[] = {
        {"partida_usuario", "partida_aleatoria", "", &TestApp::showing<PantallaTablero>, BDLocal::MOSTRAR_TUTO_TABLERO},
        {"crear_partida_3r", "crear_partida_aleatoria_3r", "_3r", &TestApp::showing<PantallaTresRaya>,
         BDLocal::MOSTRAR_TUTO_TRES_RAYA},
        {"crear_partida_duelo_preg", "crear_partida_aleatoria_duelo_preg", "_duelo_preg",
         &TestApp::showing<PantallaDueloPreg>, BDLocal::MOSTRAR_TUTO_DUELO_PREG},
    };
    using Outline = std::vector<std::string>;

    void visit() { app.open(PantallaPrincipal::createScene(false)); }

    /// The rival invites the player; gives the game's identifier.
    std::string invite(const Mode& mode = MODES[0]) {
        return rival.ask(mode.invitation, {{"idJugador2", me.id()}, {"idioma", "en"}})["idPartida"].asText();
    }
    std::string startGame(const Mode& mode = MODES[0]) {
        std::string id = invite(mode);
        me.ask("aceptar_partida" + mode.suffix, {{"idPartida", id}});
        return id;
    }
    void finishGame(const Mode& mode, Player& loser) {
        loser.ask("terminar_partida" + mode.suffix, {{"idPartida", startGame(mode)}});
    }

    /// Taps something, and accepts the question that it must raise.
    void confirm(const Query& control, const Query& question) {
        // A failed assertion returns from confirm() alone: aceptar is then not tapped, but the
        // calling test goes on.
        app.tap(control);
        ASSERT_TRUE(app.sees(question)) << app.describe();
        app.tap(text("aceptar"));
    }

    std::vector<Ref<Node>> rows() const {
        const Query list{"the list", [](const Node& node) { return dynamic_cast<const engine::ListView*>(&node); }};
        return static_cast<engine::ListView&>(app.find(list)).rows();
    }
    /// The list from the top: a header's colour, or a row's identifier.
    Outline outline() const {
        Outline lines;
        for (const auto& row : rows()) {
            const std::string& name = static_cast<Sprite&>(*row).pictureName();
            // In a name such as "cabecera_rojo.png" the underscore is at 8, so the colour starts
            // at 9 and runs 4 characters up to the dot: "rojo".
            const std::size_t colour = name.find('_') + 1;
            lines.push_back(name.starts_with("cabecera") ? name.substr(colour, name.find('.') - colour)
                                                         : std::to_string(row->tag()));
        }
        return lines;
    }

    std::size_t count(const std::string& action) { return app.network().sent(action).size(); }
    static int stored(const char* key) { return BDLocal::getIntForKey(key); }

    // Has to stay ahead of me and rival: both are built from it, and members are initialised in
    // the order of their declaration.
    TestApp app{{.houseDelay = 30s}};
    Player me = app.signInAs("Ana");
    Player rival = app.newPlayer("Marta");
};

} // namespace kwizendor
