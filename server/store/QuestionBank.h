#pragma once

// Hands out the questions in play, shipped and approved, so that nobody meets one again before a category is used up.

#include "server/rules/Question.h"

#include <map>
#include <span>
#include <vector>

namespace server {

class Database;
class Random;
class SuggestionStore;

class QuestionBank {
public:
    /// A file of the folder is read when its questions are first needed.
    QuestionBank(std::string folder, Database& database, const SuggestionStore& suggestions, Random& random);

    /// Different questions for these players: as many as asked for, or all that the category has.
    /// Refuses the request when it has none.
    std::vector<Question> deal(std::span<const UserId> players, const Language& language, int category, int count);

    /// A question dealt earlier. For one that has left the files since, every caller gets the same substitute.
    Question find(QuestionId id, const Language& language, int category);

private:
    std::vector<Question> inPlay(const Language& language, int category);
    std::vector<QuestionId> metBy(UserId player, const Language& language, int category) const;
    void remember(UserId player, const Language& language, std::span<const Question> dealt,
                  std::span<const Question> rest);

    std::string folder_;
    Database& database_;
    const SuggestionStore& suggestions_;
    Random& random_;
    std::map<std::pair<std::string_view, int>, std::vector<Question>> shipped_;
};

} // namespace server
