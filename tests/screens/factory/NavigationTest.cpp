/*
 * Checks how the question factory's hub, its menus and the chooser of language and category lead
 * to one another, and what they show. The suggesting and the rating chooser are one screen class
 * created with a different task, so a check on the class alone can't tell them apart. The rating
 * one explains itself in an alert on the first visit, which a test has to close or prevent before
 * it can use the screen beneath. The last test follows the choice into the request.
 */
#include "FactoryTest.h"
#include "screens/factory/PantallaFabrica.h"
#include "screens/factory/PantallaFabricaMisPreg.h"
#include "screens/factory/PantallaFabricaSugerirValidar.h"
#include "screens/settings/PantallaMenu.h"

namespace kwizendor {
namespace {

using namespace support;
using Navigation = FactoryTest;

// Takes each road from the hub twice, leaving once by the button and once by the key. The two
// disagree in places: from the suggestion form the button returns to the suggesting chooser but
// the key to the rating one, and from the author's menu the button leads to the hub but the key to
// the main menu.
TEST_F(Navigation, TheBackButtonAndTheBackKeyEachHaveTheirDestination) {
    using Check = std::function<bool()>;
    // These are functions, not values, since they must look at the screen after the step back.
    const Check menu = [this] { return app.showing<PantallaMenu>(); };
    const Check hub = [this] { return app.showing<PantallaFabrica>(); };
    const Check mine = [this] { return app.showing<PantallaFabricaMisPreg>(); };
    // The title is checked along with the class, because both choosers share the class.
    const auto chooser = [this](const char* title) -> Check {
        return [this, title] { return app.showing<PantallaFabricaSugerirValidar>() && app.sees(text(title)); };
    };
    // A road lists what to tap, starting from the hub; an empty one stays on the hub itself.
    const struct {
        std::vector<Query> road;
        Check afterButton;
        Check afterKey;
    } cases[] = {
        {{}, menu, menu},
        {{text("sugerir_preguntas")}, hub, hub},
        {{text("validar_preguntas")}, hub, hub},
        {{text("sugerir_preguntas"), picture("bt_ico_tres_raya_1.png")},
         chooser("sugerir_preguntas"),
         chooser("validar_preguntas")},
        {{text("mis_preguntas")}, hub, menu},
        {{text("mis_preguntas"), text("mis_preguntas_calif")}, mine, mine},
    };

    // Marks the rating alert as already shown. Otherwise it would cover the rating chooser, and
    // the step back would close the alert instead of leaving the screen.
    BDLocal::setBoolForKey(BDLocal::BD_LOCAL_MOSTRAR_ALERTA_METER_PREG, true);
    for (const auto& each : cases) {
        for (const bool byKey : {false, true}) {
            // A new hub for each pass, as the pass before ended on another screen.
            app.open(PantallaFabrica::createScene());
            for (const Query& step : each.road)
                app.tap(step);
            // Taken before the step back, so that a failure names the screen it started from and
            // not the one it reached.
            const std::string start = app.describe();
            byKey ? app.pressBack() : app.tap(picture("bt_atras.png"));
            EXPECT_TRUE(byKey ? each.afterKey() : each.afterButton()) << "by key: " << byKey << ", from " << start;
        }
    }
}

TEST_F(Navigation, EachTextAndPictureStandsWhereTheLayoutPutsIt) {
    using engine::BLACK;
    using engine::HAlign;
    const auto menuRow = [](float y) -> Placement {
        return {.at = {270, y}, .size = 30, .colour = BLACK, .box = Caja::enPixeles(450, 80)};
    };
    const auto title = [](std::string_view key) -> Placed {
        return {text(key), {.at = {240, 765}, .size = 32, .box = {330, 0}, .align = HAlign::Centre, .z = 1}};
    };

    app.open(PantallaFabrica::createScene());
    expectPlaced(app, {title("fabrica_preguntas"),
                       {text("sugerir_preguntas"), menuRow(675)},
                       {text("validar_preguntas"), menuRow(575)},
                       {text("mis_preguntas"), menuRow(475)}});
    expectPictures(app, framed({{"sec_reja.png", {240, 680}},
                                {"ico_crear_pregunta.png", {55, 685}},
                                {"sec_reja.png", {240, 580}},
                                {"ico_corregir_pregunta.png", {55, 585}},
                                {"sec_reja.png", {240, 480}},
                                {"ico_mis_preguntas.png", {55, 485}}}));

    app.tap(text("sugerir_preguntas"));
    // Labels and pictures are gathered first and compared once the squares are added. The English
    // flag is the one lit on opening.
    std::vector<Placed> labels{title("sugerir_preguntas"),
                               {text("idioma"),
                                {.at = {240, 695},
                                 .size = 30,
                                 .colour = BLACK,
                                 .box = Caja::enPixeles(400 * escalaX, 50),
                                 .align = HAlign::Centre}}};
    std::vector<Pictured> pictures = framed({{"sec_reja_5_jug.png", {240, 420}, {1, 2.8F}},
                                             {"bt_esp_off.png", {85, 640}},
                                             {"bt_eng_on.png", {190, 640}},
                                             {"bt_ger_off.png", {295, 640}},
                                             {"bt_fra_off.png", {400, 640}},
                                             {"partida_linea.png", {240, 590}}});
    // Categories are not in numerical order on the screen: 1, 6, 2 on top, then 4, 5, 3, and 7
    // alone in the middle below. Both points are spelled out because the gap from name to icon
    // varies by row: 70, 80 and 60.
    const struct {
        int category;
        Punto name;
        Punto icon;
    } squares[] = {{1, {100, 540}, {100, 470}}, {6, {240, 540}, {240, 470}}, {2, {380, 540}, {380, 470}},
                   {4, {100, 380}, {100, 300}}, {5, {240, 380}, {240, 300}}, {3, {380, 380}, {380, 300}},
                   {7, {240, 220}, {240, 160}}};
    for (const auto& [category, name, icon] : squares) {
        labels.push_back(
            {text(fmt::format("categoria{}", category)),
             {.at = name, .size = 24, .colour = BLACK, .box = Caja::enPixeles(300, 80), .align = HAlign::Centre}});
        pictures.push_back({fmt::format("bt_ico_tres_raya_{}.png", category), icon});
    }
    expectPlaced(app, labels);
    expectPictures(app, pictures);
}

TEST_F(Navigation, RatingIsExplainedOnTheFirstVisitOnly) {
    // A visit to the suggesting chooser shows no alert, and must not use up the one for rating
    // either.
    app.open(PantallaFabricaSugerirValidar::createScene(PantallaFabricaSugerirValidar::Tarea::Sugerir));
    EXPECT_FALSE(app.sees(text("alerta_meter_preguntas")));

    app.open(PantallaFabricaSugerirValidar::createScene(PantallaFabricaSugerirValidar::Tarea::Validar));
    EXPECT_TRUE(app.sees(text("alerta_meter_preguntas")));
    // The key closes only the alert; the chooser's title is still there.
    app.pressBack();
    EXPECT_TRUE(app.sees(text("validar_preguntas")));

    // A new scene, so what was remembered has to outlast the screen that showed the alert.
    app.open(PantallaFabricaSugerirValidar::createScene(PantallaFabricaSugerirValidar::Tarea::Validar));
    EXPECT_FALSE(app.sees(text("alerta_meter_preguntas")));
}

TEST_F(Navigation, TheChosenFlagAndCategoryGoWithTheRequest) {
    app.open(PantallaFabricaSugerirValidar::createScene(PantallaFabricaSugerirValidar::Tarea::Validar));
    // This is the first visit, so the alert has to go before the flags can be tapped.
    accept("alerta_meter_preguntas");
    app.tap(picture("bt_ger_off.png"));
    app.tap(picture("bt_ico_tres_raya_6.png"));

    // Tapping the category is what sends the request. The German flag must arrive as "de", not as
    // the "en" chosen on opening, and the category as the number 6.
    const auto request = app.network().lastSent("obtener_preguntas_para_validar");
    EXPECT_EQ(request["idioma"], "de");
    EXPECT_EQ(request["categoria"], 6);
}

} // namespace
} // namespace kwizendor
