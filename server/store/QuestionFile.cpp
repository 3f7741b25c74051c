/*
 * Reads one set's questions of one category from a text file, skipping blank lines and those that
 * start with #. The first malformed line throws, so a caller never gets part of a file.
 */
#include "server/store/QuestionFile.h"

#include "server/wire/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace server {
namespace {

constexpr std::string_view AUTHOR = "Kwizendor";
// The question and its answers, without the optional mark at the end.
constexpr std::size_t FIELDS = 1 + ANSWERS;

/// Ids from here on belong to shipped questions; the players' own count up from 1.
constexpr std::uint32_t FIRST_SHIPPED_ID = 1U << 30;

/// Made from the line (FNV-1a), so that a question keeps its id when others are added or removed.
QuestionId idOf(std::string_view line) {
    std::uint32_t hash = 2166136261U;
    // Going through unsigned char keeps bytes above 127 from turning negative before they are
    // mixed in.
    for (const unsigned char byte : line)
        hash = (hash ^ byte) * 16777619U;
    // The result lies from 2^30 to 2^31 - 1, so it also fits a signed 32-bit number. A hash of
    // 3000000000 leaves 852516352 and gives the id 1926258176.
    return static_cast<QuestionId>(FIRST_SHIPPED_ID + hash % FIRST_SHIPPED_ID);
}

std::vector<std::string> splitFields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream stream(line);
    // A separator at the very end of the line adds no empty field, but two in a row do, and the
    // reader below rejects that.
    for (std::string field; std::getline(stream, field, '|');)
        fields.emplace_back(trimmed(field));
    return fields;
}

} // namespace

std::vector<Question> readQuestionFile(const std::string& folder, std::string_view set, int category) {
    const std::string path = fmt::format("{}/{}/{}.txt", folder, set, category);
    std::ifstream file(path);
    std::vector<Question> questions;
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        // Counted before any line is skipped, so that the number in the error is the line's place
        // in the file.
        ++number;
        if (trimmed(line).empty() || trimmed(line).starts_with('#'))
            continue;
        const std::vector<std::string> fields = splitFields(line);
        // Only a sixth field can be the mark; "local" as the fifth is an ordinary answer.
        const bool local = fields.size() == FIELDS + 1 && fields.back() == "local";
        if ((fields.size() != FIELDS && !local) || std::ranges::count(fields, "") > 0)
            throw std::runtime_error(fmt::format("{}:{}: expected a question and four answers", path, number));
        // The id comes from the whole untrimmed line, so any edit, even to spacing or the mark,
        // makes it a new question to those who met it.
        questions.push_back({.id = idOf(line),
                             .category = category,
                             .text = fields[0],
                             .answers = {fields[1], fields[2], fields[3], fields[4]},
                             .author = std::string(AUTHOR),
                             .local = local});
    }
    return questions;
}

} // namespace server
