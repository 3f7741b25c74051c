#pragma once

// Reads the shipped questions: one a line, as "question | right | wrong | wrong | wrong", then "| local" if it is.

#include "server/rules/Question.h"

#include <vector>

namespace server {

/// Reads FOLDER/SET/CATEGORY.txt; a missing file holds no questions. Throws on a malformed line, naming it.
std::vector<Question> readQuestionFile(const std::string& folder, std::string_view set, int category);

} // namespace server
