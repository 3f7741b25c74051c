#include "ui/GrupoOpciones.h"

#include "ui/Alertas.h"

namespace kwizendor {

GrupoOpciones::GrupoOpciones(Alertas& pantalla, Toque toque) : pantalla_(pantalla), toque_(std::move(toque)) {}

Sprite& GrupoOpciones::poner(std::string base, Punto centro, Accion alElegir) {
    Sprite& boton = ponerImagen(*this, conEstado(base, false), centro);
    const auto elegir = [this, opcion = opciones_.size(), alElegir = std::move(alElegir)] {
        marcar(opcion);
        if (alElegir)
            alElegir();
    };
    pantalla_.tocarBt(boton, elegir, toque_);
    opciones_.push_back({std::move(base), boton});
    return boton;
}

void GrupoOpciones::marcar(std::size_t opcion) {
    elegida_ = opcion;
    for (std::size_t i = 0; i < opciones_.size(); ++i)
        opciones_[i].boton->setPicture(conEstado(opciones_[i].base, i == opcion));
}

} // namespace kwizendor
