/*
 * Plays three in a row through its screen, with a rival whose moves are entered straight into the
 * match. A tap on a cell opens a set of five questions, its result is posted as mandar_ronda_3r,
 * and the board then shows who owns the cell. A move of the rival appears once the board is
 * refreshed, which is why the fixture ties the two steps together. The tests follow a whole game,
 * the cells that may be chosen, the draw of questions, damaged data, hurried tapping and the
 * layout.
 */
#include "PlayTest.h"
#include "screens/game/PantallaTresRaya.h"
#include "support/Inventory.h"
#include "support/Layout.h"

#include <random>

namespace kwizendor {
namespace {

using namespace support;

// Cells count from 0, row by row from the top left, so 4 is the middle one of nine.
constexpr int CENTRE = 4;

struct ThreeInARow : PlayTest {
    // Finds the cell by its category icon, the n-th in the order of the search. Icons stay in
    // place when a cell is won, so the numbers hold for the whole game, but on a board with cells
    // left out they count just the ones shown.
    static Query cell(int number) {
        const auto isCell = [](const Node& node) {
            const auto* sprite = dynamic_cast<const Sprite*>(&node);
            return sprite && sprite->pictureName().starts_with("bt_ico_tres_raya");
        };
        return Query{"a cell", isCell}[number];
    }

    bool isAsking() const { return app.screen<PantallaTresRaya>()->hayPopupPregunta; }
    // A set has five questions, so right has to lie between 0 and 5.
    void playCell(int number, int right) {
        app.tap(cell(number));
        answerSet(app, right, 5 - right);
    }
    // The move must be in the match before the refresh, or the screen would load the old board.
    // Mind that Match::play takes the hits before the cell, the reverse of this method.
    void rivalPlays(int number, int hits) {
        match.play(rival, hits, number);
        app.tap(picture("bt_juego_refresh.png"));
    }

    Match match{Match::THREE_IN_A_ROW, me, rival};
};

TEST_F(ThreeInARow, IsPlayedToALineAndRematched) {
    app.open(match.scene());
    playCell(0, 2);
    EXPECT_TRUE(app.sees(picture("bt_ico_verde.png")));
    EXPECT_TRUE(app.sees(picture("ico_tres_raya_conseguido.png")));

    rivalPlays(8, 3);
    // One hit is below the minimum, so the centre stays free and the message has to be closed
    // before the game can go on.
    playCell(CENTRE, 1);
    EXPECT_TRUE(app.sees(text("tres_raya_minimo_aciertos")));
    app.tap(text("aceptar"));
    EXPECT_TRUE(app.sees(picture("ico_tres_raya_noconseguido.png")));

    rivalPlays(1, 2);
    // Four hits beat the rival's three, so cell 8 changes hands. The player then owns 0 and 8 and
    // the rival owns 1, which gives two green marks and one orange.
    playCell(8, 4);
    EXPECT_TRUE(app.sees(picture("ico_tres_raya_cambiodecolor.png")));
    EXPECT_EQ(count(picture("bt_ico_verde.png")), 2U);
    EXPECT_EQ(count(picture("bt_ico_naranaja.png")), 1U);

    rivalPlays(2, 2);
    // The centre completes the diagonal 0, 4, 8 and ends the game before the rival's 1 and 2 can
    // grow into a row.
    playCell(CENTRE, 5);
    // The centre is listed twice because the failed attempt was posted as well.
    EXPECT_EQ(posted("mandar_ronda_3r", "casilla"), (std::vector{0, CENTRE, 8, CENTRE}));
    EXPECT_TRUE(app.sees(literal("You won! Play Pablo again?"))) << app.describe();
    app.tap(text("aceptar"));
    EXPECT_TRUE(app.showing<PantallaPrincipal>());
    EXPECT_EQ(posted("crear_partida_3r_sin_recarga", "modoJuego"), std::vector{2});
    EXPECT_EQ(app.network().lastAnswer("crear_partida_3r_sin_recarga")["correcto"], "true");
}

TEST_F(ThreeInARow, OnlyACellThatCanBeWonStartsASetAndOnlyInTurn) {
    // Playing before the screen opens hands the turn to the rival, so the first tap comes out of
    // turn.
    match.play(me, 2, 0);
    app.open(match.scene());
    app.tap(cell(5));
    EXPECT_TRUE(app.sees(text("le_toca_jugar")));
    EXPECT_FALSE(isAsking());
    app.tap(text("aceptar"));

    rivalPlays(1, 5);
    // Cell 0 is the player's own, and cell 1 was won with five hits out of five, which no set can
    // beat.
    for (const int closed : {0, 1}) {
        app.tap(cell(closed));
        EXPECT_FALSE(isAsking());
    }
    app.tap(cell(5));
    EXPECT_EQ(awaitQuestion(app).categoria, match.seenBy(me)["casillas3R"].asList()[5]["categoria"].asInt());
}

TEST_F(ThreeInARow, TheCentreDrawsOnlyAmongCategoriesThatStillHoldQuestions) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        for (int category = 1; category <= 7; ++category)
            cacheQuestions(category, 1 - cached(category));
        // A new match for each attempt, so that the centre is free and it is the player's turn.
        app.open(Match(Match::THREE_IN_A_ROW, me, rival).scene());
        app.tap(cell(CENTRE));

