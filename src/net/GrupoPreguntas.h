#pragma once

// A group of questions: to be played, to be validated, or the player's own suggestions with their error reports.

#include "core/Pregunta.h"
#include "net/BaseBean.h"

namespace kwizendor {

class GrupoPreguntas : public BaseBean {
public:
    int countPreguntas() const { return miembro("preguntas").cuantos(); }
    Pregunta getPreguntas(int i) const;
    std::vector<Pregunta> getPreguntas() const;
};

} // namespace kwizendor
