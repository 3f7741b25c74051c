/*
 * Checks the seven ranking lists and the menu that leads to them. One test plays whole games
 * through the players' own requests and compares what the lists then read; the others script the
 * network's answer, or drop it, so that odd data and exact places can be checked. Answers have to
 * be scripted before browse, since opening a list sends its request. After that the labels are
 * read back by their text or by the point where they stand.
 */
#include "screens/settings/Menus.h"
#include "screens/settings/PantallaRanking.h"
#include "support/Frame.h"
#include "support/Layout.h"
#include "support/Match.h"

namespace kwizendor {
namespace {

struct Rankings : Menus {
    /// A whole game, in which the winner knows every answer and the loser none.
    static void play(const Match::Mode& mode, Player& winner, Player& loser) {
        const Match match(mode, winner, loser);
        // The state is asked for afresh on each pass, and the loop ends only once the winner's
        // view carries a nonzero ganador, so a game that nobody wins would never return. The
        // winner's last argument runs 0, 1, 2 over its own turns alone, while the loser repeats 8.
        for (int cell = 0; match.seenBy(winner)["ganador"].asInt() == 0;) {
            if (match.seenBy(winner)["tuturno"].asBool())
                match.play(winner, 5, cell++);
            else
                match.play(loser, 0, 8);
        }
    }

    // Gives the winner a game without a single answer: the loser opens it, the winner accepts, and
    // the loser ends it, which counts as a defeat. The id in the first reply ties the other two
    // requests to the same game, so the order is fixed.
    static void winBySurrender(Player& winner, Player& loser) {
        const Value game = loser.ask("partida_usuario", {{"idJugador2", winner.id()}, {"idioma", "en"}})["idPartida"];
        winner.ask("aceptar_partida", {{"idPartida", game}});
        loser.ask("terminar_partida", {{"idPartida", game}});
    }

