/*
 * Builds lobby entries as the server would answer them and opens lobby screens on such answers.
 * The builders fill in defaults around the members a caller gives, and the show functions queue
 * the answer before they open the screen that asks for it.
 */
#include "support/Listing.h"

#include "screens/lobby/PantallaPrincipal.h"
#include "screens/lobby/PantallaTerminadas.h"

namespace support::listing {

using engine::Value;
using engine::ValueList;
using engine::ValueMap;
using kwizendor::BDLocal;
using std::to_string;

Value game(int id, const std::string& opponent, ValueMap changes) {
    // Inserting into a map leaves existing keys alone, so the caller's members win over these
    // defaults. Game 7 is against user "1007" unless changes say otherwise.
    changes.insert({{"idPartida", to_string(id)},
                    {"jugador2", opponent},
                    {"idJugador2", to_string(1000 + id)},
                    {"modoJuego", "1"},
                    {"estado", "1"},
                    {"idioma", "en"},
                    {"dias", 2},
                    {"horas", 23}});
    return changes;
}

// Two opponents give the identifiers "101" and "102", the first holding star 1 and the second star
// 2. The lists run in parallel, one element for each opponent.
Value groupGame(int id, const std::vector<std::string>& opponents, ValueMap changes) {
    ValueList ids;
    ValueList held;
    for (int n = 1; n <= std::ssize(opponents); ++n) {
        ids.emplace_back(to_string(100 + n));
        held.push_back(stars({n}));
    }
    changes.insert({{"partidaMultiple", "SI"},
                    {"jugadores", ValueList(opponents.begin(), opponents.end())},
                    {"contrarios", ids},
                    {"casillas", ValueList(opponents.size(), "1")},
                    {"estrellitas_multi", held}});
    // The game's own defaults are added last and so yield to both the caller's members and the
    // group's. The first opponent also serves as the single rival, which means the list must not
    // be empty.
    return game(id, opponents.front(), std::move(changes));
}

Value tournament(int id, const std::string& name, ValueMap changes) {
    changes.insert({{"idTorneo", to_string(id)},
                    {"nombre", name},
                    {"nJugadores", "8"},
                    {"idioma", "en"},
                    {"dias", 2},
                    {"horas", 23},
                    {"participantes", ValueList{ValueMap{{"nombre", name + "1"}}, ValueMap{{"nombre", name + "2"}}}}});
    return changes;
}

// Only the stars held appear: 1 and 3 give {"1": "1", "3": "1"}, and a repeated category adds
// nothing.
Value stars(std::initializer_list<int> categories) {
    ValueMap held;
    for (const int category : categories)
        held[to_string(category)] = "1";
    return held;
}

// One cell for each holder, in the order given; the number of cells is not checked, so a full
// board needs nine.
Value cells(std::initializer_list<int> holders) {
    ValueList board;
    for (const int holder : holders)
        board.emplace_back(ValueMap{{"idUsuario", to_string(holder)}, {"categoria", "1"}, {"aciertos", "0"}});
    return board;
}

Value rounds(std::size_t count) {
    // The explicit Value keeps each round a list of its own: a count of 2 gives [[{}], [{}]].
    return ValueList(count, Value(ValueList(1, ValueMap{})));
}

void showMain(TestApp& app, ValueMap answer) {
    app.network().answer("datos_principal", std::move(answer), 1);
    app.open(kwizendor::PantallaPrincipal::createScene(false));
}

void showTournaments(TestApp& app, ValueMap lists) {
    // The tab has to be stored before the main screen is created for it to start on the
    // tournaments.
    BDLocal::setIntForKey(BDLocal::PESTANA_ACTUAL, BDLocal::PESTANA_TORNEOS);
    showMain(app, {{"torneos", std::move(lists)}});
}

void showFinished(TestApp& app, ValueList games) {
    app.network().answer("listado_partidas_terminadas_unico", {{"listaJugadasTerminadas", std::move(games)}}, 1);
    app.open(kwizendor::PantallaTerminadas::createScene());
}

} // namespace support::listing
