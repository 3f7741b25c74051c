/*
 * Keeps the questions that players write, and the ratings they get, in SQL tables. Whole questions
 * are read from signed_suggestions and built by toQuestion, while counts and writes go to
 * suggestions and ratings. A question enters as Pending, is offered through toRate and leaves that
 * state through setReview. The caller keeps the order: rate does not ask mayRate, and storing a
 * rating does not change the review.
 */
#include "server/store/SuggestionStore.h"

#include "server/store/Database.h"

namespace server {
namespace {

constexpr int RATING_BATCH = 10;

// Reads by position, so it depends on the column order of signed_suggestions. The author here is
// the text in column 7; find takes the numeric author from column 8.
Question toQuestion(const Row& row) {
    return {.id = row.number(0),
            .category = row.number(1),
            .text = row.text(2),
            .answers = {row.text(3), row.text(4), row.text(5), row.text(6)},
            .author = row.text(7)};
}

std::vector<Question> toQuestions(const std::vector<Row>& rows) {
    std::vector<Question> questions;
    for (const Row& row : rows)
        questions.push_back(toQuestion(row));
    return questions;
}

} // namespace

std::optional<Suggestion> SuggestionStore::find(QuestionId id) const {
    const std::optional<Row> row = database_.queryRow("SELECT * FROM signed_suggestions WHERE id = ?", {id});
    if (!row)
        return std::nullopt;
    // The review is stored as the enumerator's number, so reordering Review would change the
    // meaning of stored rows.
    return Suggestion{toQuestion(*row), row->number(8), static_cast<Review>(row->number(10))};
}

std::vector<Question> SuggestionStore::writtenBy(UserId author, Review review, int limit) const {
    return toQuestions(
        database_.query("SELECT * FROM signed_suggestions WHERE author = ? AND review = ? ORDER BY id DESC LIMIT ?",
                        {author, review, limit}));
}

int SuggestionStore::countWrittenBy(UserId author, Review review) const {
    return database_.queryNumber("SELECT count(*) FROM suggestions WHERE author = ? AND review = ?", {author, review});
}

// A rating of whatever verdict hides the question from this rater, even where mayRate would still
// accept a report of another defect.
std::vector<Question> SuggestionStore::toRate(UserId rater, std::string_view language, int category) const {
    return toQuestions(database_.query(
        "SELECT * FROM signed_suggestions WHERE language = ?1 AND category = ?2 AND review = ?3 AND author <> ?4 "
        "AND NOT EXISTS (SELECT 1 FROM ratings WHERE question = id AND user = ?4) ORDER BY id LIMIT ?5",
        {language, category, Review::Pending, rater, RATING_BATCH}));
}

std::vector<Question> SuggestionStore::approved(const Language& language, int category) const {
    return toQuestions(database_.query(
        "SELECT * FROM signed_suggestions WHERE language IN (?, ?) AND category = ? AND review = ? ORDER BY id",
        {language.code, language.set, category, Review::Approved}));
}

// The values follow the table's column order, with NULL in the place of the id. The id and author
// inside the question are ignored.
void SuggestionStore::add(UserId author, std::string_view language, const Question& question) {
    const auto& [right, wrong1, wrong2, wrong3] = question.answers;
    database_.execute(
        "INSERT INTO suggestions VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {author, language, question.category, Review::Pending, question.text, right, wrong1, wrong2, wrong3});
}

// Even an approved question goes back to Pending. Its author and language stay as they were.
void SuggestionStore::rewrite(const Question& question) {
    const auto& [right, wrong1, wrong2, wrong3] = question.answers;
    database_.execute("UPDATE suggestions SET (category, review, text, correct, wrong1, wrong2, wrong3) = "
                      "(?, ?, ?, ?, ?, ?, ?) WHERE id = ?",
                      {question.category, Review::Pending, question.text, right, wrong1, wrong2, wrong3, question.id});
    // Old ratings would otherwise still count in playersWhoGave and reportsOf, and keep their
    // raters from judging the new text.
    database_.execute("DELETE FROM ratings WHERE question = ?", {question.id});
}

void SuggestionStore::setReview(QuestionId id, Review review) {
    database_.execute("UPDATE suggestions SET review = ? WHERE id = ?", {review, id});
}

// With defect 0, one earlier rating is enough to refuse. After a report of defect 2, a report of 3
// is allowed but 2 again is not; after a rating with defect 0, nothing more is.
bool SuggestionStore::mayRate(QuestionId id, UserId rater, int defect) const {
    return database_.queryNumber(
               "SELECT count(*) FROM ratings WHERE question = ?1 AND user = ?2 AND (?3 = 0 OR defect IN (0, ?3))",
               {id, rater, defect}) == 0;
}

void SuggestionStore::rate(QuestionId id, UserId rater, Verdict verdict, int defect) {
    database_.execute("INSERT INTO ratings VALUES (?, ?, ?, ?)", {id, rater, verdict, defect});
}

// A player who reported defects 1 and 3 has two rows, but DISTINCT counts them once.
int SuggestionStore::playersWhoGave(QuestionId id, Verdict verdict) const {
    return database_.queryNumber("SELECT count(DISTINCT user) FROM ratings WHERE question = ? AND verdict = ?",
                                 {id, verdict});
}

int SuggestionStore::reportsOf(QuestionId id, int defect) const {
    return database_.queryNumber("SELECT count(*) FROM ratings WHERE question = ? AND defect = ?", {id, defect});
}

} // namespace server
