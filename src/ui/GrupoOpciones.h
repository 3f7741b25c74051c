#pragma once

// Buttons of which one at most is chosen. That one shows its "_on" picture, the others their "_off" picture.

#include "ui/Maqueta.h"
#include "ui/Toque.h"

#include <optional>

namespace kwizendor {

class Alertas;

class GrupoOpciones : public Node {
public:
    explicit GrupoOpciones(Alertas& pantalla, Toque toque = {.anima = false});

    /// Adds an option with the pictures of `conEstado(base, …)`. A tap chooses it and then runs `alElegir`.
    Sprite& poner(std::string base, Punto centro, Accion alElegir = {});
    /// Options count from 0, in the order added. This runs no action.
    void marcar(std::size_t opcion);
    std::optional<std::size_t> elegida() const { return elegida_; }

private:
    struct Opcion {
        std::string base;
        Ref<Sprite> boton;
    };

    Alertas& pantalla_;
    Toque toque_;
    std::vector<Opcion> opciones_;
    std::optional<std::size_t> elegida_;
};

} // namespace kwizendor
