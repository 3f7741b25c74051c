/*
 * Checks the tournament list on the home screen: its sections, the texts of its rows, and the
 * counters and reminder derived from it. Most tests hand the screen made-up lists through
 * showTournaments and read back what it displays or stores. The first one also joins a real
 * tournament on the test server, lets time pass until it is full and then opens it and gives it up
 * through its row.
 */
#include "HomeTest.h"
#include "screens/lobby/PantallaTorneo.h"
#include "support/Inventory.h"
#include "support/Layout.h"

#include <algorithm>

namespace kwizendor {
namespace {

using TournamentList = HomeTest;

TEST_F(TournamentList, ATournamentOpensOnceItIsFullAndItsMatchCanBeGivenUp) {
    const ValueMap wanted{{"nJugadores", "4"}, {"idioma", "en"}};
    const std::string id = me.ask("buscar_torneo_aleatorio", wanted)["idTorneo"].asText();
    showTournaments(app, {{"torneosEsperando", ValueList{tournament(9, "Cup")}}});
    EXPECT_TRUE(app.sees(literal("Players: 2/8")));
    EXPECT_FALSE(app.sees(picture("bt_cancel.png")));
    // A tournament that is still waiting answers a tap with a popup and has no cancel button.
    confirm(literal("Cup"), text("esperando_unir_torneo"));

    app.advanceUntil([this] { return me.ask("datos_principal")["torneos"]["torneosEsperando"].asList().empty(); });
    visit();
    app.tap(literal("R: Semi-finals"));
    EXPECT_TRUE(app.showing<PantallaTorneo>());

    // The bracket has replaced the home screen, so that has to be opened again before the row's
    // cancel button can be tapped.
    visit();
    confirm(picture("bt_cancel.png"), text("desea_terminar_la_partida"));
    const Value request = app.network().lastSent("terminar_partida_torneo");
    EXPECT_EQ(request["idTorneo"], Value(id));
    EXPECT_TRUE(request["idPartida"].isText());
    EXPECT_EQ(app.network().lastAnswer("terminar_partida_torneo")["correcto"], Value("true"));
    EXPECT_EQ(stored(BDLocal::BD_LOCAL_NUM_CANCELAR_PARTIDAS), 1);
}

TEST_F(TournamentList, FiveSectionsSetTheCountersAndTheReminder) {
    showTournaments(
        app,
        {{"torneosMeToca",
          ValueList{tournament(1, "a"), tournament(2, "b", {{"dias", 1}, {"horas", 2}, {"minutos", 30}})}},
         {"torneosEsperando", ValueList{tournament(3, "c")}},
         {"torneosLeToca", ValueList{tournament(4, "d", {{"eliminado", 1}}), tournament(5, "e", {{"porTiempo", 1}})}},
         {"torneosTerminados", ValueList{tournament(6, "f")}}});
    // The entries of torneosLeToca are divided over two sections: e goes under naranja, while d,
    // who is eliminated, goes under morado. That is why 5 comes before 4.
    EXPECT_EQ(outline(), (Outline{"verde", "1", "2", "hueso", "3", "naranja", "5", "morado", "4", "rojo", "6"}));
    EXPECT_EQ(std::ranges::count_if(app.logLines(), [](const auto& line) { return line.starts_with("coge id otro"); }),
              6);
    EXPECT_TRUE(app.sees(text("sig_ronda_en", Utilidades::ponerFecha(2, 23, 0))));
    EXPECT_EQ(stored(BDLocal::BD_LOCAL_NUM_PARTIDADS_MI_TURNO), 2);
    // The identifiers follow the sections on the screen and not the order of the data, so those of
    // e come before those of d. The finished tournament adds none.
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_PARTIDAS_IDS), "#a1#a2#b1#b2#c1#c2#e1#e2#d1#d2");
    // The 95400 seconds are the time left in tournament b: 86400 for the day, 7200 for two hours
    // and 1800 for 30 minutes. The reminder is therefore set to 66600.
    EXPECT_EQ(app.host().sent("notificacionLocal").back()["tiempo"], Value(162000 - 95400));

    // Without tournaments the sections must go and the stored counter must fall back to 0, not
    // keep the earlier 2.
    showMain(app, {});
    EXPECT_EQ(outline(), Outline{});
    EXPECT_EQ(stored(BDLocal::BD_LOCAL_NUM_PARTIDADS_MI_TURNO), 0);
}

TEST_F(TournamentList, EachTextAndPictureOfARowAndOfAHeaderStandsWhereTheLayoutPutsIt) {
    using engine::BLACK;
    using engine::HAlign;
    showTournaments(app, {{"torneosEsperando", ValueList{tournament(3, "Cup", {{"idioma", "de"}})}},
                          {"torneosLeToca", ValueList{tournament(4, "Out", {{"eliminado", 1}, {"idPartida", "9"}})}}});
    // Both flags have the same place because positions count from their own row. The cancel button
    // belongs to the second entry, as a waiting one has none.
    expectPicturesAmong(app,
                        {{"bandera_de_p.png", {45, 70}}, {"bandera_en_p.png", {45, 70}}, {"bt_cancel.png", {455, 75}}});
    for (const char* name : {"cabecera_hueso.png", "cabecera_morado.png", "sec_reja.png"})
        EXPECT_TRUE(app.sees(picture(name))) << name;
    const Caja line = Caja::enPixeles(600, 60);
    const auto header = [](Caja box) -> Placement {
        return {.at = {240, 20}, .size = 26, .box = box, .align = HAlign::Centre};
    };
    expectPlaced(app, {
                          {literal("Cup"), {.at = {290, 64}, .size = 26, .colour = BLACK, .box = line}},
                          {literal("Players: 2/8"), {.at = {290, 20}, .size = 26, .colour = BLACK, .box = line}},
                          {literal(Utilidades::ponerFecha(2, 23, 0)),
                           {.at = {270, 20}, .size = 22, .colour = BLACK, .box = line, .align = HAlign::Right}},
                          {text("pentientes_torneo"), header(Caja::enPixeles(400 * escalaX, 50))},
                          {text("eliminado_del_torneo"), header(Caja::enPixeles(800, 50))},
                      });
}

// The number of entries in the bracket tells the current round, and none counts like the first.
// With 8 players, one entry means the quarter-finals and two the semi-finals. A bracket with more
// entries than rounds, such as 3 for 4 players, and a size of 32 have no name of their own.
TEST_F(TournamentList, TheRoundIsNamedByTheSizeAndTheBracket) {
    const std::tuple<const char*, std::size_t, const char*> cases[] = {
        {"4", 0, "semifinal"}, {"4", 2, "final"},    {"4", 3, ""},       {"8", 1, "cuartos"},
        {"8", 2, "semifinal"}, {"16", 1, "octavos"}, {"16", 4, "final"}, {"32", 2, ""},
    };
    for (const auto& [size, played, name] : cases) {
        const Value entry = tournament(1, "Cup", {{"nJugadores", size}, {"partidas", rounds(played)}});
        // The empty entry after the real one checks that a tournament without any data does not
        // keep the other row from being shown.
        showTournaments(app, {{"torneosLeToca", ValueList{entry, ValueMap{}}}});
        EXPECT_EQ(static_cast<Label&>(app.find(containing("R: "))).text(),
                  "R: " + Utilidades::obtenerCadenaIdioma(name));
    }
}

} // namespace
} // namespace kwizendor
