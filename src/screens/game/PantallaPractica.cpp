/*
 * Plays sets of seven questions in a loop: mostrarPreguntas makes sure there are enough,
 * empezarSerie opens them, and onOcultarPregunta shows the number of hits and asks whether to go
 * on. Confirming starts again with the same `categoria_`, and cancelling leaves for the main
 * screen.
 */
#include "screens/game/PantallaPractica.h"

#include "core/PublicidadAdmob.h"
#include "engine/Pictures.h"

namespace kwizendor {
namespace {

constexpr int TODAS_LAS_CATEGORIAS = 0;
constexpr int PREGUNTAS_POR_SERIE = 7;

} // namespace

Escena PantallaPractica::createScene(const std::string& idioma, int categoria) {
    return crearEscenaConTag<PantallaPractica>(TAG_ESCENA_DETALLE, idioma, categoria);
}

bool PantallaPractica::init(const std::string& idioma, int categoria) {
    Alertas::init();
    PublicidadAdmob::quitarPublicidadBanner();
    teclaAtras(irAPrincipal, AlCancelar::DejarBanner);
    engine::pictures().dropUnused();

    publicidad.cambiarPausa(0s);
    categoria_ = categoria;
    // The record is made here instead of loaded, and is given just the mode and the language.
    datosPartida = engine::make<DatosPartida>();
    datosPartida->modoJuego = Constantes::PARAM_MODO_PARTIDA_PRACTICA;
    datosPartida->idioma = idioma;
    mostrarPreguntas();
    return true;
}

// The mixed set needs one question of each category, 1 × 7 = 7. A single category must have at
// least 7 + 1 = 8 available, of which the set takes 7.
void PantallaPractica::mostrarPreguntas() {
    // A set is asked from its end, so the mixed one runs from category 1 to 7.
    if (categoria_ == TODAS_LAS_CATEGORIAS)
        asegurarPreguntas({.minimo = 1}, [this] { empezarSerie(sacarPreguntas({7, 6, 5, 4, 3, 2, 1})); });
    else
        asegurarPreguntas({.categorias = {categoria_}, .minimo = PREGUNTAS_POR_SERIE + 1},
                          [this] { empezarSerie(sacarPreguntas({categoria_}, PREGUNTAS_POR_SERIE)); });
}

void PantallaPractica::empezarSerie(std::vector<Pregunta> serie) {
    // The full-screen ad is preloaded only if the set did open.
    if (mostrarAlertaPregunta(std::move(serie), PREGUNTAS_POR_SERIE))
        PublicidadCompleta::precargar();
}

void PantallaPractica::onOcultarPregunta() {
    mostrarAlertaConfirmacion(fmt::format("{} {}. {}", Utilidades::obtenerCadenaIdioma("has_acertado"), aciertos,
                                          Utilidades::obtenerCadenaIdioma("volver_jugar_2")),
                              "alerta_ronda_final.png");
    esperarPublicidad();
}

} // namespace kwizendor
