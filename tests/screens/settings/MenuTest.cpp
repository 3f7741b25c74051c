/*
 * Checks the menu and the screens below it: where texts and pictures stand, where rows lead, and
 * where going back ends up. browse opens the menu afresh and taps its way down, so a check doesn't
 * depend on the screen the one before it left behind. The ways back come from a table, which keeps
 * the header's button and the back key apart because they can lead to different screens. The links
 * are the exception: they open in the browser and the menu stays.
 */
#include "screens/lobby/PantallaPrincipal.h"
#include "screens/lobby/PantallaTerminadas.h"
#include "screens/settings/Menus.h"
#include "screens/settings/PantallaAjustes.h"
#include "screens/settings/PantallaAjustesEstadisticas.h"
#include "screens/settings/PantallaAjustesEstadisticasSelec.h"
#include "screens/settings/PantallaAjustesEstadisticasTorneos.h"
#include "screens/settings/PantallaAjustesJuego.h"
#include "screens/settings/PantallaAjustesUsuario.h"
#include "screens/settings/PantallaAmigosEnemigos.h"
#include "screens/settings/PantallaAmigosEnemigosBuscar.h"
#include "screens/settings/PantallaAmigosEnemigosListado.h"
#include "screens/settings/PantallaRanking.h"
#include "screens/settings/PantallaRankingSelec.h"
#include "screens/start/PantallaTutoriales.h"
#include "support/Inventory.h"
#include "support/Layout.h"

