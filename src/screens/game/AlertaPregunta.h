#pragma once

// The base of every screen that asks questions. It keeps the question cache filled, runs a set one question at a time
// with its clock and wildcards, reports the result in the form of the game's mode, and shows the full-screen
// advertisement between sets. The definitions are split by topic, in AlertaPregunta*.cpp.

#include "core/FicheroPreguntas.h"
#include "screens/game/ResultadoSerie.h"
#include "screens/game/VistaPregunta.h"
#include "ui/Alertas.h"
#include "ui/PublicidadCompleta.h"

namespace kwizendor {

/// The questions that must be cached, in the game's language, before a set can be drawn.
struct Reserva {
    /// Examined in this order.
    std::vector<int> categorias{1, 2, 3, 4, 5, 6, 7};
    /// A category with fewer is fetched.
    int minimo = FicheroPreguntas::MIN_NUM_PREGUNTAS;
    /// Once it has to be fetched, groups are asked for until it holds this many.
    int objetivo = minimo;
};

class AlertaPregunta : public Alertas {
public:
    bool hayPopupPregunta = false;

    /// The question on display while it can be answered; null at any other time.
    const Pregunta* preguntaPorResponder() const { return puedoResponder ? &preguntaActual() : nullptr; }

protected:
    /// The text key for questions that are missing or cannot be played.
    static constexpr const char* ERROR_PREGUNTAS = "error_preguntas";
    /// How often a game or its questions are asked for again.
    static constexpr int REENVIOS_CARGA = 21;
    /// How often a result or a change of wildcards is posted again.
    static constexpr int REENVIOS_JUGADA = 20;

    // The question cache.

    /// Runs `seguir` as soon as the cache holds the reserve, fetching under the loading overlay what it lacks.
    void asegurarPreguntas(const Reserva& reserva, const Accion& seguir);
    /// Takes `porCategoria` cached questions of each category, in the order given.
    std::vector<Pregunta> sacarPreguntas(const std::vector<int>& categorias, int porCategoria = 1) const;

    // A set.

    /// Asks the first `n` questions, from last to first. False while a set is open, and for a short or damaged set,
    /// which shows a failure instead. With `porRespuesta` the screen hears of each answer, and nothing is sent.
    bool mostrarAlertaPregunta(std::vector<Pregunta> serie, int n, bool porRespuesta = false);

    /// Only with `porRespuesta`.
    virtual void onRespuestaPregunta(int /*restantes*/, bool /*acertada*/) {}
    // How the set ended. Each runs after the popup and the loading overlay have gone.
    virtual void onOcultarPregunta() = 0;
    /// The result did not reach the server, and stays stored for the main screen to post.
    virtual void onOcultarPreguntaError() {}
    virtual void onOcultarPreguntaRondaFinalGanada() {}
    virtual void onOcultarPreguntaRondaFinalFallada() {}

    /// Adds "aciertoCat1" to "falloCat7": the hits and misses that no request has carried yet.
    void anadirRecuento(BaseBean& peticion) const;
    void borrarRecuento();
    /// Copies the winner, the score, the star at stake and the other player into the record.
    void anotarResultadoReto(const DatosListaJugadas& respuesta);
    /// The uses left in this game of wildcard 1, 2 or 3.
    static int& usosDeComodin(DatosPartida& partida, int numero);

    // The full-screen advertisement, in the order of networks of the latest game loaded.

    /// Shows it now.
    void ponerPublicidadCompleta() { publicidad.mostrar(Constantes::ORDEN_PUBLICIDAD); }
    /// Shows it in the next frame.
    void programarPublicidad() { publicidad.programar(Constantes::ORDEN_PUBLICIDAD); }
    /// The same, with taps held back until it is over.
    void esperarPublicidad();
    bool dejamosPulsarPartida() const { return publicidad.dejaPulsar(); }
    void dejarPulsarPartida() { publicidad.dejarPulsar(); }
    bool admiteTeclaAtras() const override { return dejamosPulsarPartida(); }

    static void irAPrincipal();

    /// A duel's or a three-in-a-row game's is replaced by the server's answer to each set.
    Ref<DatosPartida> datosPartida;
    /// Right answers in the latest set.
    int aciertos = 0;

    // What a set of the board is about, for the board to fill in beforehand.
    bool esEstrella = false;
    bool esReto = false;
    bool esRondaFinal = false;
    /// The opponent picked among several; 0 for none.
    int idContrinSelec = 0;
    /// The latest answer took a star from an opponent. The record's stars are up to date in any case.
    bool esRobo = false;

    PublicidadCompleta publicidad{*this};

private:
    using Final = void (AlertaPregunta::*)();

    void pedirGrupo(int categoria, const Reserva& reserva, const Accion& seguir);
    int enCache(int categoria) const { return FicheroPreguntas::obtenerNumPreg(categoria, datosPartida->idioma); }

    static bool esCategoria(int categoria) { return categoria >= 1 && categoria <= Constantes::NUM_CATEGORIAS; }
    static bool sePuedeJugar(const Pregunta& pregunta);
    const Pregunta& preguntaActual() const { return preguntas.at(numPreguntas - 1); }
    void listenerTocarPregunta();
    void mostrarSiguientePregunta();
    void bajarTiempo();
    void detenerPregunta(engine::Seconds hastaLaSiguiente);
    void miRespuestaTocada(int respuesta);
    void rondaTerminada(Final final = &AlertaPregunta::onOcultarPregunta);

    /// The third needs a cached question of the category to swap in.
    bool sePuedeUsar(int comodin) const;
    void usarComodin(int numero);
    void cobrarComodin(int numero);
    void quitarRespuestaMala();
    void cambiarPregunta();

    Serie serieEnCurso() const;
    void anotarEstrellas(const ResultadoSerie& resultado);
    void guardarResultado(const ResultadoSerie& resultado);
    /// Sends the result, or closes at once when the server need not hear of it.
    void terminarSerie(const ResultadoSerie& resultado);
    void recibirMandarPreguntas(const DatosListaJugadas& respuesta);

    Ref<VistaPregunta> capaPregunta;
    std::vector<Pregunta> preguntas;
    /// Not yet answered, the one on display included.
    int numPreguntas = 0;
    /// Tenths of a second left.
    int tiempoPregunta = 0;
    bool porRespuesta_ = false;
    bool puedoResponder = false;
    PorCategoria aciertosCat{};
    PorCategoria fallosCat{};
    /// 1 where the latest set's question of that category was answered right.
    PorCategoria respuestas{};
    /// Failed and fruitless answers since the cache last grew.
    int reenviosGrupo_ = 0;
};

} // namespace kwizendor
