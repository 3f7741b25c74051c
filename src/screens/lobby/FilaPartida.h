#pragma once

// The row that stands for one game: its mode, language, opponents, score and remaining time. The screen that lists it
// binds its icons.

#include "ui/Maqueta.h"

namespace kwizendor {

class DatosListaJugadas;

class FilaPartida : public Sprite {
public:
    /// The screen that the row is laid out for.
    enum class Estilo { Principal, Terminadas };

    FilaPartida(const DatosListaJugadas& jugada, Estilo estilo);

    Sprite& ponerIconoCancelar();
    Sprite& ponerIconoChat(bool hayMensajes);

private:
    struct Medidas;
    static const Medidas& medidasDe(Estilo estilo);

    /// In design pixels: where a name beside the icons ends.
    float finDeNombre() const;
    /// An opponent's name in a row with several.
    Caja cajaDeContrario() const;
    float xContrario() const;
    void ponerNombre(const DatosListaJugadas& jugada);
    void ponerTiempo(const DatosListaJugadas& jugada);
    void ponerJuego(const DatosListaJugadas& jugada);
    /// Opponents count from 0.
    void ponerDatosContrin(const DatosListaJugadas& jugada, int i);
    bool esAlta() const { return contrarios_ > 1; }
    /// The grid height that lies so many pixels below the row's top.
    float desdeArriba(float pixeles) const { return (size().height - pixeles) / escalaY; }

    const Medidas& medidas_;
    /// From 1 to 5; any more are not shown.
    int contrarios_;
};

} // namespace kwizendor
