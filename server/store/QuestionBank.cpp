/*
 * Deals questions so that those the players have met least come first, and keeps in questions_met
 * which ones each player has met in the current pass. A deal counts the meetings, orders the
 * questions in play, and then records the result for each player. Shipped questions stay in memory
 * by set and category once read, while approved suggestions are asked for at each call.
 */
#include "server/store/QuestionBank.h"

#include "server/rules/Random.h"
#include "server/rules/Refusal.h"
#include "server/store/Database.h"
#include "server/store/QuestionFile.h"
#include "server/store/SuggestionStore.h"

namespace server {

QuestionBank::QuestionBank(std::string folder, Database& database, const SuggestionStore& suggestions, Random& random)
    : folder_(std::move(folder)), database_(database), suggestions_(suggestions), random_(random) {}

std::vector<Question> QuestionBank::deal(std::span<const UserId> players, const Language& language, int category,
                                         int count) {
    // How many of the players have met each question; one that nobody met gets 0 when the sort
    // below looks it up.
    std::map<QuestionId, int> timesMet;
    for (const UserId player : players)
        for (const QuestionId id : metBy(player, language, category))
            ++timesMet[id];

    std::vector<Question> questions = inPlay(language, category);
    // Shuffling comes before the stable sort, so questions met equally often stay in random order.
    // With counts a 1, b 0, c 2, d 0 and three to deal, b and d come first in either order, then
    // a.
    random_.shuffle(questions);
    std::ranges::stable_sort(questions, {}, [&](const Question& question) { return timesMet[question.id]; });

    const std::size_t dealt = std::min<std::size_t>(count, questions.size());
    // The spans point into questions, so it may be cut down only after this loop. The count must
    // be at least 1, as remember looks at the first question dealt.
    for (const UserId player : players)
        remember(player, language, std::span(questions).first(dealt), std::span(questions).subspan(dealt));
    questions.resize(dealt);
    return questions;
}

Question QuestionBank::find(QuestionId id, const Language& language, int category) {
    const std::vector<Question> questions = inPlay(language, category);
    const auto found = std::ranges::find(questions, id, &Question::id);
    // The remainder depends only on the id and the list: id 17 among 5 questions gives index 2.
    // inPlay lets no empty list through, so there is no division by zero.
    return found != questions.end() ? *found : questions[id % questions.size()];
}

std::vector<Question> QuestionBank::inPlay(const Language& language, int category) {
    // The key holds only a view of the set's name, so that text must live as long as the bank.
    std::vector<Question>& shipped = shipped_[{language.set, category}];
    // An empty entry counts as not yet read, so a missing or empty file is tried again at each
    // call.
    if (shipped.empty())
        shipped = readQuestionFile(folder_, language.set, category);

    std::vector<Question> questions = suggestions_.approved(language, category);
    std::ranges::copy_if(shipped, std::back_inserter(questions),
                         [&](const Question& question) { return !question.local || language.code == language.set; });
    // deal and find both rely on having at least one question from here on.
    require(!questions.empty(), Reason::NoQuestions);
    return questions;
}

// Sorted by id because remember searches the result by halves.
std::vector<QuestionId> QuestionBank::metBy(UserId player, const Language& language, int category) const {
    return database_.queryNumbers(
        "SELECT question FROM questions_met WHERE user = ? AND question_set = ? AND category = ? ORDER BY question",
        {player, language.set, category});
}

void QuestionBank::remember(UserId player, const Language& language, std::span<const Question> dealt,
                            std::span<const Question> rest) {
    const int category = dealt.front().category;
    // Read before the DELETE below, since the loop after it still needs to know the old pass.
    const std::vector<QuestionId> met = metBy(player, language, category);
    const auto wasMet = [&](const Question& question) { return std::ranges::binary_search(met, question.id); };

    // Once the category is used up a new pass begins, with those of these questions that came round again.
    const bool usedUp = std::ranges::all_of(rest, wasMet);
    // Suppose 1 and 2 were met, 3, 4 and 1 are dealt and 2 is left over. All that is left was met,
    // so the old rows go and only 1 opens the new pass; 3 and 4 completed the old one. Were an
    // unmet 5 left too, the rows would stay and 3 and 4 be added.
    if (usedUp)
        database_.execute("DELETE FROM questions_met WHERE user = ? AND question_set = ? AND category = ?",
                          {player, language.set, category});
    for (const Question& question : dealt)
        if (wasMet(question) == usedUp)
            database_.execute("INSERT OR IGNORE INTO questions_met VALUES (?, ?, ?, ?)",
                              {player, language.set, category, question.id});
}

} // namespace server
