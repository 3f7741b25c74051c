#pragma once

// A quiz question, and the languages that questions come in.

#include "server/rules/Basics.h"

#include <string>
#include <string_view>

namespace server {

constexpr int ANSWERS = 4;
constexpr std::size_t MAX_QUESTION_LENGTH = 140;
constexpr std::size_t MAX_ANSWER_LENGTH = 40;

struct Question {
    QuestionId id = 0;
    int category = 0;
    std::string text;
    std::array<std::string, ANSWERS> answers;
    int right = 0; ///< Index into the answers; 0 until they are shuffled.
    std::string author;
    bool local = false; ///< Only known in the home country of its set.
};

struct Language {
    std::string_view code;
    std::string_view set; ///< The question set that it draws on; when that is not its own, without the local ones.
};

constexpr std::string_view FOOTBALL = "fut_es";

inline constexpr auto LANGUAGES = std::to_array<Language>(
    {{"en", "en"}, {"en_us", "en"}, {"es", "es"}, {"lt", "es"}, {"de", "de"}, {"fr", "fr"}, {FOOTBALL, FOOTBALL}});

/// Null for an unknown code.
constexpr const Language* findLanguage(std::string_view code) {
    for (const Language& language : LANGUAGES)
        if (language.code == code)
            return &language;
    return nullptr;
}

} // namespace server
