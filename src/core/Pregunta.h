#pragma once

// One multiple-choice question.

#include <string>

namespace kwizendor {

struct Pregunta {
    int idPregunta = 0;
    /// 1 to 7.
    int categoria = 0;
    std::string pregunta;
    std::string res1;
    std::string res2;
    std::string res3;
    std::string res4;
    /// The number of the right answer, 1 to 4.
    int correcta = 0;
    /// The player who wrote it, if any.
    std::string autor;

    // How often each kind of error was reported. Sent only with the player's own questions.
    int error1 = 0;
    int error2 = 0;
    int error3 = 0;
    int error4 = 0;
    int error5 = 0;
    int error6 = 0;

    bool operator==(const Pregunta&) const = default;
};

} // namespace kwizendor
