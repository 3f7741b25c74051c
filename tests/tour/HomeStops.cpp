/*
 * Registers the stops that show the main screen, its tournaments and its finished games. Each stop
 * signs in as Ana, and most then hand a scripted list to showMain, showTournaments or showFinished
 * before a tap or two leads on. Signing in has to come first, because oneOfEachMode reads the
 * signed-in player's id while it builds the lists. The steps sit in functions that run only when a
 * stop is reached; at start-up ROUTE just records them.
 */
#include "screens/lobby/PantallaPrincipal.h"
#include "support/Listing.h"
#include "tour/Tour.h"

namespace tour {
namespace {

using namespace kwizendor;
using namespace support;
using namespace support::listing;
using engine::ValueList;
using engine::ValueMap;

constexpr const char* LONG_TOURNAMENT = "Weltmeister WMW";

// Three games that differ in modoJuego, for a list that shows them side by side. The shared
// entries are added to each of the three: home_finished passes ganador and estado this way and so
// turns the same games into finished ones.
ValueList oneOfEachMode(const ValueMap& shared = {}) {
    const auto with = [&shared](ValueMap own) {
        // Inserting skips a key that is already there, so a game's own entry wins over a shared
        // one.
        own.insert(shared.begin(), shared.end());
        return own;
    };
    // Read at call time for the cells of game 2, so a call before signing in would fill them with
    // the wrong id.
    const int me = Jugador::id();
    return {
        game(1, named(LONG_NAME),
             with({{"estrellitas", stars({1, 2, 5, 7})}, {"estrellitas_otro", stars({3, 6})}, {"chat", 1}})),
        game(2, named("Marta"), with({{"modoJuego", "2"}, {"idioma", "es"}, {"casillas3R", cells({me, 99, 0, me})}})),
        game(3, named(OTHER_LONG_NAME),
             with({{"modoJuego", "3"},
                   {"idioma", "de"},
                   {"ronda", 5},
                   {"puntos1", ValueList{"5", "4", "3", "5"}},
                   {"puntos2", ValueList{"2", "4", "3", "5"}}}))};
}

// One pending game for each tipoPendiente from 0 to 2, plus a finished one. home_accept finds the
// third by its name, so that name must appear in no other row here.
void showInvitations(TestApp& app) {
    app.signInAs(named("Ana"));
    showMain(
        app,
        {{"listaJugadasPendientes", ValueList{game(1, "", {{"tipoPendiente", "0"}, {"idioma", "fr"}}),
                                              game(2, named(LONG_NAME), {{"tipoPendiente", "1"}, {"idioma", "fut_es"}}),
                                              game(3, named(OTHER_LONG_NAME), {{"tipoPendiente", "2"}})}},
         {"listaJugadasTerminadas", ValueList{game(4, named("Marta"), {{"estado", "2"}, {"dias", 0}, {"horas", 0}})}}});
}

// The ground for several stops below. Ids 1 to 3 are taken by oneOfEachMode, hence 4 for the game
// in the other list.
void showOwnTurns(TestApp& app) {
    app.signInAs(named("Ana"));
    showMain(app, {{"listaJugadasMias", oneOfEachMode()}, {"listaJugadasOtro", ValueList{game(4, named("Jo"))}}});
}

// The count is stored along with today's date once the main screen is up, so only what reads the
// store afterwards, as on the caller's next tap, can see it. The stops use 7 for the warning and
// 10 for the limit.
void showOwnTurnsAfterGivingUp(TestApp& app, int games) {
    showOwnTurns(app);
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_FECHA_CANCELAR_PARTIDAS, Utilidades::fechaDeHoy());
    BDLocal::setIntForKey(BDLocal::BD_LOCAL_NUM_CANCELAR_PARTIDAS, games);
}

// Built anew on each call, since named answers differently after useWidestNames; a constant filled
// at start-up would keep the names as written.
std::vector<std::string> five() {
    return {named(LONG_NAME), named("Marta"), named(OTHER_LONG_NAME), named("Jo"), named("Peggy")};
}

// The constructor appends these stops to Route::all, whose vector is a function's static and so
// exists whichever file's ROUTE is built first.
const Route ROUTE{
    {"home_empty", [](TestApp& app) { app.signInAs(named("Ana")); }},
    {"home_games", showOwnTurns},
    {"home_invitations", showInvitations},
    {"home_games_emoji",
     [](TestApp& app) {
         // The names with emoji do not go through named, so the tour of the widest names leaves
         // them as they are.
         app.signInAs(named("Ana"));
         showMain(app, {{"listaJugadasMias", ValueList{game(1, "Lu 🎉"), game(2, "🌻 Sol y luna 🌙")}},
                        {"listaJugadasOtro", ValueList{game(3, "😀😀😀")}}});
     }},
    {"home_groups",
     [](TestApp& app) {
         app.signInAs(named("Ana"));
         showMain(app, {{"listaJugadasOtro",
                         ValueList{groupGame(1, {named(LONG_NAME), named("Jo")},
                                             {{"tieneTurno", "101"}, {"fechaUltimoChat", "5"}}),
                                   groupGame(2, five(), {{"tieneTurno", "102"}, {"estrellitas", stars({2, 4})}})}}});
     }},
    {"home_second_page",
     [](TestApp& app) {
         app.signInAs(named("Ana"));
         // Parentheses make 45 copies of one game, while braces would make a list of two elements.
         // The list must fill more than a page, or there is no arrow to tap.
         showMain(app, {{"listaJugadasOtro", ValueList(45, game(1, named("Marta")))}});
         app.tap(picture(conTema("bt_flecha_derech.png")));
     }},
    {"home_accept",
     [](TestApp& app) {
         showInvitations(app);
         app.tap(containing(named(OTHER_LONG_NAME)));
     }},
    {"home_games_to_play",
     [](TestApp& app) {
         showOwnTurns(app);
         app.tap(text("nueva_partida"));
     }},
    {"home_give_up_warning",
     [](TestApp& app) {
         showOwnTurnsAfterGivingUp(app, 7);
         app.tap(picture("bt_cancel.png"));
     }},
    {"home_give_up_limit",
     [](TestApp& app) {
         showOwnTurnsAfterGivingUp(app, 10);
         app.tap(text("nueva_partida"));
     }},
    {"home_other_games",
     [](TestApp& app) {
         // Stored before signing in, so that the value is there by the time the main screen comes
         // up.
         BDLocal::setIntForKey(BDLocal::MAS_JUEGOS, 20);
         app.signInAs(named("Ana"));
     }},
    {"home_sponsored",
     [](TestApp& app) {
         showOwnTurns(app);
         app.screen<PantallaPrincipal>()->publiInApp(ValueMap{{"cargada", 1}});
         app.settle();
     }},
    {"home_no_tournaments",
     [](TestApp& app) {
         app.signInAs(named("Ana"));
         app.tap(text("torneos"));
     }},
    {"home_tournaments",
     [](TestApp& app) {
         app.signInAs(named("Ana"));
         showTournaments(
             app, {{"torneosMeToca", ValueList{tournament(1, LONG_TOURNAMENT, {{"idPartida", "7"}})}},
                   {"torneosEsperando", ValueList{tournament(2, "Copa", {{"idioma", "es"}, {"nJugadores", "16"}})}},
                   {"torneosLeToca",
                    ValueList{tournament(3, "Coupe", {{"eliminado", 1}, {"porTiempo", 1}, {"partidas", rounds(2)}})}}});
     }},
    {"home_finished",
     [](TestApp& app) {
         // Signing in also yields the id that marks the three games as won by Ana; the group game
         // below names "101" instead, and game 5 has no result entries at all.
         const std::string me = std::to_string(app.signInAs(named("Ana")).id());
         ValueList games = oneOfEachMode({{"ganador", me}, {"estado", "2"}, {"dias", 0}, {"horas", 0}});
         games.push_back(groupGame(4, {named(LONG_NAME), named("Jo"), named("Marta")},
                                   {{"ganador", "101"}, {"estado", "2"}, {"dias", 0}, {"horas", 0}}));
         games.push_back(game(5, named("Peggy")));
         showFinished(app, games);
     }},
    {"home_finished_empty",
     [](TestApp& app) {
         app.signInAs(named("Ana"));
         showFinished(app, {});
     }},
};

} // namespace
} // namespace tour