        std::set<int> categories;
        for (int question = 0; question < 5; ++question)
            categories.insert(answer(app, true).categoria);
        EXPECT_EQ(categories.size(), 5U);
    }
    EXPECT_EQ(posts("dame_grupo_preguntas"), 0U);
}

TEST_F(ThreeInARow, ACellCanBeChosenAgainAfterItsQuestionsFailedToCome) {
    // The number of dropped requests is limited, so the first choice fails for good and the second
    // one can get its questions.
    app.network().drop("dame_grupo_preguntas", 22 + 21);
    app.open(match.scene());
    app.tap(cell(3));
    EXPECT_TRUE(app.sees(text("ERROR_CONEXION")));
    app.tap(text("aceptar"));
    app.tap(cell(3));
    EXPECT_TRUE(isAsking());
}

TEST_F(ThreeInARow, ADamagedBoardShowsTheCellsThatItCan) {
    const auto free = [](const char* category, int badge) {
        return engine::ValueMap{{"idUsuario", "0"}, {"categoria", category}, {"aciertos", "0"}, {"icono", badge}};
    };
    // Three cells instead of nine: one whose category is no number, one with the centre's category
    // 8 in another place and a negative badge, and one in order.
    overrideAnswer("info_partida_3r",
                   {{"casillas3R", engine::ValueList{free("../../x", 4), free("8", -1), free("2", 0)}}});
    app.open(match.scene());
    EXPECT_EQ(count(cell(0)), 2U);

    // The first entry is left out, so cell(0) is now the one with category 8. Away from the centre
    // that category has no questions to offer.
    app.tap(cell(0));
    EXPECT_TRUE(app.sees(text("error_preguntas"))) << "only the centre mixes the categories";
}