namespace kwizendor {
namespace {

using Check = bool (TestApp::*)() const;

// Turns a screen type into a pointer to the matching showing, so that the table of ways can hold
// its screens as plain values.
template <class Screen>
constexpr Check IS = &TestApp::showing<Screen>;

TEST_F(Menus, EachRowsTextStandsBelowItsBarFromTheLeftOfItsBoxAndItsIconAbove) {
    // The y is the text's own: 5 units below its bar, while the icon stands 5 above, as with 680,
    // 685 and 690 in the first row.
    const auto row = [](float y) -> Placement {
        return {.at = {270, y}, .size = 30, .colour = engine::BLACK, .box = Caja::enPixeles(450, 80)};
    };
    browse({});
    // This text's box stands 100 units further left than the others, at 170 instead of 270; the
    // row has three icons, at 200, 300 and 400, instead of one at 55.
    Placement follow = row(230);
    follow.at.x = 170;
    expectPlaced(app, {
                          {text("ajustes"), row(680)},
                          {text("amigos_enemigos"), row(590)},
                          {text("estadisticas"), row(500)},
                          {text("ranking"), row(410)},
                          {text("partidas_terminadas"), row(320)},
                          {text("siguenos"), follow},
                      });
    // The sound switch stands above the header, which would otherwise hide it.
    expectPictures(app, {{"fondo.jpg", {240, 400}},
                         {"cabecera.jpg", {240, 764}, {1, 1}, 1},
                         {"bt_atras.png", {40, 764}, {1, 1}, 1},
                         {"bt_quitar_sonido_on.png", {440, 764}, {1, 1}, 2},
                         {"sec_reja_90.png", {240, 685}},
                         {"bt_ajuste_juego.png", {55, 690}},
                         {"sec_reja_90.png", {240, 595}},
                         {"ico_ajustes_amigos.png", {55, 600}},
                         {"sec_reja_90.png", {240, 505}},
                         {"ico_ajustes_estadis.png", {55, 510}},
                         {"sec_reja_90.png", {240, 415}},
                         {"ico_ranking.png", {55, 420}},
                         {"sec_reja_90.png", {240, 325}},
                         {"ico_terminadas.png", {55, 330}},
                         {"sec_reja_90.png", {240, 235}},
                         {"ico_web.png", {200, 240}},
                         {"ico_facebook.png", {300, 240}},
                         {"ico_twitter.png", {400, 240}}});

    browse({"ajustes"});
    // These rows are 100 units apart instead of the menu's 90, and have a bar picture of their
    // own. The last text contains the name of the player signed in.
    expectPlaced(app, {
                          {text("usuario"), row(675)},
                          {text("juego"), row(575)},
                          {text("tutoriales"), row(475)},
                          {text("salir_de_la_cuenta", "Marta"), row(375)},
                      });
    expectPictures(app, {{"fondo.jpg", {240, 400}},
                         {"cabecera_sin_logo.jpg", {240, 764}, {1, 1}, 1},
                         {"bt_atras.png", {40, 764}, {1, 1}, 1},
                         {"sec_reja.png", {240, 680}},
                         {"bt_ajuste_usuario.png", {55, 685}},
                         {"sec_reja.png", {240, 580}},
                         {"bt_ajuste_juego.png", {55, 585}},
                         {"sec_reja.png", {240, 480}},
                         {"ico_tutoriales.png", {55, 485}},
                         {"sec_reja.png", {240, 380}},
                         {"bt_ajuste_logout.png", {55, 385}}});

    // The add bar of a list carries its icon and text itself.
    browse({"amigos_enemigos", "lista_amigos"});
    expectPlaced(app, {{text("aniadir_amigo"),
                        {.at = {270, 30}, .size = 30, .colour = engine::BLACK, .box = Caja::enPixeles(300, 100)}}});
    const Node& icono = app.find(picture("ico_mas_amigos.png"));
    // Sharing a parent means that the icon and the text move together, and that 55, 50 is measured
    // from the same origin as the text's 270, 30.
    EXPECT_EQ(icono.parent(), app.find(text("aniadir_amigo")).parent());
    EXPECT_EQ(icono.position(), engine::Vec2(Punto{55, 50}));
}

TEST_F(Menus, EveryRowLeadsToItsScreenAndBack) {
    struct Way {
        Texts keys;
        Check screen;
        Check byButton;
        // Falls back on the button's screen when a row gives no fourth value. This needs byButton
        // declared first, as members are initialised in the order of their declaration.
        Check byKey = byButton;
    };
    // The first row taps nothing and so tests the menu itself. Adding an enemy is the one way with
    // four values: the button goes back one step to the list, the key goes two, past the list to
    // the screen before it.
    const Way ways[] = {
        {{}, IS<PantallaMenu>, IS<PantallaPrincipal>},
        {{"ajustes"}, IS<PantallaAjustes>, IS<PantallaMenu>},
        {{"ajustes", "usuario"}, IS<PantallaAjustesUsuario>, IS<PantallaAjustes>},
        {{"ajustes", "juego"}, IS<PantallaAjustesJuego>, IS<PantallaAjustes>},
        {{"amigos_enemigos"}, IS<PantallaAmigosEnemigos>, IS<PantallaMenu>},
        {{"amigos_enemigos", "lista_amigos"}, IS<PantallaAmigosEnemigosListado>, IS<PantallaAmigosEnemigos>},
        {{"amigos_enemigos", "lista_enemigos", "aniadir_enemigo"},
         IS<PantallaAmigosEnemigosBuscar>,
         IS<PantallaAmigosEnemigosListado>,
         IS<PantallaAmigosEnemigos>},
        {{"estadisticas"}, IS<PantallaAjustesEstadisticasSelec>, IS<PantallaMenu>},
        {{"estadisticas", "partidas_idiomas"}, IS<PantallaAjustesEstadisticas>, IS<PantallaAjustesEstadisticasSelec>},
        {{"estadisticas", "torneos"}, IS<PantallaAjustesEstadisticasTorneos>, IS<PantallaAjustesEstadisticasSelec>},
        {{"ranking"}, IS<PantallaRankingSelec>, IS<PantallaMenu>},
        {{"ranking", "semana_actual"}, IS<PantallaRanking>, IS<PantallaRankingSelec>},
        {{"partidas_terminadas"}, IS<PantallaTerminadas>, IS<PantallaMenu>},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(testing::PrintToString(way.keys));
        browse(way.keys);
        EXPECT_TRUE((app.*way.screen)());
        app.tap(picture("bt_atras.png"));
        EXPECT_TRUE((app.*way.byButton)());
        // The button has just left the screen, so the way is walked again before the key is tried.
        browse(way.keys);
        app.pressBack();
        EXPECT_TRUE((app.*way.byKey)());
    }

    browse({"ajustes", "tutoriales"});
    EXPECT_TRUE(app.showing<PantallaTutoriales>());
}

TEST_F(Menus, TheLinksOpenInTheBrowserAndLeaveTheMenu) {
    browse({});
    // The three are tapped without reopening the menu, so it has to stay in front after a tap. The
    // addresses must come in the order of the taps.
    for (const char* icon : {"ico_web.png", "ico_facebook.png", "ico_twitter.png"})
        app.tap(picture(icon));
    EXPECT_THAT(app.urlsOpened(),
                ElementsAre(Constantes::URL_WEB_ZORVELA, Constantes::URL_FACEBOOK, Constantes::URL_TWITTER));
    EXPECT_TRUE(app.showing<PantallaMenu>());
}

} // namespace
} // namespace kwizendor
