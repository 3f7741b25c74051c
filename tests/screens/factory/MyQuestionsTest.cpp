/*
 * Takes an author from the menu of three lists (approved, pending and rejected questions) to the
 * view of a single question and to the editor for a rejected one. A test first brings the server
 * to a state with suggest and the jury, and only then opens the screen that asks for it. The test
 * network drops, answers or counts requests by action name, so the same screens can be seen with
 * failures. Time stands still unless a test advances it, which matters after a question closes.
 */
#include "FactoryTest.h"
#include "engine/Pictures.h"
#include "screens/factory/PantallaFabricaMisPreg.h"
#include "screens/factory/PantallaFabricaMisPregLista.h"

#include <algorithm>
#include <cmath>

namespace kwizendor {
namespace {

using namespace support;

constexpr const char* REJECTED = "obtener_preguntas_rechazadas";
constexpr const char* UPDATE = "actualizar_pregunta_rechazada";

// Each openList starts from a new menu scene, so a test may call it from whatever screen it has
// reached. Its argument is a text key, as the menu's rows are looked up through text(), while
// questions are found by their literal words.
struct MyQuestions : FactoryTest {
    void openList(std::string_view row) {
        app.open(PantallaFabricaMisPreg::createScene());
        app.tap(text(row));
    }

    /// The texts of the list's headings and rows, from the top.
    std::vector<std::string> rows() const {
        std::vector<std::string> texts;
        // A text counts when its parent is a Sprite, which holds for headings and rows but not for
        // the screen's title. The cast to Label is unchecked, so the query must find nothing but
        // labels.
        for (const engine::Node* node : app.findAll(containing("")))
            if (dynamic_cast<const Sprite*>(node->parent()))
                texts.push_back(static_cast<const Label*>(node)->text());
        return texts;
    }

    // Three reports of one defect get the question rejected. They must come before openList, since
    // the list shows what the server held when it was opened. The editor is left open on the
    // question, with the list beneath it.
    void openEditor() {
        jury.report(suggest(me, RED_PLANET), {3, 3, 3});
        openList("mis_preguntas_rechazadas");
        app.tap(literal(RED_PLANET));
    }