TEST_F(ThreeInARow, AStormOfTapsScoresEachQuestionOnceAndOnlyOnceItIsShown) {
    constexpr std::array BOXES{430.F, 330.F, 230.F, 130.F};
    // The fixed seed makes each run tap in the same way, so a failure can be repeated.
    std::minstd_rand taps(7);
    for (int set = 0; set < 30; ++set) {
        SCOPED_TRACE(set);
        // Thirty sets over set % 9 try each cell at least three times, the centre included, and a
        // new match keeps the chosen cell free.
        app.open(Match(Match::THREE_IN_A_ROW, me, rival).scene());
        app.touch(cell(set % 9));
        std::set<std::string> shown;
        // The taps start before the set opens.
        for (int frame = 0, opened = 0; !opened || isAsking(); ++frame, opened |= isAsking()) {
            // opened stays set once the popup has been seen, so the loop waits through the frames
            // before it appears and ends when it closes. The limit turns a set that hangs into a
            // failure.
            ASSERT_LT(frame, 3000) << "the set never ended";
            for (const engine::Node* node : app.findAll(containing("?")))
                shown.insert(dynamic_cast<const engine::Label&>(*node).text());
            // Now and then two taps land in one frame.
            for (auto left = taps() % 3; left > 0; --left) {
                // Zero, one or two taps fall in a frame, each on a random answer box. They are
                // posted directly to the stage so that no time passes between them.
                const Punto box{240, BOXES.at(taps() % BOXES.size())};
                engine::stage().post(engine::TouchEvent{engine::TouchEvent::Phase::Began, box});
                engine::stage().post(engine::TouchEvent{engine::TouchEvent::Phase::Ended, box});
            }
            app.advance(TestApp::FRAME);
        }
        app.settle();

        const auto sent = app.network().lastSent("mandar_ronda_3r");
        int right = 0;
        int wrong = 0;
        for (int category = 1; category <= 7; ++category) {
            right += sent[fmt::format("aciertoCat{}", category)].asInt();
            wrong += sent[fmt::format("falloCat{}", category)].asInt();
        }
        EXPECT_EQ(shown.size(), 5U);
        // A tap counted twice would push the sum above 5, and a question skipped would leave it
        // below.
        EXPECT_EQ(right + wrong, 5);
        EXPECT_EQ(sent["aciertos"], right);
    }
}

TEST_F(ThreeInARow, EachTextAndPictureStandsWhereTheGridPutsIt) {
    app.open(match.scene());
    playCell(0, 2);
    rivalPlays(8, 3);
    // A cell's owner lies 3 design pixels above its centre, its category 20 below, its hits 130 below and the badge
    // of the last move 55 to the left and 60 above.
    const auto at = [](float x, float y, float dx, float dy) { return Punto{x, y}.masPixeles(dx, dy); };
    // The player won cell 0 with two hits and the rival cell 8 with three. The rival moved last,
    // so the badge belongs to cell 8.
    expectPicturesAmong(app, {
                                 {"fondo_tres_raya.jpg", {240, 400}},
                                 {"estrella_azul.png", {170, 765}},
                                 {"bt_juego_volver.png", {60, 35}},
                                 {"bt_face.png", {150, 35}},
                                 {"bt_juego_add.png", {240, 35}},
                                 {"bt_juego_chat_off.png", {330, 35}},
                                 {"bt_juego_refresh.png", {420, 35}},
                                 {"bt_ico_verde.png", at(90, 650, 0, 3)},
                                 {"bt_ico_naranaja.png", at(390, 288, 0, 3)},
                                 {"ico_tres_raya_conseguido.png", at(390, 288, -55, 60)},
                             });
    // The icons are compared by index, so the expected points must follow the order of the search:
    // rows from the top, and each row from left to right.
    std::vector<Punto> icons;
    for (const Node* icon : app.findAll(cell(0)))
        icons.push_back(picturedOf(*icon).at);
    std::vector<Punto> expected;
    for (const float y : {650.F, 470.F, 288.F})
        for (const float x : {90.F, 240.F, 390.F})
            expected.push_back(at(x, y, 0, -20));
    ASSERT_EQ(icons.size(), expected.size());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        EXPECT_FLOAT_EQ(icons[i].x, expected[i].x) << "cell " << i;
        EXPECT_FLOAT_EQ(icons[i].y, expected[i].y) << "cell " << i;
    }
    const Placement hits{.size = 26, .colour = engine::BLACK};
    for (const auto& [shown, point] : {std::pair{"2", at(90, 650, 0, -130)}, {"3", at(390, 288, 0, -130)}}) {
        Placement placement = hits;
        placement.at = point;
        expectPlaced(app, {{literal(shown), placement}});
    }
}

} // namespace
} // namespace kwizendor
