/*
 * Draws the nine cells of a three-in-a-row game and runs the round played for one of them. A tap
 * passes through elegirCasilla, which turns away moves out of turn and cells that cannot be won,
 * and records the chosen cell in datosPartida. The centre cell then gets a set mixed from several
 * categories, while the others play a round of their own category. When the questions close,
 * onOcultarPregunta refreshes the game and warns of too few hits.
 */
#include "screens/game/PantallaTresRaya.h"

#include "core/PublicidadAdmob.h"
#include "engine/Random.h"
#include "screens/game/IconoCategoria.h"

namespace kwizendor {
namespace {

constexpr std::array COLUMNAS{90.F, 240.F, 390.F};
constexpr std::array FILAS{650.F, 470.F, 288.F};
constexpr int LADO = 3;
constexpr int CASILLA_CENTRO = 4;
constexpr int ACIERTOS_MINIMOS = 2;
/// A cell won with every answer right cannot be taken.
constexpr std::string_view PLENO = "5";
constexpr std::string_view SIN_DUENO = "0";
/// For `Casilla3R::icono` 1, 2 and 3.
constexpr std::array INSIGNIAS{"ico_tres_raya_conseguido.png", "ico_tres_raya_noconseguido.png",
                               "ico_tres_raya_cambiodecolor.png"};

// The owner is kept as text, so the local id is converted before comparing.
bool esMia(const Casilla3R& casilla) {
    return casilla.idUsuario == std::to_string(Jugador::id());
}

} // namespace

Escena PantallaTresRaya::createScene(Ref<DatosPartida> partida) {
    return crearEscenaDeJuego<PantallaTresRaya>(std::move(partida));
}

Escena PantallaTresRaya::createScene(const std::string& idPartida) {
    return crearEscenaDeJuego<PantallaTresRaya>(idPartida);
}

void PantallaTresRaya::dibujarPartida() {
    ponerMarcoDeDuelo("fondo_tres_raya.jpg");
    cargarIconosCategoria(datosPartida->idioma);
    // Bounded by the list's size as well, so that a game with fewer than nine cells does not read
    // past its end.
    for (int casilla = 0; casilla < LADO * LADO && casilla < std::ssize(datosPartida->casillas3R); ++casilla)
        ponerPieza(casilla);

    if (esMiTurno())
        cargarPublicidadCompleta();
    terminarDuelo(Pendiente::NUEVO_TRES_RAYA);
    ofrecerComodines();
}

void PantallaTresRaya::ponerPieza(int casilla) {
    const Casilla3R& pieza = datosPartida->casillas3R[casilla];
    // The remainder gives the column and the quotient the row: cell 5 has 5 % 3 = 2 and 5 / 3 = 1,
    // which places it at x 390, y 470. FILAS goes down because the top row has the highest y.
    const Punto centro{COLUMNAS[casilla % LADO], FILAS[casilla / LADO]};
    if (pieza.idUsuario != SIN_DUENO)
        ponerFichaGanador(*this, esMia(pieza), centro.masPixeles(0, 3));

    const int categoria = Utilidades::aEntero(pieza.categoria);
    // A cell whose category yields no icon gets no tap handler, so it cannot be chosen.
    if (Sprite* icono = ponerIconoCategoria(*this, categoria, datosPartida->idioma, centro.masPixeles(0, -20)))
        tocarBt(*icono, [this, casilla] { elegirCasilla(casilla); }, {.anima = false});

    ponerLiteral(*this, pieza.aciertos, Letra::texto(26).negra(), centro.masPixeles(0, -130));
    // Badges count from 1, so `icono` 1 takes element 0; 0 or a number above 3 draws none.
    if (pieza.icono >= 1 && pieza.icono <= std::ssize(INSIGNIAS))
        ponerImagen(*this, INSIGNIAS[pieza.icono - 1], centro.masPixeles(-55, 60));
}

void PantallaTresRaya::elegirCasilla(int casilla) {
    engine::log("datos->tuturno {}", datosPartida->tuturno);
    engine::log("datos->estado {}", datosPartida->estado);
    if (!esMiTurno()) {
        mostrarAlerta("le_toca_jugar");
        return;
    }
    const Casilla3R& pieza = datosPartida->casillas3R[casilla];
    // The player's own cells and those won with full marks ignore the tap without a message.
    if (esMia(pieza) || pieza.aciertos == PLENO)
        return;

    const int categoria = Utilidades::aEntero(pieza.categoria);
    // resultadoDeRonda sends this as the cell being played for, so it is set before either kind of
    // round starts.
    datosPartida->casilla = casilla;
    if (casilla == CASILLA_CENTRO) {
        PublicidadAdmob::quitarPublicidadBanner();
        engine::log("categoriaPreg {}", categoria);
        asegurarPreguntas({.minimo = 1}, [this] { mostrarPreguntasDelCentro(); });
    } else {
        jugarRonda(categoria);
    }
}

// Draws a random category for each question, so a category can come up more than once. Each pass
// either adds a question or discards a category that has run out, which guarantees that the loop
// ends. If every category runs out first, the set is shorter than PREGUNTAS_POR_RONDA.
void PantallaTresRaya::mostrarPreguntasDelCentro() {
    std::vector<int> conPreguntas = Reserva{}.categorias;
    std::vector<Pregunta> serie;
    while (std::ssize(serie) < PREGUNTAS_POR_RONDA && !conPreguntas.empty()) {
        const int categoria = conPreguntas[engine::random().below(static_cast<int>(conPreguntas.size()))];
        if (auto sacadas = sacarPreguntas({categoria}); sacadas.empty())
            std::erase(conPreguntas, categoria);
        else
            serie.push_back(std::move(sacadas.front()));
    }
    mostrarAlertaPregunta(std::move(serie), PREGUNTAS_POR_RONDA);
}

void PantallaTresRaya::onOcultarPregunta() {
    engine::log("onOcultarPregunta");
    ponerDatosPartida(datosPartida);
    // With 0 or 1 hits the player is told that the minimum was missed; from 2 on, only the banner
    // returns.
    if (aciertos >= ACIERTOS_MINIMOS)
        PublicidadAdmob::ponerVisibleBanner();
    else
        mostrarAlerta("tres_raya_minimo_aciertos");
    esperarPublicidad();
}

void PantallaTresRaya::onConfirmar() {
    // The banner comes back whatever was confirmed, but only a pending rematch sends a request.
    PublicidadAdmob::ponerVisibleBanner();
    if (accionPendiente == Pendiente::NUEVO_TRES_RAYA)
        pedirRevancha(Constantes::ACCION_PARTIDA_USUARIO_3R_SIN_RECARGA);
}

} // namespace kwizendor
