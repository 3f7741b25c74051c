/*
 * Checks the tournament screen: its pages, lines, cells, podium, result alerts and behaviour on
 * bad answers. Some tests create a real tournament through the creation screen and move it on by
 * having rivals give up, which shows that the screens and the network calls agree. Others describe
 * a bracket by hand with Bracket and open it directly, which gives exact control over winners,
 * surrenders and podium. In both cases the screen is opened again after a change, and the checks
 * read the newly built page view.
 */
#include "CreationTest.h"
#include "engine/PageView.h"
#include "screens/game/PantallaTablero.h"
#include "screens/lobby/PantallaNuevaPartidaTorneo.h"
#include "screens/lobby/PantallaPrincipal.h"
#include "screens/lobby/PantallaTorneo.h"
#include "support/Bracket.h"
#include "support/Inventory.h"
#include "support/Layout.h"

#include <algorithm>

namespace kwizendor {
namespace {

using namespace support;
using engine::ValueMap;
constexpr int ME = Bracket::ME;

struct TournamentBracket : CreationTest {
    // Relies on the page view being the first child of the tournament screen. The reference cast
    // throws std::bad_cast if another node takes that place, so a reordered screen fails here and
    // not with odd page numbers later.
    const engine::PageView& pages() const {
        return dynamic_cast<engine::PageView&>(*app.screen<PantallaTorneo>()->children().front());
    }
    // Compares two channels instead of an exact shade. White has both equal and so counts as not
    // green.
    bool isGreen(const std::string& name) const {
        const engine::Color color = dynamic_cast<Label&>(app.find(literal(name))).style().color;
        return color.green > color.red;
    }

    /// Creates a tournament on its screen, with accounts of its own for every other seat. Gives its identifier.
    std::string createWith(std::vector<Player>& rivals, int size, const char* button) {
        app.open(PantallaNuevaPartidaTorneo::createScene(TORNEO_NUEVO));
        app.fill(field(), "Cup");
        tapOption(button);
        // Starts at 1 because the signed-in player holds the first seat: size 4 adds Rival01of4 to
        // Rival03of4. The size is part of the name so that tournaments of different sizes made in
        // one test never share a rival's name, which the search and the tap go by.
        for (int i = 1; i < size; ++i) {
            rivals.push_back(app.newPlayer(fmt::format("Rival{:02}of{}", i, size)));
            tapOption("bt_buscar");
            search(rivals.back().name());
            app.tap(literal(rivals.back().name()));
        }
        play();
        // Read straight after play(), while the creation is still the latest answer of its kind.
        return app.network().lastAnswer("nuevo_torneo")["idTorneo"].asText();
    }

