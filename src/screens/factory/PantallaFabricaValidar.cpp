/*
 * Shows stored suggestions one at a time, lets the player answer, and then offers a panel to rate
 * or report them. buscarPreguntasValidar takes the next question from the local store and asks the
 * server for a group only when the store has none to give. An answer leads from miRespuestaTocada
 * through preguntaContestada to the panel, and continuar starts the round again. puedoResponder is
 * closed at each of these steps and opened by a delayed call; all delays share the key ESPERA.
 */
#include "screens/factory/PantallaFabricaValidar.h"

#include "core/FicheroPreguntasValidar.h"
#include "core/Sonidos.h"
#include "net/GrupoPreguntas.h"
#include "net/HacerPeticion.h"
#include "net/PreguntaError.h"
#include "screens/factory/BarraCategoria.h"
#include "screens/factory/Fabrica.h"
#include "screens/factory/PantallaFabricaSugerirValidar.h"

namespace kwizendor {
namespace {

/// The screen waits for one thing at a time, so each wait replaces the last.
constexpr std::string_view ESPERA = "espera";

const char* siONo(bool valor) {
    return valor ? "SI" : "NO";
}

} // namespace

Escena PantallaFabricaValidar::createScene(const std::string& idioma, int categoria) {
    return crearEscenaConTag<PantallaFabricaValidar>(TAG_ESCENA_DETALLE, idioma, categoria);
}

bool PantallaFabricaValidar::init(const std::string& idiomaElegido, int categoriaElegida) {
    Alertas::init();
    idioma = idiomaElegido;
    categoria = categoriaElegida;
    const Accion volver =
        irA<PantallaFabricaSugerirValidar>(Desde::Izquierda, PantallaFabricaSugerirValidar::Tarea::Validar);
    teclaAtras(volver, AlCancelar::DejarBanner);

    hoja_ = add(engine::make<HojaPregunta>(30));
    // Answers are numbered from 1, to be compared directly with the question's correcta. Each
    // closure captures its number before the increment, so the first box reports 1.
    for (int numero = 1; const auto& respuesta : hoja_->respuestas())
        tocarBt(*respuesta.cajon, [this, tocada = numero++] { miRespuestaTocada(tocada); }, {.anima = false});

    panel_ = add(engine::make<PanelValoracion>(
        *this, PanelValoracion::Acciones{.valorar = [this](const char* accion) { valorar(accion); },
                                         .informarError = [this](int tipo) { informarError(tipo); },
                                         .continuar = [this] { continuar(); }}));

    ponerImagenCategoria(*this, categoria, 1);
    tocarBt(ponerBtAtras(*this), volver, {.anima = false});
    etiquetaAutor_ = ponerLiteral(*this, "", Letra::texto(32).sinPasarDe(320), {240, 765}, 1);

    buscarPreguntasValidar();
    return true;
}

bool PantallaFabricaValidar::admiteToques() const {
    engine::log("puedoResponder {} hayPopup {} hayCargando {}", siONo(puedoResponder), siONo(hayPopup),
                siONo(hayCargando));
    // Adds this screen's own pause to the conditions of the base class; both must allow the tap.
    return puedoResponder && Alertas::admiteToques();
}

void PantallaFabricaValidar::onCancel() {
    cambiarEscena(PantallaFabricaSugerirValidar::createScene(PantallaFabricaSugerirValidar::Tarea::Validar),
                  Desde::Derecha);
}

void PantallaFabricaValidar::buscarPreguntasValidar() {
    if (mostrarSiguientePregunta())
        return;
    auto peticion = nuevaPeticion<GrupoPreguntas>(Constantes::ACCION_OBTENER_PREG_VALIDAR);
    peticion.set("categoria", categoria).set("idioma", idioma);
    // An error is taken as there being nothing to rate, and ends in the same alert as an empty
    // store.
    pedir(peticion.serialize(), &PantallaFabricaValidar::recibirGrupoPreguntas,
          envioDeFabrica(numReenvios_, [this](const ErrorPeticion&) { avisarSinPreguntas(); }));
}

// The group goes into the store and is read back from it, as on any later turn. If that still
// yields nothing, the player is told instead of the server being asked again, so an empty group
// cannot cause endless requests.
void PantallaFabricaValidar::recibirGrupoPreguntas(const GrupoPreguntas& grupo) {
    FicheroPreguntasValidar::guardarPreguntas(grupo.getPreguntas(), categoria, idioma);
    if (!mostrarSiguientePregunta())
        avisarSinPreguntas();
}

void PantallaFabricaValidar::avisarSinPreguntas() {
    puedoResponder = false;
    mostrarAlerta("error_no_hay_mas_preg");
}

bool PantallaFabricaValidar::mostrarSiguientePregunta() {
    // A damaged record leaves the queue without giving a question.
    for (int quedan = FicheroPreguntasValidar::obtenerNumPreg(categoria, idioma);
         quedan >= FicheroPreguntasValidar::MIN_NUM_PREGUNTAS; --quedan) {
        // Each pass takes one record out, readable or not. If the minimum were 1, with three
        // stored and the first two damaged, the third pass would show its question; with all three
        // damaged the loop ends after it and the result is false.
        if (auto sacadas = FicheroPreguntasValidar::obtenerPreguntas(categoria, idioma, 1); !sacadas.empty()) {
            mostrarPregunta(std::move(sacadas.front()));
            return true;
        }
    }
    return false;
}

void PantallaFabricaValidar::mostrarPregunta(Pregunta pregunta) {
    preguntaActual = std::move(pregunta);
    panel_->retirar();
    hoja_->ponerPregunta(preguntaActual);
    // The letters are chosen anew from each text, so this has to follow ponerPregunta, which sets
    // the texts.
    for (const auto& [cajon, etiqueta] : hoja_->respuestas())
        etiqueta->setStyle(HojaPregunta::letraDeRespuesta(etiqueta->text()));
    etiquetaAutor_->setText(textoDeAutor(preguntaActual));
    ponerPuedoResponder(0.5s);
}

// Taps are closed first, so one question takes one answer. A miss stays on view for 1.5 seconds
// against 0.5 for a hit, with the right answer marked in both cases.
void PantallaFabricaValidar::miRespuestaTocada(int respuesta) {
    puedoResponder = false;
    hoja_->marcarBuena(preguntaActual.correcta);
    const bool acierta = respuesta == preguntaActual.correcta;
    if (acierta) {
        Sonidos::sonarRespuestaBuena();
    } else {
        Sonidos::sonarRespuestaMala();
        hoja_->marcarMala(respuesta);
    }
    const auto seguir = [this] { preguntaContestada(); };
    after(acierta ? 0.5s : 1.5s, seguir, ESPERA);
}

// The boxes leave to the left one after another, delayed by 0, 0.15, 0.3 seconds and so on, each
// at its own height. The panel is offered at 0.6 seconds and taps open again at 0.8, once it has
// begun to appear.
void PantallaFabricaValidar::preguntaContestada() {
    engine::Seconds retraso{};
    for (const auto& [cajon, etiqueta] : hoja_->respuestas()) {
        deslizar(*cajon, retraso, {-300 * escalaX, cajon->position().y});
        retraso += 0.15s;
    }
    panel_->ofrecer(0.6s);
    ponerPuedoResponder(0.8s);
}

void PantallaFabricaValidar::ponerPuedoResponder(engine::Seconds espera) {
    const auto permitir = [this] { puedoResponder = true; };
    after(espera, permitir, ESPERA);
}

// The request is built before moving on, because continuar can replace preguntaActual, whose id it
// carries. No handler is passed, so the next question does not wait for the answer.
void PantallaFabricaValidar::valorar(const char* accion) {
    HacerPeticion::peticion(peticionSobrePregunta(accion).serialize());
    continuar();
}

// Sends the defect but keeps the question; moving on is left to the panel's separate continuar
// action.
void PantallaFabricaValidar::informarError(int tipoErrorPregunta) const {
    PreguntaError peticion = peticionSobrePregunta(Constantes::ACCION_INFORMAR_ERROR_PREGUNTA_USUARIOS);
    HacerPeticion::peticion(peticion.set("miErrorPreg", tipoErrorPregunta).serialize());
}

// Taps stay closed while a question is sought. mostrarPregunta opens them again after its delay,
// and without a question they remain closed.
void PantallaFabricaValidar::continuar() {
    puedoResponder = false;
    buscarPreguntasValidar();
}

PreguntaError PantallaFabricaValidar::peticionSobrePregunta(const char* accion) const {
    auto peticion = nuevaPeticion<PreguntaError>(accion);
    peticion.set("idPregunta", preguntaActual.idPregunta);
    return peticion;
}

} // namespace kwizendor
