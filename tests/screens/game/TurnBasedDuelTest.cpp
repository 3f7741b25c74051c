/*
 * Plays the turn-based duel through its screen: four rounds of five questions, each round on one
 * category, with the rival's rounds entered straight into the match. The fixture reads the table
 * of points back as one line of text, the player's column before the rival's, so a test can
 * compare the whole state at once. A round played on screen posts its result and updates the
 * table, while the rival's rounds show after a reload. Further tests cover lost requests,
 * advertisements, incomplete records and the layout.
 */
#include "PlayTest.h"
#include "screens/game/PantallaDueloPreg.h"
#include "screens/lobby/PantallaTerminadas.h"
#include "support/Inventory.h"
#include "support/Layout.h"

namespace kwizendor {
namespace {

using namespace support;

// The action that posts the result of a round. The tests use it to lose or drop the request and to
// count how often it was sent.
constexpr const char* ROUND = "mandar_ronda_duelo_preg";

struct TurnBasedDuel : PlayTest {
    /// One column of the table, from the top down to its total.
    std::string column(float x) const {
        // Takes the labels whose x is exactly the scaled design value, in the order of the search.
        // The names stand at 80 and 365 and the word for the total at 240, so they stay out of the
        // columns at 120 and 360.
        std::string points;
        const auto inColumn = [x](const Node& node) { return node.position().x == x * escalaX; };
        for (const Node* node : app.findAll({"the column", inColumn}))
            if (const auto* label = dynamic_cast<const Label*>(node))
                points += label->text() + ' ';
        return Utilidades::trim(points);
    }
    std::string table() const { return column(120) + " | " + column(360); }

    // Needs the play button, which is there only on the player's turn.
    void playRound(int right) {
        app.tap(text("jugar"));
        answerSet(app, right, 5 - right);
    }
    void reload() { app.tap(picture("bt_juego_refresh.png")); }
    // Asks the match rather than the screen, so a test can fill the question cache before the
    // screen opens.
    int firstCategory() { return match.seenBy(me)["categoriasDuelo"].asList().front().asInt(); }