    // Reads the labels at the points the layout test expects, 310, 670 and 270, 635, so moving
    // either label means changing both places.
    Texts position() const { return {textAt({310, 670}), textAt({270, 635})}; }
};

TEST_F(Rankings, AllSevenAgreeWithTheGamesPlayed) {
    Player ben = app.newPlayer("Ben");
    Player cleo = app.newPlayer("Cleo");
    // Ben alone becomes a friend, so Cleo's three wins must stay out of both lists among friends.
    me.ask("nuevo_amigo", {{"idNuevoAmigo", ben.id()}});
    play(Match::DUEL, me, ben);
    play(Match::DUEL, me, ben);
    play(Match::THREE_IN_A_ROW, ben, me);
    // The three games above fall into last week and the four below into this one. Moving a game
    // across this line changes both weekly lists.
    app.skipCalendar(std::chrono::weeks(1));
    play(Match::THREE_IN_A_ROW, ben, cleo);
    for (int game = 0; game < 3; ++game)
        winBySurrender(cleo, me);

    struct Case {
        std::string title;
        Texts rows;
        Texts position;
    };
    // Marta won two duels against Ben, Ben won one three in a row against her and one against
    // Cleo, and Cleo won three games by Marta's surrenders. Ben therefore has 2 wins in all but 1
    // in each week, and his row in the last list reads 2 won and 1 lost from Marta's side. A
    // player with games but no win is still listed, with 0.
    const Case cases[] = {
        {"top_tablero", {"1| Cleo|3", "2| Marta|0"}, {"Your position:  2", "Players:  2"}},
        {"top_tres_raya", {"1| Ben|2", "2| Marta|0", "3| Cleo|0"}, {"Your position:  2", "Players:  3"}},
        {"top_duelo_preg", {"1| Marta|2", "2| Ben|0"}, {"Your position:  1", "Players:  2"}},
        {"semana_actual", {"1| Cleo|3", "2| Ben|1", "3| Marta|0"}, {"Your position:  3", "Players:  3"}},
        {"semana_anterior", {"1| Marta|2", "2| Ben|1"}, {"Your position:  1", "Players:  2"}},
        {"ranking_top_10_partidas_amigos", {"1| Marta|2", "2| Ben|2"}},
        {"ranking_top_10_partidas_amigos_gan_per", {" Ben|2|1"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.title);
        browse({"ranking", each.title});
        EXPECT_TRUE(app.sees(text(each.title)));
        EXPECT_EQ(rows(), each.rows);
        // The lists among friends have no position panel, so their cases leave position empty. The
        // panel's picture decides whether the labels are read at all.
        EXPECT_EQ(app.sees(picture("ranking_posicion.png")) ? position() : Texts{}, each.position);
    }
}

TEST_F(Rankings, AMissingFigureReadsZeroAndAPlayerWithoutAPositionIsLast) {
    // Two names come with one figure, and a total without a position. The second row must then
    // read 0, and the position takes the total. Thousands are set off with dots, as 4321 becomes
    // 4.321, while the name ajustes is shown just as it came.
    app.network().answer("obtener_estadis_top_10", {{"totalUsu", "1234567"},
                                                    {"listaNombres", ValueList{"Ann", "ajustes"}},
                                                    {"listaNumPartidasGanadas", ValueList{4321}}});
    browse({"ranking", "top_tablero"});
    EXPECT_THAT(rows(), ElementsAre("1| Ann|4.321", "2| ajustes|0"));
    EXPECT_THAT(position(), ElementsAre("Your position:  1.234.567", "Players:  1.234.567"));
}

TEST_F(Rankings, OnlyNeighbouringEntriesOfAFriendMerge) {
    const std::string mine = std::to_string(me.id());
    // An entry whose winner is this player counts as games won, any other winner's as games lost.
    // The first two entries join into A with 3 won and 1 lost; B parts them from the later A,
    // which gets a row of its own with 7. C has neither winner nor count and reads 0 and 0.
    app.network().answer("obtener_estadis_ganadas_perdidas_amigos",
                         {{"listaNombres", ValueList{"A", "A", "B", "A", "C"}},
                          {"listaIdGanador", ValueList{mine, "901", "902", mine}},
                          {"listaNumGanadas", ValueList{"3", "1", "2", "7"}}});
    browse({"ranking", "ranking_top_10_partidas_amigos_gan_per"});
    EXPECT_THAT(rows(), ElementsAre(" A|3|1", " B|0|2", " A|7|0", " C|0|0"));
}

TEST_F(Rankings, EachTextAndPictureStandsWhereTheLayoutPutsIt) {
    using engine::BLACK;
    using engine::HAlign;
    constexpr engine::Color WON{200, 88, 0};
    constexpr engine::Color GREEN{24, 128, 72};
    constexpr engine::Color RED{207, 47, 58};
    // The titles above a list with the player's position have boxes in proportion to their width.
    constexpr float TITLE_HEIGHT = 60 * escalaX / escalaY;
    // A name's box keeps its left edge and ends 4 short of the won games' box; beside a friend's balance it also
    // starts 6 further left, to hold the longest name.
    constexpr float NAME_WIDTH = 266;
    // A box is placed by its centre, so half the width is added to the left edge: 70 + 133 = 203.
    // It runs from 70 to 336, while the won games' box, 200 wide around 440, begins at 340.
    constexpr float NAME_X = 70 + NAME_WIDTH / 2;
    const std::string mine = std::to_string(me.id());
    app.network().answer(
        "obtener_estadis_top_10",
        {{"totalUsu", "1234567"}, {"listaNombres", ValueList{"Ann"}}, {"listaNumPartidasGanadas", ValueList{4321}}});
    app.network().answer("obtener_estadis_top_10_amigos",
                         {{"listaNombres", ValueList{"Ann"}}, {"listaNumPartidasGanadas", ValueList{4321}}});
    app.network().answer(
        "obtener_estadis_ganadas_perdidas_amigos",
        {{"listaNombres", ValueList{"Ann"}}, {"listaIdGanador", ValueList{mine}}, {"listaNumGanadas", ValueList{"3"}}});
    const auto title = [](int size) -> Placement {
        return {.at = {250, 765}, .size = size, .box = {330, 0}, .align = HAlign::Centre, .z = 2};
    };
    const auto cell = [](float x, float width, engine::Color colour = BLACK) -> Placement {
        return {.at = {x, 25}, .size = 30, .colour = colour, .box = {width, 60}};
    };

    // Adds what the list screens have in common, the small share button and the frame. The chooser
    // has no such button and goes through framed directly.
    const auto shared = [](std::vector<Pictured> pictures) {
        pictures.push_back({"bt_fb_peq.png", {440, 760}, {1, 1}, 2});
        return framed(std::move(pictures));
    };
    std::vector<Pictured> chooser;
    const std::pair<float, const char*> icons[] = {{685, "ico_flor.png"},
                                                   {595, "ico_tres_raya.png"},
                                                   {505, "ico_duelo.png"},
                                                   {415, "ico_ranking_semanal.png"},
                                                   {325, "ico_ranking_semanal.png"},
                                                   {235, "ico_ranking_amigos.png"},
                                                   {145, "ico_ranking_amigos_gan_per.png"}};
    for (const auto& [y, icon] : icons) {
        chooser.push_back({"sec_reja_90.png", {240, y}});
        chooser.push_back({icon, {55, y}});
    }
    // The panel with the position takes the top of the screen and pushes the heading bar down to
    // 575; without it the bar stands at 700.
    const std::vector<Pictured> withPosition = shared({{"sec_listados.png", {240, 625}, {1, 3}},
                                                       {"ranking_posicion.png", {240, 660}, {2, 2}},
                                                       {"alerta_ronda_final.png", {75, 660}, {0.4F, 0.4F}},
                                                       {"ranking_barra.png", {240, 575}, {2, 2}}});
    const std::vector<Pictured> amongFriends =
        shared({{"sec_listados.png", {240, 700}}, {"ranking_barra.png", {240, 700}, {2, 2}}});

    struct Case {
        std::vector<std::string> path;
        std::vector<Placed> table;
        std::vector<Pictured> pictures;
    };
    const Case cases[] = {
        {{"ranking"},
         {{text("top_tablero"), {.at = {270, 675}, .size = 28, .colour = BLACK, .box = {300, 50}}},
          {text("ranking_top_10_partidas_amigos_gan_per"),
           {.at = {270, 135}, .size = 28, .colour = BLACK, .box = {300, 50}}}},
         framed(chooser)},
        {{"ranking", "top_tablero"},
         {{text("top_tablero"), title(32)},
          {literal("Your position:  1.234.567"), {.at = {310, 670}, .size = 28, .colour = NARANJA, .box = {350, 60}}},
          {literal("Players:  1.234.567"), {.at = {270, 635}, .size = 24, .colour = BLACK}},
          {text("usuario"), {.at = {200, 565}, .size = 30, .colour = BLACK, .box = {300, TITLE_HEIGHT}}},
          {text("partidas_ganadas"), {.at = {420, 565}, .size = 30, .colour = BLACK, .box = {200, TITLE_HEIGHT}}},
          {literal("1"), cell(55, 60)},
          {literal(" Ann"), cell(NAME_X, NAME_WIDTH)},
          {literal("4.321"), cell(440, 200, WON)}},
         withPosition},
        {{"ranking", "ranking_top_10_partidas_amigos"},
         {{text("usuario"), {.at = {220, 690}, .size = 30, .colour = BLACK, .box = {300, 60}}},
          {text("partidas_ganadas"), {.at = {420, 690}, .size = 30, .colour = BLACK, .box = {200, 60}}},
          {literal(" Ann"), cell(NAME_X, NAME_WIDTH)}},
         amongFriends},
        {{"ranking", "ranking_top_10_partidas_amigos_gan_per"},
         {{text("ranking_top_10_partidas_amigos_gan_per"), title(28)},
          {text("usuario"), {.at = {150, 690}, .size = 30, .colour = BLACK, .box = {200, 60}}},
          {text("partidas_ganadas"), {.at = {320, 685}, .size = 24, .colour = BLACK, .box = {200, 60}}},
          {text("partidas_perdidas"), {.at = {440, 685}, .size = 24, .colour = BLACK, .box = {200, 60}}},
          {literal(" Ann"), cell(143, 206)},
          {literal("3"), {.at = {350, 25}, .size = 30, .colour = GREEN, .box = {200, 60}, .shadow = true}},
          {literal("0"), {.at = {470, 25}, .size = 30, .colour = RED, .box = {200, 60}, .shadow = true}}},
         amongFriends},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.path.back());
        browse(each.path);
        expectPlaced(app, each.table);
        // Among the rows of the list.
        expectPicturesAmong(app, each.pictures);
    }
}

TEST_F(Rankings, AFailureIsShownOnceAndTheScreenStays) {
    app.network().drop("obtener_estadis_top_10");
    browse({"ranking", "top_tablero"});
    EXPECT_TRUE(app.sees(text("ERROR_CONEXION")));
    app.tap(text("aceptar"));
    EXPECT_TRUE(app.showing<PantallaRanking>());
    // Counted after the alert is closed, so a second request sent by its button would show here
    // too.
    EXPECT_EQ(app.network().sent("obtener_estadis_top_10").size(), 1U);
}

} // namespace
} // namespace kwizendor
