/*
 * Writes questions into an answer, either in the order of answers they come with or, for play,
 * with the answers freshly shuffled.
 */
#include "server/actions/Views.h"

namespace server {

void writeQuestion(Answer& answer, const Question& question) {
    answer.numberAsText("idPregunta", question.id);
    answer.numberAsText("categoria", question.category);
    answer.text("pregunta", question.text);
    for (int i = 0; i < ANSWERS; ++i)
        answer.text("res" + std::to_string(i + 1), question.answers[i]);
    // The index counts from 0 inside and from 1 for the client, so 2 goes out as "3".
    answer.numberAsText("correcta", question.right + 1);
    answer.text("autor", question.author);
}

void writeQuestionsToPlay(const Call& call, std::vector<Question> questions) {
    for (Question& question : questions) {
        // This must be a copy: after the shuffle the old index names another text, and the search
        // below needs the right one to find its new place.
        const std::string right = question.answers[question.right];
        call.world.questionRandom.shuffle(question.answers);
        question.right = static_cast<int>(std::ranges::find(question.answers, right) - question.answers.begin());
    }
    call.answer.objects("preguntas", questions,
                        [&](const Question& question) { writeQuestion(call.answer, question); });
}

} // namespace server
