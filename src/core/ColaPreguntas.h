#pragma once

// A first-in, first-out queue of questions of one category and language, kept as one text in the local store.

#include "core/Pregunta.h"

#include <string_view>
#include <vector>

namespace kwizendor {

class ColaPreguntas {
public:
    ColaPreguntas(std::string_view prefijo, int categoria, std::string_view idioma);

    /// Leaves out a question that would not read back the same, such as one with a separator in its text.
    void anadir(const std::vector<Pregunta>& preguntas) const;
    int contar() const;
    /// Takes the oldest `n` records, or all for a negative `n`. A damaged record is taken too, but not returned.
    std::vector<Pregunta> sacar(int n) const;

private:
    std::vector<std::string> leerRegistros() const;

    std::string clave_;
    int categoria_;
};

} // namespace kwizendor
