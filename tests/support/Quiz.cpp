/*
 * Plays questions through TestApp by waiting for one, touching an answer's label and letting the
 * popup run on. It can also fill the cache with questions whose answers are known.
 */
#include "support/Quiz.h"

#include "screens/game/AlertaPregunta.h"

namespace support {

using kwizendor::AlertaPregunta;
using kwizendor::FicheroPreguntas;
using kwizendor::Pregunta;

Pregunta awaitQuestion(TestApp& app) {
    const auto open = [&] {
        const auto* screen = app.screen<AlertaPregunta>();
        return screen ? screen->preguntaPorResponder() : nullptr;
    };
    app.advanceUntil(open);
    // Returned by value, since the popup may move on to another question while the caller still
    // needs this one.
    return *open();
}

Query answerBox(const Pregunta& question, bool right) {
    // `correcta` counts from 1, so 3 picks `res3` at index 2; a value outside 1 to 4 makes `at`
    // throw.
    const std::string rightText =
        std::array{question.res1, question.res2, question.res3, question.res4}.at(question.correcta - 1);
    // The parent's picture tells an answer from other labels, such as the question's own text. A
    // wrong answer is a boxed label that differs from the right text; with several, index 0 takes
    // the first drawn.
    return {right ? "the right answer" : "a wrong answer", [=](const engine::Node& node) {
                const auto* label = dynamic_cast<const engine::Label*>(&node);
                const auto* box = dynamic_cast<const engine::Sprite*>(node.parent());
                return label && box && box->pictureName().starts_with("cajon_respuesta") &&
                       (label->text() == rightText) == right;
            }};
}

Pregunta answer(TestApp& app, bool right) {
    Pregunta question = awaitQuestion(app);
    app.touch(answerBox(question, right));
    // `settle` watches requests and scene changes but not the popup, so its time has to be passed
    // here first.
    app.advance(right ? 1s : 1.5s);
    app.settle();
    return question;
}

void answerSet(TestApp& app, int right, int wrong) {
    for (int i = 0; i < right + wrong; ++i)
        answer(app, i < right);
}

void cacheQuestions(int category, int count, const std::string& language) {
    // With category 2 and a count of 5 the first identifier is 2006, whose right answer is 2006 %
    // 4 + 1 = 3, "South".
    const int first = 1000 * category + FicheroPreguntas::obtenerNumPreg(category, language) + 1;
    std::vector<Pregunta> questions;
    for (int id = first; id < first + count; ++id)
        questions.push_back(
            {id, category, fmt::format("Question {}?", id), "North", "East", "South", "West", id % 4 + 1, "Kwizendor"});
    FicheroPreguntas::guardarPreguntas(questions, category, language);
}

} // namespace support
