#pragma once

// The questions that players write in the factory, and what other players think of them.

#include "server/rules/Question.h"

#include <optional>
#include <vector>

namespace server {

class Database;

/// The kinds of error that a question can be reported for are numbered from 1.
constexpr int DEFECT_KINDS = 6;

enum class Review { Pending, Approved, Rejected };
enum class Verdict { Approval, Boring, TooHard, Report };

struct Suggestion {
    Question question;
    UserId author = NOBODY;
    Review review = Review::Pending;
};

class SuggestionStore {
public:
    explicit SuggestionStore(Database& database) : database_(database) {}

    std::optional<Suggestion> find(QuestionId id) const;
    /// The newest first, as many as the limit.
    std::vector<Question> writtenBy(UserId author, Review review, int limit) const;
    int countWrittenBy(UserId author, Review review) const;
    /// The oldest pending questions that the player neither wrote nor rated.
    std::vector<Question> toRate(UserId rater, std::string_view language, int category) const;
    std::vector<Question> approved(const Language& language, int category) const;

    void add(UserId author, std::string_view language, const Question& question);
    /// Replaces a question, which is then rated afresh.
    void rewrite(const Question& question);
    void setReview(QuestionId id, Review review);

    /// A player gives one verdict, but a report may name several defects. The defect is 0 outside reports.
    bool mayRate(QuestionId id, UserId rater, int defect) const;
    void rate(QuestionId id, UserId rater, Verdict verdict, int defect);
    int playersWhoGave(QuestionId id, Verdict verdict) const;
    int reportsOf(QuestionId id, int defect) const;

private:
    Database& database_;
};

} // namespace server
