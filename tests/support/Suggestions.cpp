/*
 * Arranges questions by sending requests in the players' names, without touching the game's
 * screens. A question suggested by an author gets an identifier, which the jury then uses to vote
 * on it or report it.
 */
#include "support/Suggestions.h"

namespace support {

int suggest(Player& author, const std::string& question, const Answers& answers) {
    author.ask("sugerir_pregunta", {{"idioma", "en"},
                                    {"categoria", SUGGESTED_CATEGORY},
                                    {"pregunta", question},
                                    {"res1", answers[0]},
                                    {"res2", answers[1]},
                                    {"res3", answers[2]},
                                    {"res4", answers[3]}});
    // The identifier comes from the first entry of the list requested here, not from the reply to
    // the suggestion.
    return author.ask("obtener_preguntas_en_calificacion")["preguntas"].asList().at(0)["idPregunta"].asInt();
}

Jury::Jury(TestApp& app) : members_{app.newPlayer("Juror_1"), app.newPlayer("Juror_2"), app.newPlayer("Juror_3")} {}

// Votes start from the first juror, as reports do, so one vote and one report come from the same
// player. More than three make `at` throw, after the first three have been sent.
void Jury::approve(int question, std::size_t votes) {
    for (std::size_t i = 0; i < votes; ++i)
        members_.at(i).ask("validar_pregunta_correcta", {{"idPregunta", question}});
}

void Jury::report(int question, const std::vector<int>& defects) {
    for (std::size_t i = 0; i < defects.size(); ++i)
        members_.at(i).ask("informar_error_pregunta_usuarios", {{"idPregunta", question}, {"miErrorPreg", defects[i]}});
}

} // namespace support
