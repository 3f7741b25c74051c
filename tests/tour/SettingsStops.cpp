/*
 * Registers the stops behind the menu: settings, people, rankings and statistics. browse scripts
 * the network's answers, opens the menu and taps through a list of text keys, while behindMenu
 * wraps that in a stop with a signed-in player. One large answer serves all these screens, each of
 * which finds its own keys in it. Signing in comes before browse, since the answer holds the
 * player's id.
 */
#include "screens/settings/PantallaMenu.h"
#include "tour/Tour.h"

namespace tour {
namespace {

using namespace kwizendor;
using namespace support;
using engine::ValueList;
using engine::ValueMap;

/// Gives the answers of a server on which much has been played.
void scriptAnswers(TestNetwork& network) {
    ValueList users;
    ValueList names;
    ValueList winners;
    ValueList wins;
    for (int i = 0; i < 10; ++i) {
        // Gives each name to two rows: 0 and 1 get the first long name, 2 and 3 the second, and 4
        // to 9 become Marta2, Marta2, Marta3, Marta3, Marta4, Marta4.
        const std::string name = named(i < 2 ? LONG_NAME : i < 4 ? OTHER_LONG_NAME : fmt::format("Marta{}", i / 2));
        users.emplace_back(ValueMap{{"idUsuario", std::to_string(100 + i)}, {"nombre", name}});
        names.emplace_back(name);
        // Even rows carry the player's own id and odd rows the next one, so the winners alternate.
        winners.emplace_back(std::to_string(Jugador::id() + i % 2));
        // Halves with each row, from 12345 and 6172 down to 48 and 24, so the list is in falling
        // order and shows numbers of five digits to two.
        wins.emplace_back(std::to_string(12345 >> i));
    }

    ValueMap answer{{"listaAmigosEncontrados", users},
                    {"listaEnemigosEncontrados", users},
                    {"listaUsuariosEncontrados", users},
                    {"listaNombres", names},
                    {"listaNumPartidasGanadas", wins},
                    {"listaIdGanador", winners},
                    {"listaNumGanadas", wins},
                    {"posicionUsuario", 123456},
                    {"totalUsu", 1234567},
                    {"estrellasGanadas", 1420},
                    {"estrellasPerdidas", 388},
                    {"retosGanados", 204},
                    {"retosPerdidos", 0},
                    {"partidasGanadas", "312"},
                    {"partidasPerdidas", "1250"},
                    {"n16_1", 3},
                    {"n16_3", 12},
                    {"n8_2", 47},
                    {"n4_1", 128}};
    // The first number falls as 4800, 2400, 1600 and so on to 685, by whole division, while the
    // second rises from 0 to 1200. Category 1 thus has a zero, and the second overtakes the first
    // at category 6, with 800 against 1000.
    for (int category = 1; category <= 7; ++category) {
        answer[fmt::format("aciertosCat{}", category)] = 4800 / category;
        answer[fmt::format("fallosCat{}", category)] = 200 * (category - 1);
    }
    network.answer(TestNetwork::ANY, answer);
}

/// Opens the menu and taps those texts one after another.
void browse(TestApp& app, const std::vector<std::string>& keys) {
    scriptAnswers(app.network());
    app.open(PantallaMenu::createScene());
    for (const std::string& key : keys)
        app.tap(text(key));
}

Stop behindMenu(const std::string& name, const std::vector<std::string>& keys,
                const std::function<void(TestApp&)>& then = {}) {
    // Captures copies, because the parameters are references and the stop runs long after this
    // call has returned. An empty then is skipped, as calling an empty std::function throws.
    return {"settings_" + name, [=](TestApp& app) {
                app.signInAs(named(LONG_NAME));
                browse(app, keys);
                if (then)
                    then(app);
            }};
}

const Route ROUTE{
    behindMenu("menu", {}),
    behindMenu("hub", {"ajustes"}),
    behindMenu("game", {"ajustes", "juego"}),
    behindMenu("account", {"ajustes", "usuario"}),
    behindMenu("account_alert", {"ajustes", "usuario", "aceptar"}),
    {"settings_account_guest",
     [](TestApp& app) {
         // behindMenu would sign in with a name, so the guest stops call browse themselves.
         app.signInAsGuest();
         browse(app, {"ajustes", "usuario"});
     }},
    {"settings_hub_guest_sign_out",
     [](TestApp& app) {
         app.signInAsGuest();
         browse(app, {"ajustes"});
         // The label holds the guest's name, which is known only after signing in, so it is read
         // here and passed along to find the text.
         app.tap(text("salir_de_la_cuenta", Jugador::nombre()));
     }},
    behindMenu("people", {"amigos_enemigos"}),
    behindMenu("people_friends", {"amigos_enemigos", "lista_amigos"}),
    behindMenu("people_enemies", {"amigos_enemigos", "lista_enemigos"}),
    behindMenu("people_search", {"amigos_enemigos", "lista_amigos", "aniadir_amigo"},
               [](TestApp& app) {
                   // The scripted answer is the same for any request, so what is typed does not
                   // decide who is found.
                   app.fill(field(), "mar");
                   app.tap(picture("img/bt_buscar_on.png"));
               }),
    behindMenu("rankings", {"ranking"}),
    behindMenu("rankings_global", {"ranking", "semana_anterior"}),
    behindMenu("rankings_friends", {"ranking", "ranking_top_10_partidas_amigos"}),
    behindMenu("rankings_won_lost", {"ranking", "ranking_top_10_partidas_amigos_gan_per"}),
    behindMenu("statistics", {"estadisticas"}),
    behindMenu("statistics_own", {"estadisticas", "partidas_idiomas"}),
    behindMenu("statistics_football", {"estadisticas", "partidas_futbol_espaniol"}),
    behindMenu("statistics_friend", {"amigos_enemigos", "lista_amigos"},
               [](TestApp& app) { app.tap(picture("bt_estadisticas.png")); }),
    behindMenu("statistics_tournaments", {"estadisticas", "torneos"}),
};

} // namespace
} // namespace tour
