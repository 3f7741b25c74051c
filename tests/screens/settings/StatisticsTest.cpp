/*
 * Checks the statistics screens: the chooser, the general and football sheets, the tournaments
 * table and a friend's sheet. Played games test the way from the players' requests to the figures
 * on the screen, while scripted answers give figures chosen values, so that places, truncation and
 * failures can be checked exactly. The fixture reads figures at fixed points, which repeat those
 * of the layout tests and have to move with them. Scripts must be in place before browse, which
 * opens a screen and lets it ask for its data.
 */
#include "screens/settings/Menus.h"
#include "screens/settings/PantallaAjustesEstadisticasSelec.h"
#include "screens/settings/PantallaAmigosEnemigosListado.h"
#include "support/Inventory.h"
#include "support/Layout.h"
#include "support/Match.h"
#include "support/Quiz.h"

namespace kwizendor {
namespace {

/// Each placing differs from every other, so that each is found by its text alone.
const ValueMap ONE_TO_NINE{{"n16_1", 1}, {"n16_2", 2}, {"n16_3", 3}, {"n8_1", 4}, {"n8_2", 5},
                           {"n8_3", 6},  {"n4_1", 7},  {"n4_2", 8},  {"n4_3", 9}};

struct Statistics : Menus {
    Texts totals() const { return {textAt({250, 466}), textAt({387, 466})}; }
    Texts games() const { return {textAt({365, 318}), textAt({435, 318})}; }
    std::string level() const { return textAt({380, 245}); }

    /// Row by row, from 16 players to 4.
    std::string placings() const {
        // The nine figures are joined without a separator, which is unambiguous only while each
        // has a single digit. The heights run from the top row down, so the n16, n8 and n4 values
        // follow one another and ONE_TO_NINE reads 123456789.
        std::string figures;
        for (const float y : {370.0F, 275.0F, 185.0F})
            for (const float x : {190.0F, 290.0F, 390.0F})
                figures += textAt({x, y});
        return figures;
    }

    // Needs a friend in the list, so the tests that call this send nuevo_amigo first.
    void openFriendsStatistics() {
        browse({"amigos_enemigos", "lista_amigos"});
        app.tap(picture("bt_estadisticas.png"));
    }

