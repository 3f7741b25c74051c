/*
 * Takes in questions written by players and lets other players vote them into or out of play. A
 * suggestion waits as Pending until enough players approve or report it; a rejected one can be
 * rewritten by its author. Authors can list their own questions by review state, with the defects
 * reported, while other players get pending ones to rate.
 */
#include "server/actions/Handlers.h"
#include "server/actions/Piles.h"
#include "server/actions/Views.h"
#include "server/wire/Text.h"

namespace server::actions {
namespace {

constexpr std::size_t MIN_QUESTION_BYTES = 10;

/// This many approvals put a question in play, and reports from this many players reject it.
constexpr int DECIDING_VOTES = 3;

std::string fieldOf(const Call& call, std::string_view name, std::size_t fewestBytes, std::size_t mostCharacters) {
    std::string text(trimmed(call.request.text(name)));
    // The minimum counts bytes and the maximum characters, so the two limits differ for text with
    // multi-byte letters. Both apply after trimming.
    require(text.size() >= fewestBytes && countCharacters(text) <= mostCharacters && !holdsCacheSeparator(text),
            Reason::BadQuestion);
    return text;
}

/// The right answer comes first.
Question questionOf(const Call& call) {
    Question question{.category = call.request.category(),
                      .text = fieldOf(call, "pregunta", MIN_QUESTION_BYTES, MAX_QUESTION_LENGTH)};
    for (int i = 0; i < ANSWERS; ++i) {
        std::string answer = fieldOf(call, "res" + std::to_string(i + 1), 1, MAX_ANSWER_LENGTH);
        // Slots not filled yet are empty strings, which cannot match because fieldOf demands at
        // least one byte.
        require(std::ranges::count(question.answers, answer) == 0, Reason::BadQuestion);
        question.answers[i] = std::move(answer);
    }
    return question;
}

Suggestion suggestionOf(const Call& call, Review review) {
    std::optional<Suggestion> found = call.world.suggestions.find(call.request.id("idPregunta"));
    require(found && found->review == review, Reason::NoSuchQuestion);
    return std::move(*found);
}

void requireRoomForAQuestion(const Call& call) {
    require(call.world.suggestions.countWrittenBy(call.caller.id, Review::Pending) < piles::SUGGESTIONS,
            Reason::TooMuchKept);
}

} // namespace

void suggestQuestion(Call& call) {
    requireRoomForAQuestion(call);
    call.world.suggestions.add(call.caller.id, call.request.language().code, questionOf(call));
}

void rewriteQuestion(Call& call) {
    const Suggestion rejected = suggestionOf(call, Review::Rejected);
    require(rejected.author == call.caller.id, Reason::NoSuchQuestion);
    // A rejected question does not count as Pending, so sending it back needs a free place just as
    // a new one does.
    requireRoomForAQuestion(call);
    Question question = questionOf(call);
    // The id ties the new text to the rejected suggestion, so that rewrite knows which one to
    // replace.
    question.id = rejected.question.id;
    call.world.suggestions.rewrite(question);
}

void listOwnQuestions(Call& call, Review review) {
    const SuggestionStore& suggestions = call.world.suggestions;
    const std::vector<Question> questions = suggestions.writtenBy(call.caller.id, review, piles::OWN_QUESTIONS_LISTED);
    require(!questions.empty(), Reason::EmptyList);
    call.answer.objects("preguntas", questions, [&](const Question& question) {
        writeQuestion(call.answer, question);
        for (int defect = 1; defect <= DEFECT_KINDS; ++defect)
            call.answer.numberAsText("error" + std::to_string(defect), suggestions.reportsOf(question.id, defect));
    });
}

void listQuestionsToRate(Call& call) {
    std::vector<Question> questions =
        call.world.suggestions.toRate(call.caller.id, call.request.language().code, call.request.category());
    require(!questions.empty(), Reason::EmptyList);
    writeQuestionsToPlay(call, std::move(questions));
}

void rateQuestion(Call& call, Verdict verdict) {
    SuggestionStore& suggestions = call.world.suggestions;
    // The defect is read for a report alone; 0 stands for none, as the kinds start at 1.
    const int defect = verdict == Verdict::Report ? call.request.number("miErrorPreg", 1, DEFECT_KINDS) : 0;
    const Suggestion rated = suggestionOf(call, Review::Pending);
    const QuestionId id = rated.question.id;
    require(rated.author != call.caller.id && suggestions.mayRate(id, call.caller.id, defect), Reason::NoSuchQuestion);

    suggestions.rate(id, call.caller.id, verdict, defect);
    // The vote is recorded before counting, so after two approvals the third decides at once. Once
    // the review is no longer Pending, suggestionOf refuses further votes, so whichever side first
    // reaches three settles it.
    if (suggestions.playersWhoGave(id, Verdict::Approval) >= DECIDING_VOTES)
        suggestions.setReview(id, Review::Approved);
    else if (suggestions.playersWhoGave(id, Verdict::Report) >= DECIDING_VOTES)
        suggestions.setReview(id, Review::Rejected);
}

} // namespace server::actions