    // A member of the derived struct is built after those of its base, so the app and the
    // signed-in player exist by now.
    Jury jury{app};
};

// Reports of 6, 2 and 6 put a question under defect 6, which has two votes against one. Reports of
// 2, 3 and 4 have no winner, yet the question appears once, under a single heading.
TEST_F(MyQuestions, EachListShowsItsOwnAndTheRejectedAreGroupedByTheirCommonestDefect) {
    openList("mis_preguntas_aprobadas");
    EXPECT_TRUE(app.sees(text("no_hay_preg")));

    jury.approve(suggest(me, "The approved one"));
    // Neither approved nor reported, so it belongs to the list of questions still being rated.
    suggest(me, "The pending one");
    jury.report(suggest(me, "Mostly offensive"), {6, 2, 6});
    jury.report(suggest(me, "A three-way tie"), {2, 3, 4});
    jury.report(suggest(me, "Wholly offensive"), {6, 6, 6});

    // Headings and questions stand in one flat sequence, as rows() returns them. Of the two
    // offensive ones, the later comes first.
    const std::pair<const char*, std::vector<std::string>> lists[] = {
        {"mis_preguntas_aprobadas", {"The approved one"}},
        {"mis_preguntas_calif", {"The pending one"}},
        {"mis_preguntas_rechazadas",
         {"Badly worded", "A three-way tie", "Offensive", "Wholly offensive", "Mostly offensive"}},
    };
    for (const auto& [list, expected] : lists) {
        openList(list);
        EXPECT_EQ(rows(), expected);
    }
    // A heading counts among the rows, but opens nothing.
    app.tap(literal("Offensive"));
    EXPECT_FALSE(app.sees(field()));
    // Counted from zero, "Badly worded" is 0, "A three-way tie" is 1 and the "Offensive" heading
    // is 2. The log line shows that the list did receive the tap, so the missing form is not due
    // to a tap that went astray.
    EXPECT_EQ(std::ranges::count(app.logLines(), "select child end index = 2"), 1);
}

// One walk through the menu, the approved list, a question's view, the rejected list, the editor
// and a list that can't be fetched. Each stage relies on the screen the one before it left open.
TEST_F(MyQuestions, EachTextAndPictureStandsWhereTheLayoutPutsIt) {
    using engine::BLACK;
    using engine::HAlign;
    const auto menuRow = [](float y) -> Placement {
        return {.at = {270, y}, .size = 30, .colour = BLACK, .box = Caja::enPixeles(450, 80)};
    };
    const Placement title{.at = {240, 765}, .size = 32, .box = {330, 0}, .align = HAlign::Centre, .z = 1};
    const Placement row{.at = {240, 25}, .size = 26, .colour = BLACK, .box = {440, 60}};
    // The first list is taken by value, so the additions go to a copy and calls can be nested, as
    // the editor's check does below.
    const auto with = [](std::vector<Pictured> some, const std::vector<Pictured>& more) {
        some.insert(some.end(), more.begin(), more.end());
        return some;
    };
    jury.approve(suggest(me, "The approved one"));
    jury.report(suggest(me, RED_PLANET), {3, 3, 3});

    app.open(PantallaFabricaMisPreg::createScene());
    expectPlaced(app, {{text("mis_preguntas"), title},
                       {text("mis_preguntas_aprobadas"), menuRow(675)},
                       {text("mis_preguntas_calif"), menuRow(575)},
                       {text("mis_preguntas_rechazadas"), menuRow(475)}});
    expectPictures(app, framed({{"sec_reja.png", {240, 680}},
                                {"ico_preg_aprobadas.png", {55, 685}},
                                {"sec_reja.png", {240, 580}},
                                {"ico_preg_calificacion.png", {55, 585}},
                                {"sec_reja.png", {240, 480}},
                                {"ico_preg_rechazadas.png", {55, 485}}}));

    app.tap(text("mis_preguntas_aprobadas"));
    expectPlaced(app, {{text("mis_preguntas_aprobadas"), title}, {literal("The approved one"), row}});
    expectPicturesAmong(app, framed({}));
    app.tap(literal("The approved one"));
    // The category's name is of a fixed size, which the nominal one makes up for.
    expectPlaced(app, {{text("categoria5"), {.at = {250, 765}, .size = 32 + ajusteFuente}},
                       {literal("The approved one"), question(26)},
                       {literal("Mars"), answer(26)},
                       {literal("Neptune"), answer(26)}});
    // Mars is the right answer and stands first, so the first box has the marked picture. Nobody
    // has to answer here: the view opens with it marked.
    expectPicturesAmong(app, with(answerBoxes("cajon_respuesta_buena.png"), {{"fondo_pregunta.jpg", {240, 400}},
                                                                             {"bt_pregunta_5.png", {240, 760}},
                                                                             {"bt_cancel.png", {40, 760}}}));

    // The first press closes the question and the second leaves the list. Without the half second
    // between them the second would be ignored, and the menu row tapped next would not be there.
    app.pressBack();
    app.advance(0.5s);
    app.pressBack();
    app.tap(text("mis_preguntas_rechazadas"));
    expectPlaced(
        app, {{text("mis_preguntas_rechazadas"), title},
              {text("la_pregunta_tiene_error_3"),
               {.at = {240, 25}, .size = 30 + ajusteFuente, .box = Caja::enPixeles(400, 60), .align = HAlign::Centre}},
              {literal(RED_PLANET), row}});
    app.tap(literal(RED_PLANET));
    // The four answers' counters all read 40, so an index picks one of them: [0] is the topmost,
    // at 420, and [3] the lowest, at 120. Mars has four letters and Neptune seven, so the figure
    // shown on opening does not depend on the text's length.
    expectPlaced(app, {{text("categoria5"), {.at = {200, 765}, .size = 28 + ajusteFuente}},
                       {literal(RED_PLANET), question(26)},
                       {literal("Mars"), answer(26)},
                       {literal("140"), counter(520)},
                       {literal("40")[0], counter(420)},
                       {literal("40")[3], counter(120)}});
    EXPECT_EQ(placementOf(app.find(text("enviar"))).size, 26 + ajusteFuente);
    // The word is placed within its button, so its own position says little. The check carries it
    // through the parent's transform to the screen and divides by the scale.
    expectOnScreenAt(text("enviar"), {380, 765});
    std::vector<Pictured> icons;
    for (int category = 1; category <= Constantes::NUM_CATEGORIAS; ++category) {
        // The question belongs to category 5, whose icon is drawn larger than the others. The
        // seven x positions are read with at(), which throws if there are ever more categories
        // than positions.
        const float scale = category == 5 ? 0.8F : 0.5F;
        icons.push_back({fmt::format("bt_ico_tres_raya_{}.png", category),
                         {std::array{40, 100, 170, 240, 310, 370, 440}.at(category - 1) * 1.0F, 40},
                         {scale, scale}});
    }
    expectPicturesAmong(
        app, with(with(answerBoxes("cajon_respuesta_buena.png"), icons), {{"fondo_pregunta.jpg", {240, 400}},
                                                                          {"bt_pregunta_5.png", {240, 760}},
                                                                          {"bt_cancel.png", {40, 760}},
                                                                          {"bt_verde.png", {380, 762}, {1, 1}, 1}}));
    // Choosing another category enlarges its icon to 0.9, not to the 0.8 that the question's own
    // category had on opening. Icon 5 shrinks to 0.5, and the picture at the top follows the
    // choice.
    app.tap(picture("bt_ico_tres_raya_7.png"));
    expectPicturesAmong(app, {{"bt_ico_tres_raya_7.png", {440, 40}, {0.9F, 0.9F}},
                              {"bt_ico_tres_raya_5.png", {310, 40}, {0.5F, 0.5F}},
                              {"bt_pregunta_7.png", {240, 760}}});

    // With its request dropped, the list looks just like an empty one: a single row with the text
    // for no questions. The scene is created directly here, without the menu.
    app.network().drop(REJECTED);
    app.open(PantallaFabricaMisPregLista::createScene(MIS_PREGUNTAS_RECHAZADAS));
    expectPlaced(app, {{text("no_hay_preg"),
                        {.at = {240, 25}, .size = 26, .colour = BLACK, .box = {440, 60}, .align = HAlign::Centre}}});
    expectPictures(app, framed({{"sec_listados.png", {240, 700}}}));
}

TEST_F(MyQuestions, ALongQuestionMakesItsRowTallerInTheSameLetters) {
    // At 136 characters this comes close to the 140 that the editor's counter shows for a
    // question.
    const std::string longest = "Which moon of the outer solar system, first seen by Christiaan Huygens in 1655, has a "
                                "thick atmosphere and lakes made of liquid methane?";
    suggest(me, RED_PLANET);
    suggest(me, longest);
    openList("mis_preguntas_calif");

    const auto& shortRow = static_cast<const Label&>(app.find(literal(RED_PLANET)));
    const auto& longRow = static_cast<const Label&>(app.find(literal(longest)));
    EXPECT_FALSE(longRow.isCutOff());
    // The row has to grow instead of the letters shrinking: equal size here, a greater height
    // next, and then the ink wholly inside the row.
    EXPECT_EQ(longRow.drawnSize(), shortRow.drawnSize());
    EXPECT_GT(longRow.parent()->size().height, shortRow.parent()->size().height);
    EXPECT_TRUE(longRow.parent()->bounds().encloses(longRow.inkBounds()));
    // Its first line stands as high below the row's top as a short question's.
    const auto gap = [](const Label& label) { return label.parent()->bounds().top() - label.inkBounds().top(); };
    EXPECT_NEAR(gap(longRow), gap(shortRow), 1);
}

// The 21 requests are the first one and 20 resends. After the last, the list settles for its empty
// text.
TEST_F(MyQuestions, AnUnreachableListIsTriedTwentyOneTimesWithoutAnAlert) {
    app.network().drop(REJECTED);
    openList("mis_preguntas_rechazadas");
    EXPECT_TRUE(app.sees(text("no_hay_preg")));
    EXPECT_EQ(timesSent(REJECTED), 21U);
}

// The pending list opens the plain view and the rejected list the editor. Both must leave the same
// pause behind them.
TEST_F(MyQuestions, ForHalfASecondAfterAQuestionClosesTheScreenIsIdle) {
    suggest(me, "The pending one");
    jury.report(suggest(me, RED_PLANET), {1, 1, 1});
    for (const char* list : {"mis_preguntas_calif", "mis_preguntas_rechazadas"}) {
        openList(list);
        app.tap(picture("sec_listados.png"));
        EXPECT_EQ(boxOf("Mars"), "cajon_respuesta_buena.png");

        // Closing starts the pause. The back button, a row and the back key follow with no time
        // advanced, and none may act: the list still shows and no question has opened.
        app.touch(picture("bt_cancel.png"));
        app.touch(picture("bt_atras.png"));
        app.touch(picture("sec_listados.png"));
        app.pressBack();
        EXPECT_TRUE(app.showing<PantallaFabricaMisPregLista>());
        EXPECT_FALSE(app.sees(literal("Mars")));

        app.advance(0.5s);
        app.tap(picture("sec_listados.png"));
        // The back key closes a question too and starts the same pause, so another half second
        // must pass before the next press can leave the list.
        app.pressBack();
        EXPECT_TRUE(app.sees(text(list)));
        app.advance(0.5s);
        app.pressBack();
        EXPECT_TRUE(app.showing<PantallaFabricaMisPreg>());
    }
}

TEST_F(MyQuestions, ADragThatStartsOnARowOpensNoQuestionWhileATapDoes) {
    for (int number = 1; number <= 15; ++number)
        suggest(me, fmt::format("Question number {}", number));
    openList("mis_preguntas_calif");
    const engine::Node& first = app.find(picture("sec_listados.png"));
    // A copy, because the node is live and its bounds move with the drag.
    const engine::Rect before = first.bounds();
    app.drag(before.centre(), before.centre() + engine::Vec2{0, 300});
    // The finger moves 300, and the row must end up further than that, so the list runs on after
    // the release.
    EXPECT_GT(first.bounds().bottom(), before.bottom() + 300);
    EXPECT_FALSE(app.sees(literal("Mars")));

    app.tap(picture("sec_listados.png"));
    EXPECT_TRUE(app.sees(literal("Mars")));
}

TEST_F(MyQuestions, AnUnknownCategoryHasNoPicture) {
    // The categories drawn elsewhere run from 1 to 7, and a question has four answers, so neither
    // 9 nor 7 matches anything. All four boxes therefore stay plain, with none marked as right.
    const engine::ValueMap odd{{"idPregunta", 1}, {"categoria", 9}, {"pregunta", RED_PLANET}, {"correcta", 7}};
    app.network().answer(TestNetwork::ANY, {{"preguntas", engine::ValueList{odd}}});
    for (const char* list : {"mis_preguntas_aprobadas", "mis_preguntas_rechazadas"}) {
        openList(list);
        app.tap(literal(RED_PLANET));
        EXPECT_EQ(app.findAll(picture("cajon_respuesta.png")).size(), 4U);
        EXPECT_FALSE(app.sees(containing("categoria")));
        // A picture name built from the 9 would turn up here as missing, just as a text key built
        // from it would show "categoria" on the screen.
        EXPECT_TRUE(engine::pictures().missing().empty());
    }
}

TEST_F(MyQuestions, ARejectedQuestionIsCorrectedAndRatedAfresh) {
    openEditor();
    EXPECT_EQ(formTexts(), (FormTexts{RED_PLANET, "Mars", "Venus", "Saturn", "Neptune"}));
    EXPECT_TRUE(app.sees(literal("140")));

    // With one text, fillForm touches only the first field, so the four answers stay. The outer
    // spaces are gone when the question is looked up again below.
    fillForm({" Who was the god of war? "});
    // Over the list's first question, and beside the edit box.
    app.tap(Punto{12, 645});
    // Finding this icon also shows that the tap before it left the editor open.
    app.tap(picture("bt_ico_tres_raya_3.png"));
    EXPECT_TRUE(app.sees(text("categoria3")));
    EXPECT_EQ(app.find(picture("bt_ico_tres_raya_5.png")).opacity(), 150);
    app.tap(text("enviar"));
    // The corrected question was the only rejected one. It now waits among the pending, with its
    // new category and the same right answer.
    EXPECT_TRUE(app.sees(text("no_hay_preg")));

    openList("mis_preguntas_calif");
    app.tap(literal("Who was the god of war?"));
    EXPECT_TRUE(app.sees(picture("bt_pregunta_3.png")));
    EXPECT_EQ(boxOf("Mars"), "cajon_respuesta_buena.png");
}

// The word ninechars has 9 letters, 11 characters with its spaces, and is still refused as shorter
// than 10, so outer spaces don't count. An empty answer is refused as well. Pluto given twice
// passes the editor and is turned down by the server, which is why just one update is sent over
// the three cases. The texts must survive exactly as typed, spaces included.
TEST_F(MyQuestions, TheEditorKeepsItsTextsThroughEveryFailureAndLeavesEqualAnswersToTheServer) {
    openEditor();
    const std::pair<FormTexts, const char*> cases[] = {
        {{" ninechars ", "Mars", "Venus", "Saturn", "Pluto"}, "pregunta_min_10_caracteres"},
        {{RED_PLANET, "Mars", "", "Saturn", "Pluto"}, "error_campos"},
        {{RED_PLANET, "Mars", "Pluto", "Saturn", "Pluto"}, "srv_pregunta_no_valida"},
    };
    for (const auto& [texts, message] : cases) {
        fillForm(texts);
        app.tap(text("enviar"));
        accept(message);
        EXPECT_EQ(formTexts(), texts);
    }
    EXPECT_EQ(timesSent(UPDATE), 1U);
}

// There are 20 resends to share. The list uses up 15 before its sixteenth request gets through,
// which leaves 5 for the editor: its first attempt and 5 resends make 6.
TEST_F(MyQuestions, TheListAndTheEditorShareTheirResends) {
    app.network().drop(REJECTED, 15);
    app.network().drop(UPDATE);
    openEditor();
    app.tap(text("enviar"));
    accept("ERROR_CONEXION");
    EXPECT_EQ(timesSent(UPDATE), 6U);
}

} // namespace
} // namespace kwizendor
