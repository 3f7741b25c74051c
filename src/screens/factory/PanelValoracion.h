#pragma once

// The three ratings and six defects that slide in once a suggested question has been answered. After a report the
// ratings give way to a button that moves on.

#include "ui/Alertas.h"

namespace kwizendor {

class PanelValoracion : public Node {
public:
    struct Acciones {
        /// Gets the server action of the rating.
        std::function<void(const char*)> valorar;
        std::function<void(int tipoErrorPregunta)> informarError;
        Accion continuar;
    };

    PanelValoracion(Alertas& pantalla, const Acciones& acciones);

    void ofrecer(engine::Seconds retraso);
    /// Puts everything back below the screen at once, even in the middle of a slide.
    void retirar();

private:
    struct Deslizante {
        Ref<Sprite> boton;
        Punto fuera;
        Punto dentro;
    };

    void mostrarContinuar(bool continuar);

    std::vector<Deslizante> deslizantes_;
    Ref<Node> capaValoraciones_;
    Ref<Sprite> btContinuar_;
};

/// The move with which answers leave and ratings come in.
void deslizar(Node& nodo, engine::Seconds retraso, engine::Vec2 destino);

} // namespace kwizendor