    Match match{Match::DUEL, me, rival};
};

TEST_F(TurnBasedDuel, IsPlayedToItsEndAndRematchedTurnByTurn) {
    app.open(match.scene());
    EXPECT_EQ(table(), "- - - - 0 | - - - - 0");
    playRound(5);
    EXPECT_EQ(table(), "5 - - - 5 | - - - - 0");
    EXPECT_FALSE(app.sees(text("jugar")));

    // After the opening round the turns cover two rounds each: the rival plays 1 and 2, the player
    // 2 and 3, the rival 3 and 4, and the player closes with 4.
    match.play(rival, 3);
    match.play(rival, 4);
    reload();
    EXPECT_EQ(table(), "5 - - - 5 | 3 - - - 3") << "the rival's second round is still secret";
    playRound(2);
    playRound(3);
    match.play(rival, 3);
    match.play(rival, 1);
    reload();
    playRound(4);

    EXPECT_TRUE(app.sees(literal("You won! Play Pablo again?"))) << app.describe();
    app.tap(text("aceptar"));
    EXPECT_TRUE(app.showing<PantallaPrincipal>());
    EXPECT_EQ(posted("crear_partida_duelo_preg_sin_recarga", "idJugador2"), std::vector{rival.id()});

    // The rematch is a new game. The old one is opened again to read its final table, and its
    // offer has to be declined first.
    app.open(match.scene());
    app.tap(text("cancelar"));
    EXPECT_EQ(table(), "5 2 3 4 14 | 3 4 3 1 11");
    // Round by round it was 5 to 3, 2 to 4, 3 to 3 and 4 to 1. The player takes two, the rival
    // one, and the draw gets no mark.
    EXPECT_EQ(count(picture("bt_ico_verde.png")), 2U);
    EXPECT_EQ(count(picture("bt_ico_naranaja.png")), 1U);
}

TEST_F(TurnBasedDuel, OpenedAmongTheFinishedGamesItIsStillRematchedTurnByTurn) {
    // The game is ended outside the screen, so the list of finished games is the way in. The offer
    // reached from there must still use the create action of this kind of duel.
    rival.ask("terminar_partida_duelo_preg", {{"idPartida", match.id()}});
    app.open(PantallaTerminadas::createScene());
    app.tap(literal("Pablo"));
    app.tap(text("aceptar"));
    EXPECT_EQ(posts("crear_partida_duelo_preg_sin_recarga"), 1U);
}

TEST_F(TurnBasedDuel, ARoundNeedsTenCachedQuestionsAndTakesFive) {
    const int category = firstCategory();
    cacheQuestions(category, 10);
    app.open(match.scene());
    app.tap(text("jugar"));
    // The round takes its five questions when it starts, before any is answered.
    EXPECT_EQ(cached(category), 5);

    // Five left and four new make nine, one short of the ten that a round asks for, so this time a
    // download is needed.
    cacheQuestions(category, 4);
    app.open(match.scene());
    app.tap(text("jugar"));
    // The single entry covers both openings, so it also shows that the first one, with ten in the
    // cache, asked for nothing.
    EXPECT_EQ(posted("dame_grupo_preguntas", "categoria"), std::vector{category});
}

TEST_F(TurnBasedDuel, AllThreeWildcardsAreChargedOnTheServer) {
    // The counts before the round, against which each wildcard has to be one lower.
    const auto before = match.seenBy(me);
    app.open(match.scene());
    app.tap(text("jugar"));
    for (int number = 1; number <= 3; ++number) {
        app.tap(picture(fmt::format("power_0{}.png", number)));
        // The question is answered before the next wildcard is tapped, so each one is used on a
        // question of its own.
        answer(app, true);
        const std::string member = fmt::format("comodin{}", number);
        EXPECT_EQ(match.seenBy(me)[member], before[member].asInt() - 1);
    }
}

TEST_F(TurnBasedDuel, AResultWhoseAnswerIsLostCountsOnce) {
    // The requests arrive and just their answers are lost, so the same result is posted four
    // times. The table must still show 4, and the copy kept for a later delivery must be gone.
    app.network().loseAnswer(ROUND, 3);
    app.open(match.scene());
    playRound(4);
    EXPECT_EQ(posts(ROUND), 4U);
    EXPECT_EQ(table(), "4 - - - 4 | - - - - 0");
    EXPECT_TRUE(stored().isNull());
}

TEST_F(TurnBasedDuel, AResultThatCannotBeDeliveredIsLeftToTheMainScreen) {
    app.network().drop(ROUND);
    app.open(match.scene());
    playRound(4);
    EXPECT_TRUE(app.showing<PantallaPrincipal>());
    // With each request dropped the result stays stored, four hits included, for the main screen
    // to send.
    EXPECT_EQ(stored()["aciertos"], 4);
}

TEST_F(TurnBasedDuel, TheButtonsWaitForTheAdvertisementAndASecondMore) {
    app.host().script("mostrarPublicidadCompleta", "");
    overrideAnswer("info_partida_duelo_preg", {{"ordenPublicidad", "10,4"}});
    app.open(match.scene());
    playRound(1);
    EXPECT_EQ(app.host().sent("mostrarPublicidadCompleta").at(0)["ordenPublicidad"], "10,4");
    // The advertisement is still up, so this tap must do nothing. Half a second after it closes
    // the same holds, and the single info request counted below is the one from the opening.
    reload();
    bridge::bridge().reply("resetearPubliCompleta", {});
    app.advance(0.5s);
    reload();
    EXPECT_EQ(posts("info_partida_duelo_preg"), 1U);
    EXPECT_EQ(BDLocal::obtenerPubliCompleta(), 1);

    // Together with the half second above this makes the full second, and the reload goes through.
    app.advance(0.5s);
    reload();
    EXPECT_EQ(posts("info_partida_duelo_preg"), 2U);

    match.play(rival, 1);
    match.play(rival, 1);
    // The record is cleared so that the preloads count from zero. The count adds up over the loop:
    // none after the first opening, one after the second.
    app.host().clearRecord();
    for (const std::size_t preloads : {0, 1}) {
        app.open(match.scene());
        EXPECT_EQ(app.host().sent("cargarPublicidadCompleta").size(), preloads) << "due at every second opening";
    }
}

TEST_F(TurnBasedDuel, WhatTheRecordLacksIsLeftOut) {
    // A round number beyond the four, points for two rounds and for one, and a list of categories
    // with just one that has a picture. Missing points become dashes and add nothing, so the
    // totals are 2 + 1 = 3 and 3.
    overrideAnswer("info_partida_duelo_preg", {{"ronda", 9},
                                               {"puntos1", engine::ValueList{"2", "1"}},
                                               {"puntos2", engine::ValueList{"3"}},
                                               {"categoriasDuelo", engine::ValueList{"1", "../x", "99"}}});
    app.open(match.scene());
    EXPECT_EQ(table(), "2 1 - - 3 | 3 - - - 3");
    EXPECT_EQ(count(picture("bt_ico_tres_raya_1.png")), 1U);
    EXPECT_FALSE(app.sees(picture("bt_ico_tres_raya_99.png")));

    app.tap(text("jugar"));
    EXPECT_TRUE(app.sees(text("error_preguntas")));
    // A round without a usable category must stop before it asks for questions.
    EXPECT_EQ(posts("dame_grupo_preguntas"), 0U);
}

TEST_F(TurnBasedDuel, EachTextAndPictureStandsWhereTheLayoutPutsIt) {
    using engine::BLACK;
    using engine::HAlign;
    // The table's sizes are drawn as they stand, the names' ten points larger.
    const auto drawn = [](int size) { return size + ajusteFuente; };
    const Caja header = Caja::enPixeles(300, 80);
    const Caja cell = Caja::enPixeles(240, 50);
    // The text stands 5 above its row, so the points of the first round, in row 675, lie at 680.
    const auto points = [&](float x, float row, engine::Color colour = BLACK) -> Placement {
        return {.at = {x, row + 5}, .size = drawn(40), .colour = colour, .box = cell, .align = HAlign::Centre};
    };
    const engine::Vec2 small{0.7F, 0.7F};
    // Each category icon stands 10 design pixels below its row, over the round's winner.
    const auto icon = [&](int category, float row) -> Pictured {
        // The position is scaled later, so the 10 pixels are divided by the scale here to come out
        // as 10 on the screen.
        return {fmt::format("bt_ico_tres_raya_{}.png", category), {240, row - 10 / escalaY}, small};
    };
    // The pictures that both cases share. The first two rounds end 5 to 3 and 2 to 4 in each,
    // hence green in row 675 and orange in row 580, and the icons follow the categories 3, 1, 4, 2
    // downwards.
    const std::vector<Pictured> frame = {
        {"fondo_duelo_preg.jpg", {240, 400}},
        {"bt_juego_volver.png", {60, 35}},
        {"bt_face.png", {150, 35}},
        {"bt_juego_add.png", {240, 35}},
        {"bt_juego_chat_off.png", {330, 35}},
        {"bt_juego_refresh.png", {420, 35}},
        {"bt_ico_verde.png", {240, 675}, small},
        {"bt_ico_naranaja.png", {240, 580}, small},
        icon(3, 675),
        icon(1, 580),
        icon(4, 485),
        icon(2, 390),
    };
    struct Case {
        std::string name;
        engine::ValueMap record;
        std::vector<Placed> labels;
        std::vector<Pictured> pictures;
    };
    // In the first case the rival's third round is known to the record but not to the player, so
    // it shows as a dash and his total is 3 + 4 = 7 instead of 8. Equal texts are numbered down
    // the player's column first and then down the rival's. In the second case the player's own
    // third round does show, the star moves to the rival's side and the play button is gone.
    const Case cases[] = {
        {"the player's turn",
         {{"tuturno", 1}, {"puntos1", engine::ValueList{"5", "2"}}, {"puntos2", engine::ValueList{"3", "4", "1"}}},
         {{text("tu"), {.at = {80, 753}, .size = 26, .box = header, .align = HAlign::Centre}},
          {literal("Pablo"), {.at = {365, 750}, .size = 22, .box = header, .align = HAlign::Centre}},
          {literal("5"), points(120, 675)},
          {literal("3"), points(360, 675)},
          {literal("2"), points(120, 580)},
          {literal("4"), points(360, 580)},
          {literal("-")[0], points(120, 485)},
          {literal("-")[1], points(120, 390)},
          {literal("-")[2], points(360, 485)},
          {literal("-")[3], points(360, 390)},
          {text("total"), {.at = {240, 305}, .size = drawn(36), .box = cell, .align = HAlign::Centre}},
          {literal("7")[0], {.at = {120, 310}, .size = drawn(40), .box = cell, .align = HAlign::Centre}},
          {literal("7")[1], {.at = {360, 310}, .size = drawn(40), .box = cell, .align = HAlign::Centre}},
          {text("jugar"), {.at = {240, 205}, .size = drawn(35)}}},
         {{"estrella_azul.png", {170, 765}}, {"bt_verde.png", {240, 200}, {1.2F, 1.2F}}}},
        {"the opponent's turn",
         {{"tuturno", 0}, {"puntos1", engine::ValueList{"5", "2", "1"}}, {"puntos2", engine::ValueList{"3", "4"}}},
         {{literal("1"), points(120, 485)}, {literal("-")[1], points(360, 485)}},
         {{"estrella_azul.png", {260, 765}}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // A copy, because the fields that both cases share are added to it.
        engine::ValueMap record = each.record;
        record.insert({{"ronda", 3}, {"estado", 1}, {"categoriasDuelo", engine::ValueList{"3", "1", "4", "2"}}});
        overrideAnswer("info_partida_duelo_preg", record);
        app.open(match.scene());
        expectPlaced(app, each.labels);
        std::vector<Pictured> pictures = frame;
        pictures.insert(pictures.end(), each.pictures.begin(), each.pictures.end());
        expectPictures(app, pictures);
    }
}

} // namespace
} // namespace kwizendor