    /// In each match of the latest round one rival gives up.
    void finishRound(const std::string& id, std::vector<Player>& rivals) {
        // Asked anew at each call, since a finished round may have added the next one; the last
        // element of the list is therefore the round still to be played.
        const auto answer = me.ask("info_torneo", {{"idTorneo", id}});
        // The second player of each match gives up, so the first goes on. Each second player must
        // be among the rivals, because the result of the search is used directly; the signed-in
        // player has to stand first in her own matches, and so wins them all.
        for (const auto& match : answer["torneo"]["partidas"].asList().back().asList())
            std::ranges::find(rivals, match["idJugador2"].asInt(), &Player::id)
                ->ask("terminar_partida_torneo", {{"idPartida", match["idPartida"]}});
    }
};

TEST_F(TournamentBracket, EverySizeIsFollowedRoundByRoundToThePodium) {
    struct Case {
        int size;
        const char* button;
        int rounds;
    };
    // Each round halves the field, so 4, 8 and 16 players take 2, 3 and 4 rounds.
    for (const Case& each :
         {Case{4, "torneos_cuatro_jug", 2}, Case{8, "torneos_ocho_jug", 3}, Case{16, "torneos_dieciseis_jug", 4}}) {
        SCOPED_TRACE(each.size);
        std::vector<Player> rivals;
        const std::string id = createWith(rivals, each.size, each.button);
        for (int round = 0; round < each.rounds; ++round) {
            app.open(PantallaTorneo::createScene(id));
            // One page for each round and one more for the podium: 4 pages for 8 players. The
            // screen opens at the round being played, whose index equals the number of rounds
            // already finished.
            EXPECT_EQ(pages().pageCount(), each.rounds + 1);
            EXPECT_EQ(pages().currentPage(), round);
            EXPECT_TRUE(app.sees(picture("torneos_partida_mia.png")));
            finishRound(id, rivals);
        }

        app.open(PantallaTorneo::createScene(id));
        EXPECT_TRUE(app.sees(text("primer_puesto")));
        // Closes the alert and leaves the tournament screen in place, which the next checks still
        // read. The page is now the podium, whose index is the number of rounds.
        app.pressBack();
        EXPECT_EQ(pages().currentPage(), each.rounds);
        EXPECT_TRUE(isGreen("Marta"));
        EXPECT_FALSE(app.sees(picture("torneo_bt_jugar.png")));
    }
}

/// The x of every line of the bracket, in design pixels.
void linesOf(const Node& node, std::vector<float>& xs) {
    // The cast gives null for nodes that are not sprites, so the name is read from sprites alone;
    // the recursion below visits the children in either case.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node);
        sprite && sprite->pictureName().starts_with("torneos_linea"))
        xs.push_back(sprite->position().x);
    for (const auto& child : node.children())
        linesOf(*child, xs);
}

TEST_F(TournamentBracket, TheLinesIntoARoundStandOnlyAtTheLeftEdgeOfItsPage) {
    std::vector<Player> rivals;
    const std::string id = createWith(rivals, 4, "torneos_cuatro_jug");
    // The first call ends the semi-finals and the second the final, as each call fetches the
    // latest round for itself. Without both, the winner's line into the podium would be missing.
    finishRound(id, rivals);
    finishRound(id, rivals);
    app.open(PantallaTorneo::createScene(id));
    std::vector<float> xs;
    linesOf(pages(), xs);
    // Also keeps the next check from passing on an empty list, where zero matches would equal a
    // size of zero.
    EXPECT_GE(xs.size(), 3U) << "two into the finals, and the winner's into the podium";
    // A design x of 2 at the scale of 1.5 gives 3. The count equals the size when not one line
    // stands elsewhere.
    EXPECT_EQ(std::ranges::count(xs, 2 * 1.5F), std::ranges::ssize(xs));
}

TEST_F(TournamentBracket, ThePlayButtonOpensTheOwnMatchWhoeverIsToMove) {
    std::vector<Player> rivals;
    const std::string id = createWith(rivals, 4, "torneos_cuatro_jug");
    app.tap(text("torneos"));
    app.tap(literal("Cup"));
    app.tap(picture("torneo_bt_jugar.png"));
    EXPECT_TRUE(app.showing<PantallaTablero>());
    app.pressBack();
    EXPECT_TRUE(app.showing<PantallaTorneo>());
    EXPECT_EQ(app.network().lastSent("info_torneo")["idTorneo"].asText(), id);

    // A match lists its first player, its second, then the winner if there is one, and true if the
    // loser gave up. Here both semi-finals are open and the opponent is to move, yet the cell must
    // still lead to the board.
    Bracket{.rounds = {{{ME, 2}, {3, 4}}}, .myTurn = false}.open(app);
    app.tap(text("le_toca_jugar"));
    EXPECT_TRUE(app.showing<PantallaTablero>());
}

TEST_F(TournamentBracket, EachTextAndPictureOfACellAndOfThePodiumStandsWhereTheLayoutPutsIt) {
    using engine::HAlign;
    using engine::WHITE;
    const Caja box = Caja::enPixeles(450, 80);
    const auto name = [&](int player) { return literal(Bracket::nameOf(player)); };
    // The y is the one design value that differs between names. They stand 33 below and 4 above
    // their cell's centre: 551 gives 518 and 555, 251 gives 218 and 255.
    const auto cellName = [&](float y, engine::Color colour = WHITE) -> Placement {
        return {.at = {315, y}, .size = 20, .colour = colour, .box = box};
    };

    // The semi-finals, cells at 551 and 251: the first undecided, the second won by its first player.
    Bracket{.rounds = {{{ME, 2}, {3, 4, 3}}}}.open(app);
    expectPlaced(app, {
                          {name(ME), cellName(518)},
                          {name(2), cellName(555)},
                          {literal(Utilidades::ponerFecha(1, 23, 0)),
                           {.at = {200, 535}, .size = 16, .box = box, .align = HAlign::Right}},
                          {name(3), cellName(218, VERDE)},
                          {name(4), cellName(255)},
                      });
    const auto flowers = app.findAll(picture("flor_vacia.png"));
    // An ASSERT, because the indexing below needs the elements. The first two flowers belong to
    // the cell at 551, at 551 + 16 = 567 and 551 - 17 = 534.
    ASSERT_EQ(flowers.size(), 4U);
    EXPECT_EQ(flowers[0]->position(), engine::Vec2(Punto{139, 567}));
    EXPECT_EQ(flowers[1]->position(), engine::Vec2(Punto{139, 534}));
    EXPECT_EQ(flowers[0]->scale(), (engine::Vec2{0.5F, 0.5F}));
    // The player's own open match stands two pixels higher.
    expectPicturesAmong(app, {{"torneos_bt_volver.png", {40, 764}, {1, 1}, 1},
                              {"torneo_bt_jugar.png", {240, 32}, {1, 1}, 1},
                              {"torneos_fondo_semis.jpg", {240, 400}},
                              {"torneos_partida_mia.png", Punto{240, 551}.masPixeles(0, 2)},
                              {"torneos_partida_terminada.png", {240, 251}}});

    // A final without a match for third place.
    Bracket{.rounds = {{{ME, 2, ME}, {3, 4, 3}}, {{ME, 3}}}}.open(app);
    expectPlaced(app, {
                          {text("partida_cancelada"), {.at = {300, 241}, .size = 26, .box = box}},
                          {text("primer_segundo_puesto"), {.at = {240, 620}, .size = 24, .z = 1}},
                          {text("tercer_cuarto_puesto"), {.at = {240, 320}, .size = 24, .z = 1}},
                      });
    expectPicturesAmong(app, {{"torneos_fondo_primer_tercer.jpg", {240, 400}},
                              {"torneos_linea_semis_1.png", {2, 480}},
                              {"torneos_linea_semis_2.png", {2, 331}}});

    Bracket{.rounds = {{{ME, 2, ME}, {3, 4, 3}}, {{ME, 3, ME}, {2, 4, 4}}}, .podium = {ME, 3, 4}}.open(app);
    // The winner's alert opens over the podium and is closed before anything is measured.
    app.tap(text("aceptar"));
    // The second's box ends at x 270 and the third's starts at x 465, in pixels; both are cut back to 10 from the edge.
    const Caja second = Caja::enPixeles(260, 80);
    // The places below are the centres of these boxes. The second's runs from 10 to 270, centred
    // on 140; the third's from 465 to 710, centred on 587.5, which is 10 short of the 720 pixels
    // that 480 design units take.
    const Caja third = Caja::enPixeles(245, 80);
    expectPlaced(
        app, {
                 {name(ME),
                  {.at = {240, 500}, .size = 26, .colour = VERDE, .box = {260, 0}, .align = HAlign::Centre, .z = 1}},
                 {name(3),
                  {.at = {Punto::enPixeles(140, 0).x, 423}, .size = 20, .box = second, .align = HAlign::Right, .z = 1}},
                 {name(4), {.at = {Punto::enPixeles(587.5F, 0).x, 395}, .size = 20, .box = third, .z = 1}},
             });
    expectPicturesAmong(app, {{"torneos_fondo_final.jpg", {240, 400}},
                              {"torneos_linea_final_1.png", {2, 480}},
                              {"torneos_linea_final_2.png", {2, 331}}});
}

TEST_F(TournamentBracket, ACellShowsTheWinnerTheStarsAndTheTimeLeft) {
    Bracket{.rounds = {{{ME, 2}, {3, 4, 4}}}}.open(app);
    EXPECT_TRUE(isGreen(Bracket::nameOf(4)));
    EXPECT_FALSE(isGreen(Bracket::nameOf(3)));
    EXPECT_FALSE(isGreen(Bracket::nameOf(2)));
    // The open match shows the time left and the decided one does not, hence a single text for two
    // cells.
    EXPECT_EQ(app.findAll(literal(Utilidades::ponerFecha(1, 23, 0))).size(), 1U);

    // The name's glyphs stand beside the flower, at the top of its box.
    const auto glyphsOf = [&](const Query& query) { return dynamic_cast<Label&>(app.find(query)).inkBounds(); };
    EXPECT_EQ(app.findAll(picture("flor_marron.png")).size(), 1U);
    EXPECT_NEAR(app.find(picture("flor_marron.png")).bounds().centre().y,
                glyphsOf(literal(Bracket::nameOf(4))).centre().y, 10);
}

TEST_F(TournamentBracket, ThePlayersResultIsToldOnEveryVisit) {
    const Bracket::Round semiFinalLost{{ME, 2, 2}, {3, 4, 3}};
    const Bracket::Round semiFinalWon{{ME, 2, ME}, {3, 4, 3}};
    // Pairs the expected message with the bracket that calls for it; null means that none is
    // expected. The same lost match for third place has its message while the final is open, but
    // none is asked for once the final is decided and the podium filled.
    const std::vector<std::pair<const char*, Bracket>> cases{
        {"perdido_torneo", {.size = 8, .rounds = {{{2, ME, 2}, {3, 4}}}}},
        {"rendido_torneo_yo", {.rounds = {{{ME, 2, 2, true}, {3, 4}}}}},
        {"rendido_torneo_otro_tercero", {.rounds = {{{ME, 2, 2}, {3, 4, ME, true}}}}},
        {"ganado_tercer_puesto_cancelada", {.rounds = {semiFinalLost, {{2, 3}}}}},
        {"ganado_tercer_puesto", {.rounds = {semiFinalLost, {{2, 3}, {ME, 4, ME}}}}},
        {"perdido_tercer_puesto", {.rounds = {semiFinalLost, {{2, 3}, {ME, 4, 4}}}}},
        {"segundo_puesto", {.rounds = {semiFinalWon, {{ME, 3, 3}, {2, 4, 4}}}, .podium = {3, ME, 4}}},
        {nullptr, {.rounds = {semiFinalWon, {{ME, 3, ME}, {2, 4}}}}},
        {nullptr, {.rounds = {semiFinalLost, {{2, 3, 2}, {ME, 4, 4}}}, .podium = {2, 3, 4}}},
    };
    for (const auto& [message, bracket] : cases) {
        // Opened twice, so that a message that is remembered as already told would fail on the
        // second visit.
        for (int visit = 0; visit < 2; ++visit) {
            bracket.open(app);
            // Without a message the check is merely that the screen stands, by its back button.
            EXPECT_TRUE(app.sees(message ? text(message) : picture("torneos_bt_volver.png"))) << app.describe();
        }
    }
}

TEST_F(TournamentBracket, TheChanceOfThirdPlaceIsToldOnlyOnce) {
    const Bracket bracket{.rounds = {{{ME, 2, 2}, {3, 4}}}};
    bracket.open(app);
    app.tap(text("aceptar"));
    EXPECT_TRUE(app.showing<PantallaTorneo>());
    bracket.open(app);
    // No alert is accepted this time; reaching the main screen at once shows that none stood in
    // the way.
    app.tap(picture("torneos_bt_volver.png"));
    EXPECT_TRUE(app.showing<PantallaPrincipal>());
}

TEST_F(TournamentBracket, AFailedLoadEndsOnTheMainScreen) {
    // Three failures in turn: lost requests, an answer without a tournament, and a tournament of 6
    // players, a size that has no bracket.
    app.network().drop("info_torneo", 22);
    app.network().answer("info_torneo", {}, 1);
    app.network().answer("info_torneo", {{"torneo", ValueMap{{"nJugadores", "6"}}}}, 1);
    // Running totals, as the record is not cleared. The lost request is tried 22 times before the
    // error shows, while each unusable answer costs one request and is not tried again: 22, 23,
    // 24.
    for (const std::size_t posted : {22U, 23U, 24U}) {
        app.open(PantallaTorneo::createScene("5"));
        app.waitFor(text("ERROR_CONEXION"));
        EXPECT_EQ(app.network().sent("info_torneo").size(), posted);
        app.pressBack();
        EXPECT_TRUE(app.showing<PantallaPrincipal>());
    }
}

TEST_F(TournamentBracket, MalformedRoundsAreDrawnAsFarAsTheyGo) {
    // The rounds hold a number among the matches, a null round and a round too many. Four flowers
    // are what two semi-final cells show, two each, so the surplus entries add no cells and the
    // broken ones do not stop the drawing.
    const auto tournament = fromJson(R"({"nJugadores":"4", "partidas":[[{}, 7, {}, {"ganador":"3"}], null, [{}]]})");
    app.network().answer("info_torneo", {{"torneo", tournament}});
    app.open(PantallaTorneo::createScene("5"));
    EXPECT_EQ(app.findAll(picture("flor_vacia.png")).size(), 4U);
}

} // namespace
} // namespace kwizendor
