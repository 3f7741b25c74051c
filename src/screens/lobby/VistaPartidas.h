#pragma once

// The list in which the lobby shows games and tournaments: sections of rows, each under a coloured header.

#include "engine/ListView.h"
#include "ui/Maqueta.h"

namespace kwizendor {

struct Seccion {
    std::string_view cabecera;
    /// A text key.
    std::string_view titulo;
    /// Of the title, in design pixels.
    Caja cajaTitulo = Caja::enPixeles(400 * escalaX, 50);
};

inline constexpr Seccion SECCION_TE_TOCA{"cabecera_verde.png", "te_toca_jugar"};
inline constexpr Seccion SECCION_LE_TOCA{"cabecera_naranja.png", "le_toca_jugar"};
inline constexpr Seccion SECCION_TERMINADAS{"cabecera_rojo.png", "terminadas"};

class VistaPartidas : public engine::ListView {
public:
    /// As wide as the screen, from the grid height `base` upwards.
    VistaPartidas(float base, float alto);

    Sprite& ponerCabecera(const Seccion& seccion, std::function<void()> alElegir = {});
};

/// The small flag of a question language.
std::string_view banderaDeFila(std::string_view idioma);

} // namespace kwizendor
