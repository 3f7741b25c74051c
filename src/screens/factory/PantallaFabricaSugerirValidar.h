#pragma once

// Chooses the language and the category in which to suggest questions, or to rate them.

#include "ui/Alertas.h"
#include "ui/SelectorIdioma.h"

namespace kwizendor {

class PantallaFabricaSugerirValidar : public Alertas {
public:
    /// What the chosen language and category are for.
    enum class Tarea { Sugerir, Validar };

    static Escena createScene(Tarea tarea);
    bool init(Tarea tarea);

private:
    void elegirCategoria(int categoria) const;
    void explicarUnaVez();

    bool validar_ = false;
    Ref<SelectorIdioma> selector_;
};

} // namespace kwizendor