    Player ben = app.newPlayer("Ben");
};

const std::vector<Pictured> FRAME{{"cabecera_sin_logo.jpg", {240, 764}, {1, 1}, 1},
                                  {"bt_atras.png", {40, 764}, {1, 1}, 1}};

// The pictures are taken by value, so the caller's own list stays as it was. The tournaments table
// has another header and therefore lists its pictures without this.
std::vector<Pictured> framed(std::vector<Pictured> pictures, const std::vector<Pictured>& frame = FRAME) {
    pictures.insert(pictures.end(), frame.begin(), frame.end());
    return pictures;
}

TEST_F(Statistics, TheChooserHasItsRows) {
    const auto row = [](float y) -> Placement {
        return {.at = {270, y}, .size = 30, .colour = engine::BLACK, .box = Caja::enPixeles(450, 80)};
    };
    browse({"estadisticas"});
    expectPlaced(app, {{text("partidas_idiomas"), row(675)},
                       {text("partidas_futbol_espaniol"), row(575)},
                       {text("torneos"), row(475)}});
    expectPictures(app, framed({{"fondo.jpg", {240, 400}},
                                {"sec_reja.png", {240, 680}},
                                {"ico_ajustes_estadis_idiomas.png", {55, 685}},
                                {"sec_reja.png", {240, 580}},
                                {"ico_ajustes_estadis_fut.png", {55, 585}},
                                {"sec_reja.png", {240, 480}},
                                {"torneos_ico_estdis.png", {55, 485}}}));
}

TEST_F(Statistics, EachFigureStandsWhereTheSheetHasItsPlace) {
    using engine::BLACK;
    using engine::HAlign;
    using engine::WHITE;
    // Each figure differs from every other, so that each is found by its text alone.
    ValueMap answer{{"estrellasGanadas", 40}, {"estrellasPerdidas", 10}, {"retosGanados", 22},
                    {"retosPerdidos", 8},     {"partidasGanadas", "45"}, {"partidasPerdidas", "55"}};
    // Category n gets 10 + n correct answers and n wrong ones. The shares are cut, not rounded: 11
    // of 12 is 91.7 and reads 91%, 16 of 22 is 72.7 and reads 72%. In total 98 of 126 gives 77%,
    // the same as category 4, and only the word Total keeps the two texts apart.
    for (int category = 1; category <= 7; ++category) {
        answer[fmt::format("aciertosCat{}", category)] = 10 + category;
        answer[fmt::format("fallosCat{}", category)] = category;
    }
    app.network().answer("obtener_estadis_totales", answer);
    browse({"estadisticas", "partidas_idiomas"});

    const auto count = [](float x, float y, engine::Color colour = WHITE) -> Placement {
        return {.at = {x, y}, .size = 18, .colour = colour, .box = {36, 0}, .align = HAlign::Centre};
    };
    const auto share = [](float x, float y, engine::Color colour = WHITE) -> Placement {
        return {.at = {x, y}, .size = 32, .colour = colour};
    };
    // The shares of stars, challenges and games shrink to the room on their cards.
    const auto balance = [](float x) -> Placement {
        return {.at = {x, 355}, .size = 32, .colour = BLACK, .box = {56, 0}, .align = HAlign::Centre};
    };
    const auto heading = [](float x) -> Placement {
        return {.at = {x, 405}, .size = 24, .colour = BLACK, .box = {200, 40}, .align = HAlign::Centre};
    };
    const auto total = [](float x) -> Placement {
        return {.at = {x, 466}, .size = 18, .box = {60, 0}, .align = HAlign::Centre};
    };
    // The categories do not stand in order. Read across, the correct counts 11, 16, 12, then 14,
    // 15, 13, then 17 put categories 1, 6, 2 over 4, 5, 3 over 7.
    expectPlaced(app, {
                          {text("partidas_idiomas"),
                           {.at = {260, 765}, .size = 32, .box = {330, 0}, .align = HAlign::Centre, .z = 1}},
                          {literal("11"), count(65, 645)},
                          {literal("1"), count(138, 645)},
                          {literal("91%"), share(120, 680)},
                          {literal("16"), count(220, 645)},
                          {literal("6"), count(283, 645)},
                          {literal("72%"), share(270, 680)},
                          {literal("12"), count(375, 645)},
                          {literal("2"), count(438, 645)},
                          {literal("85%"), share(422, 680)},
                          {literal("14"), count(65, 555)},
                          {literal("4"), count(138, 555)},
                          {literal("77%"), share(120, 595)},
                          {literal("15"), count(220, 555)},
                          {literal("5"), count(283, 555)},
                          {literal("75%"), share(270, 595)},
                          {literal("13"), count(375, 555)},
                          {literal("3"), count(438, 555)},
                          {literal("81%"), share(422, 595)},
                          {literal("17"), count(65, 466)},
                          {literal("7"), count(138, 466)},
                          {literal("70%"), share(120, 508)},
                          {literal("98"), total(250)},
                          {literal("28"), total(387)},
                          {literal("Total 77%"), share(318, 508)},
                          {text("estrellas"), heading(90)},
                          {literal("40"), count(65, 318, BLACK)},
                          {literal("10"), count(135, 318, BLACK)},
                          {literal("80%"), balance(130)},
                          {text("retos"), heading(240)},
                          {literal("22"), count(215, 318, BLACK)},
                          {literal("8"), count(285, 318, BLACK)},
                          {literal("73%"), balance(280)},
                          {text("partidas"), heading(390)},
                          {literal("45"), count(365, 318, BLACK)},
                          {literal("55"), count(435, 318, BLACK)},
                          {literal("45%"), balance(430)},
                          {text("tu_nivel"), {.at = {260, 234}, .size = 36, .box = {400, 80}, .align = HAlign::Centre}},
                          {literal("0"), {.at = {380, 245}, .size = 48, .box = {90, 0}, .align = HAlign::Centre}},
                      });
    expectPicturesAmong(app, framed({{"estadis.png", {240, 400}}, {"bt_facebook.png", {240, 140}}}));

    browse({"estadisticas", "partidas_futbol_espaniol"});
    expectPlaced(app, {{text("partidas_futbol_espaniol"),
                        {.at = {260, 765}, .size = 32, .box = {330, 0}, .align = HAlign::Centre, .z = 1}}});
    expectPicturesAmong(app, framed({{"estadis_fut.png", {240, 400}}}));
}

TEST_F(Statistics, TheTournamentsTableStandsWhereItsLayoutPutsIt) {
    // The first number in a key is the size of the tournament and picks the row, the second is the
    // place and picks the column: n8_2 is 5 and stands at 290, 275.
    app.network().answer("estadisticas_torneos", ONE_TO_NINE);
    browse({"estadisticas", "torneos"});
    const auto figure = [](float x, float y) -> Placement {
        return {.at = {x, y}, .size = 34, .colour = engine::BLACK, .box = {90, 0}, .align = engine::HAlign::Centre};
    };
    expectPlaced(app, {{text("torneos"), {.at = {240, 500}, .size = 50, .z = 1}},
                       {literal("1"), figure(190, 370)},
                       {literal("2"), figure(290, 370)},
                       {literal("3"), figure(390, 370)},
                       {literal("4"), figure(190, 275)},
                       {literal("5"), figure(290, 275)},
                       {literal("6"), figure(390, 275)},
                       {literal("7"), figure(190, 185)},
                       {literal("8"), figure(290, 185)},
                       {literal("9"), figure(390, 185)}});
    // The header with the logo, since the capture that is shared has no other.
    expectPictures(app, {{"fondo.jpg", {240, 400}},
                         {"cabecera.jpg", {240, 764}, {1, 1}, 1},
                         {"bt_atras.png", {40, 764}, {1, 1}, 1},
                         {"alerta_ronda_final.png", {240, 620}, {0.7F, 0.7F}},
                         {"torneos_estadis.png", {240, 300}},
                         {"bt_facebook.png", {240, 80}}});
}

TEST_F(Statistics, AFullShareStaysOnItsCard) {
    // Wins without any losses make all three shares 100%, the widest text they can have. No
    // answers to questions are sent, so the total share reads 0% and is not found as a fourth.
    app.network().answer("obtener_estadis_totales",
                         {{"estrellasGanadas", 1420}, {"retosGanados", 204}, {"partidasGanadas", "312"}});
    browse({"estadisticas", "partidas_idiomas"});

    // Where the sheet's white cards end, in design pixels; the challenges' stops where a single game's panel begins.
    constexpr std::array CARD_ENDS{248.0F, 465.0F, 704.0F};
    const auto shares = app.findAll(literal("100%"));
    // Stops the test if a share is missing, since the loop below would pass over an empty list
    // without checking anything.
    ASSERT_EQ(shares.size(), CARD_ENDS.size());
    for (const engine::Node* share : shares) {
        // The bounds are those of the drawn text, not of the label's box. The cast throws if a
        // node that was found is no label.
        const engine::Rect ink = dynamic_cast<const engine::Label&>(*share).inkBounds();
        // The card is the first whose end lies to the right of the text's centre, so CARD_ENDS
        // must stay in ascending order. A text centred at 300 would be held to 465.
        const float* end = std::ranges::find_if(CARD_ENDS, [&](float x) { return x > ink.centre().x; });
        ASSERT_NE(end, CARD_ENDS.end());
        EXPECT_LE(ink.right(), *end) << "the share at " << ink.centre().x << " leaves its card";
    }
}

TEST_F(Statistics, TheFiguresAgreeWithWhatWasPlayedAndFootballIsKeptApart) {
    const Match duel(Match::DUEL, me, ben);
    app.open(duel.scene());
    app.tap(text("jugar"));
    // Three right answers and two wrong ones make the totals 3 and 2 and the share 60%.
    answerSet(app, 3, 2);
    // Whoever ends a game loses it. Ben gives up the duel, so this player wins it, and she then
    // gives up the football game herself. Each sheet must show its own result alone: 1 and 0 in
    // general, 0 and 1 at football.
    ben.ask(duel.action("terminar_partida"), {{"idPartida", duel.id()}});
    const Match football(Match::DUEL, me, ben, "fut_es");
    me.ask(football.action("terminar_partida"), {{"idPartida", football.id()}});

    browse({"estadisticas", "partidas_idiomas"});
    EXPECT_THAT(totals(), ElementsAre("3", "2"));
    EXPECT_THAT(games(), ElementsAre("1", "0"));
    EXPECT_TRUE(app.sees(literal("60%")));
    EXPECT_TRUE(app.network().lastSent("obtener_estadis_totales")["idioma"].isNull());

    browse({"estadisticas", "partidas_futbol_espaniol"});
    EXPECT_TRUE(app.sees(picture("estadis_fut.png")));
    EXPECT_THAT(totals(), ElementsAre("0", "0"));
    // A sheet drawn once, after another screen's, still reads no total without answers.
    EXPECT_EQ(textAt({318, 508}), "0%");
    EXPECT_THAT(games(), ElementsAre("0", "1"));

    me.ask("nuevo_amigo", {{"idNuevoAmigo", ben.id()}});
    openFriendsStatistics();
    // These are Ben's figures: the duel he lost is there, while his win at football stays out.
    EXPECT_THAT(games(), ElementsAre("0", "1"));
    EXPECT_TRUE(app.sees(text("contrario_nivel")));
    EXPECT_FALSE(app.sees(text("comparte")));
    app.pressBack();
    EXPECT_TRUE(app.showing<PantallaAmigosEnemigosListado>());
}

TEST_F(Statistics, EachTermOfTheLevelIsTruncatedByItself) {
    // The 99 stars and 49 challenges are chosen to leave remainders. Cutting each term by itself
    // loses them, whereas adding first and cutting once could carry them into a higher level.
    app.network().answer("obtener_estadis_totales",
                         {{"aciertosCat1", 160},
                          {"aciertosCat7", 90},
                          {"estrellasGanadas", 99},
                          {"retosGanados", 49},
                          {"partidasGanadas", "120"}},
                         1);
    browse({"estadisticas", "partidas_idiomas"});
    EXPECT_EQ(level(), "5");
    // The answer has no lost games, and their label stays blank instead of reading 0.
    EXPECT_THAT(games(), ElementsAre("120", ""));

    app.network().answer("obtener_estadis_totales", {{"retosGanados", 150}, {"partidasGanadas", "many"}});
    browse({"estadisticas", "partidas_idiomas"});
    // A word in place of a number adds nothing and does not stop the sheet, so the whole level
    // comes from the 150 challenges.
    EXPECT_EQ(level(), "3");
}

TEST_F(Statistics, PlacingsStandBySizeAndPlace) {
    std::vector<Player> rivals{ben, app.newPlayer("Cleo"), app.newPlayer("Dani")};
    ValueList ids;
    ids.reserve(rivals.size());
    for (const Player& rival : rivals)
        ids.emplace_back(std::to_string(rival.id()));
    // Three rivals are named for four places; the player who sends the request holds the fourth.
    const Value cup = me.ask(
        "nuevo_torneo", {{"nombre", "Cup"}, {"idioma", "en"}, {"nJugadores", "4"}, {"participantes", ids}})["idTorneo"];
    // Four players need two rounds. The rivals give up whatever game they are in, so this player
    // comes first. The tournament is asked for again before each surrender, because an earlier one
    // may have changed the next rival's game; an id of 0 means there is none to give up.
    for (int round = 0; round < 2; ++round)
        for (Player& rival : rivals)
            if (const Value game = rival.ask("info_torneo", {{"idTorneo", cup}})["torneo"]["idPartida"];
                game.asInt() != 0)
                rival.ask("terminar_partida_torneo", {{"idPartida", game}});
    browse({"estadisticas", "torneos"});
    // The seventh figure is n4_1, one first place among four players.
    EXPECT_EQ(placings(), "000000100");

    app.network().answer("estadisticas_torneos", ONE_TO_NINE);
    browse({"estadisticas", "torneos"});
    EXPECT_EQ(placings(), "123456789");
}

TEST_F(Statistics, ClosingTheAlertOfAFailureLeavesTheScreen) {
    me.ask("nuevo_amigo", {{"idNuevoAmigo", ben.id()}});
    app.network().refuse("obtener_estadis_totales", "srv_usuario_no_existe");
    app.network().drop("estadisticas_torneos");
    for (const char* row : {"partidas_idiomas", "torneos"}) {
        // Emptied on each pass, so that the one request counted belongs to the screen just opened.
        // A refusal by the server and a lost connection must lead to the same alert.
        app.network().clearRecord();
        browse({"estadisticas", row});
        EXPECT_TRUE(app.sees(text("error_obtener_estadis_totales")));
        EXPECT_EQ(app.network().sent().size(), 1U);
        app.tap(text("aceptar"));
        EXPECT_TRUE(app.showing<PantallaAjustesEstadisticasSelec>());
    }

    // The refusal scripted above still holds for a friend's sheet. Closing its alert leads back to
    // the list of friends it was opened from, not to the chooser.
    openFriendsStatistics();
    app.tap(text("aceptar"));
    EXPECT_TRUE(app.showing<PantallaAmigosEnemigosListado>());
}

TEST_F(Statistics, SharingLogsInFirstUnlessAnAccountIsLinked) {
    // The general sheet has to stay last, because the check after the loop looks at what the final
    // pass left on the screen.
    const std::pair<Texts, Query> buttons[] = {
        {{"ranking", "top_tablero"}, picture("bt_fb_peq.png")},
        {{"estadisticas", "torneos"}, text("comparte")},
        {{"estadisticas", "partidas_idiomas"}, text("comparte")},
    };
    for (const auto& [way, button] : buttons) {
        for (const bool linked : {false, true}) {
            // The stored identifier decides what the button does: empty makes it ask the platform
            // for a login, filled makes it send the capture. It is set on every pass, so no pass
            // depends on the one before.
            BDLocal::setStringForKey(BDLocal::BD_LOCAL_ID_FB, linked ? "77" : "");
            app.host().clearRecord();
            browse(way);
            app.tap(button);
            EXPECT_EQ(app.host().sent("loginFB").size(), linked ? 0U : 1U) << way.back();
            EXPECT_EQ(app.host().sent("compartirFBcaptura").size(), linked ? 1U : 0U) << way.back();
        }
    }
    // The general sheet opens with the header that has no logo; after the last share the one with
    // the logo is in view.
    EXPECT_TRUE(app.sees(picture("cabecera.jpg")));
}

} // namespace
} // namespace kwizendor
