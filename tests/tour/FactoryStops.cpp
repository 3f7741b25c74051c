/*
 * Lists the tour's stops in the question factory, where players suggest questions, rate those of
 * others and look through their own. The helpers build on each other: `fillForm` goes on from
 * `openForm`, `answerToRate` from `openRating`, and `openQuestion` from `openList`. Each chain
 * starts with a sign-in and puts its questions on the server before it opens the scene that shows
 * them.
 */
#include "screens/factory/PantallaFabrica.h"
#include "screens/factory/PantallaFabricaMisPreg.h"
#include "screens/factory/PantallaFabricaMisPregLista.h"
#include "screens/factory/PantallaFabricaSugerir.h"
#include "screens/factory/PantallaFabricaSugerirValidar.h"
#include "screens/factory/PantallaFabricaValidar.h"
#include "support/Suggestions.h"
#include "tour/Tour.h"

namespace tour {
namespace {

using namespace kwizendor;
using namespace support;

const std::string LONG_QUESTION = "Which moon of the outer solar system, first seen by Christiaan Huygens in 1655, has "
                                  "a thick atmosphere and lakes made of liquid methane?";
// The right answer comes first. `answerToRate` taps the third, a wrong one, by its exact text, so
// a change here must be made there too.
const Answers LONG_ANSWERS{"Titan, the largest moon orbiting Saturn", "Ganymede, a moon of Jupiter", "Triton",
                           "Miranda, the smallest round Uranian moon"};

// Takes the function rather than a finished scene, so that the scene is created after the sign-in.
// An argument built by the caller would come before it.
void open(TestApp& app, Escena (*createScene)()) {
    app.signInAs(named(LONG_NAME));
    app.open(createScene());
}

void openChooser(TestApp& app, PantallaFabricaSugerirValidar::Tarea tarea) {
    app.signInAs(named(LONG_NAME));
    app.open(PantallaFabricaSugerirValidar::createScene(tarea));
}

void openForm(TestApp& app) {
    app.signInAs(named(LONG_NAME));
    app.open(PantallaFabricaSugerir::createScene("en", 4));
}

void fillForm(TestApp& app) {
    openForm(app);
    app.fill(field()[0], LONG_QUESTION);
    // Field 0 holds the question, so each answer goes one field further on: the first into field
    // 1, the fourth into field 4.
    for (std::size_t i = 0; i < LONG_ANSWERS.size(); ++i)
        app.fill(field()[i + 1], LONG_ANSWERS[i]);
}

void openRating(TestApp& app) {
    app.signInAs(named(LONG_NAME));
    // The question comes from a second player, since the signed-in one is here to rate what others
    // wrote.
    Player author = app.newPlayer(named(OTHER_LONG_NAME));
    suggest(author, LONG_QUESTION, LONG_ANSWERS);
    app.open(PantallaFabricaValidar::createScene("en", SUGGESTED_CATEGORY));
}

void answerToRate(TestApp& app) {
    openRating(app);
    app.tap(literal("Triton"));
    // Lets the time after an answer pass, so that the stops built on this one can tap a verdict.
    app.advance(3s);
}

// The three questions are the player's own. Without reports they stay in rating, so the list of
// approved ones is empty; for the rejected list, each gets three reports before the scene opens.
void openList(TestApp& app, TipoMisPreguntas kind) {
    Player me = app.signInAs(named(LONG_NAME));
    Jury jury(app);
    const std::array questions{suggest(me, "Which planet is known as the red planet?"),
                               suggest(me, "Where is Olympus Mons?"), suggest(me, LONG_QUESTION, LONG_ANSWERS)};
    if (kind == MIS_PREGUNTAS_RECHAZADAS) {
        jury.report(questions[0], {2, 2, 2});
        // The middle question is reported with another number than its neighbours, so the list
        // shows both kinds.
        jury.report(questions[1], {3, 3, 3});
        jury.report(questions[2], {2, 2, 2});
    }
    app.open(PantallaFabricaMisPregLista::createScene(kind));
}

// Works for the kinds whose list holds the long question, in rating or rejected. With the approved
// kind there would be nothing to tap.
void openQuestion(TestApp& app, TipoMisPreguntas kind) {
    openList(app, kind);
    app.tap(literal(LONG_QUESTION));
}

const Route ROUTE{
    {"factory_hub", [](TestApp& app) { open(app, PantallaFabrica::createScene); }},
    {"factory_chooser", [](TestApp& app) { openChooser(app, PantallaFabricaSugerirValidar::Tarea::Sugerir); }},
    {"factory_hint", [](TestApp& app) { openChooser(app, PantallaFabricaSugerirValidar::Tarea::Validar); }},
    {"factory_form", openForm},
    {"factory_form_filled", fillForm},
    {"factory_form_sent",
     [](TestApp& app) {
         fillForm(app);
         app.tap(text("enviar"));
     }},
    {"factory_question", openRating},
    {"factory_rating", answerToRate},
    {"factory_reported",
     [](TestApp& app) {
         answerToRate(app);
         app.tap(text("la_pregunta_tiene_error_3"));
     }},
    {"factory_none_to_rate",
     [](TestApp& app) {
         // Just one question was suggested, so a verdict on it leaves none to rate.
         answerToRate(app);
         app.tap(text("es_correcta"));
     }},
    {"factory_mine", [](TestApp& app) { open(app, PantallaFabricaMisPreg::createScene); }},
    {"factory_list_empty", [](TestApp& app) { openList(app, MIS_PREGUNTAS_APROBADAS); }},
    {"factory_list_rejected", [](TestApp& app) { openList(app, MIS_PREGUNTAS_RECHAZADAS); }},
    {"factory_view", [](TestApp& app) { openQuestion(app, MIS_PREGUNTAS_EN_CALIFICACION); }},
    {"factory_editor", [](TestApp& app) { openQuestion(app, MIS_PREGUNTAS_RECHAZADAS); }},
};

} // namespace
} // namespace tour
