/*
 * Creates all its buttons once, out of sight, and from then on only moves, shows and hides them.
 * `deslizantes_` records for each sliding button its place outside and inside; `ofrecer` sends
 * them in and `retirar` puts them back, ready for the next question. Reporting a defect switches
 * the panel from the ratings to the continue button before the owner's callback runs.
 */
#include "screens/factory/PanelValoracion.h"

#include "screens/factory/Fabrica.h"
#include "screens/factory/HojaPregunta.h"

namespace kwizendor {
namespace {

// A rating's picture, text key and server action, and the height at which it comes to rest.
struct Valoracion {
    const char* imagen;
    const char* clave;
    const char* accion;
    float y;
};

constexpr Valoracion VALORACIONES[] = {
    {"cajon_respuesta_buena.png", "es_correcta", Constantes::ACCION_VALIDAR_PREGUNTA_CORRECTA, 440},
    {"cajon_respuesta_aburrida.png", "es_aburrida", Constantes::ACCION_VALIDAR_PREGUNTA_ABURRIDA, 360},
    {"cajon_respuesta_no_me_la_se.png", "no_me_la_se", Constantes::ACCION_VALIDAR_PREGUNTA_NO_ME_LA_SE, 280},
};

// Two columns of three, indexed by defect number less one: defect 3 goes to {120, 120}.
constexpr std::array<Punto, NUM_TIPOS_ERROR> LUGARES_ERROR{
    {{120, 190}, {360, 190}, {120, 120}, {360, 120}, {120, 50}, {360, 50}}};

constexpr Punto FUERA_VALORACION{240, -230};
constexpr Punto FUERA_ERROR{240, -420};

Sprite& ponerCajon(Node& padre, std::string_view imagen, std::string_view clave, Punto centro) {
    Sprite& cajon = ponerImagen(padre, imagen, centro);
    cajon.setScale({1, 0.9F});
    ponerTexto(cajon, clave, HojaPregunta::letraDeRespuesta(32), HojaPregunta::CENTRO_RESPUESTA);
    return cajon;
}

} // namespace

// The ratings get a layer of their own, so that one call hides or shows them together.
PanelValoracion::PanelValoracion(Alertas& pantalla, const Acciones& acciones) : capaValoraciones_(ponerCapa(*this)) {
    const Toque sinRebote{.anima = false};
    for (const Valoracion& valoracion : VALORACIONES) {
        Sprite& boton = ponerCajon(*capaValoraciones_, valoracion.imagen, valoracion.clave, FUERA_VALORACION);
        // `bind_front` stores a copy of the callback, which therefore outlives `acciones`.
        pantalla.tocarBt(boton, std::bind_front(acciones.valorar, valoracion.accion), sinRebote);
        deslizantes_.push_back({boton, FUERA_VALORACION, {240, valoracion.y}});
    }

    // Outside the ratings' layer, or it would vanish with them. It takes the middle rating's place
    // and is not in `deslizantes_`, so it appears there without sliding.
    btContinuar_ = ponerCajon(*this, "cajon_respuesta_buena.png", "continuar", {240, 360});
    pantalla.tocarBt(*btContinuar_, acciones.continuar, sinRebote);
    mostrarContinuar(false);

    for (int tipo = 1; tipo <= NUM_TIPOS_ERROR; ++tipo) {
        Sprite& boton = ponerImagen(*this, "cajon_error.png", FUERA_ERROR);
        ponerTexto(boton, claveDeError(tipo), Letra::texto(20).caja(Caja::enPixeles(200, 80)).centrada().aMediaAltura(),
                   {110, 33});
        // `&boton` refers to the sprite itself, not to the loop's variable. The tapped button
        // hides, so that defect cannot be tapped again until `retirar`; the other defects stay
        // available.
        const auto informar = [this, &boton, tipo, informarError = acciones.informarError] {
            boton.setVisible(false);
            mostrarContinuar(true);
            informarError(tipo);
        };
        pantalla.tocarBt(boton, informar, sinRebote);
        deslizantes_.push_back({boton, FUERA_ERROR, LUGARES_ERROR.at(tipo - 1)});
    }
}

void PanelValoracion::ofrecer(engine::Seconds retraso) {
    // All get the same delay and so arrive together. Visibility is not touched here.
    for (const Deslizante& deslizante : deslizantes_)
        deslizar(*deslizante.boton, retraso, deslizante.dentro);
}

void PanelValoracion::retirar() {
    mostrarContinuar(false);
    for (const Deslizante& deslizante : deslizantes_) {
        // Stopped first, or a pending slide would bring the button back in. `setVisible(true)`
        // restores a defect that was reported.
        deslizante.boton->stopActions();
        deslizante.boton->setPosition(deslizante.fuera).setVisible(true);
    }
}

void PanelValoracion::mostrarContinuar(bool continuar) {
    btContinuar_->setVisible(continuar);
    capaValoraciones_->setVisible(!continuar);
}

void deslizar(Node& nodo, engine::Seconds retraso, engine::Vec2 destino) {
    // With a delay of 1 s the node rests at 1.5 s; `BackOut` runs slightly past the target and
    // returns.
    nodo.run({act::wait(retraso), act::moveTo(0.5s, destino, engine::Ease::BackOut)});
}

} // namespace kwizendor
