#include "screens/lobby/FilaPartida.h"

#include "core/Constantes.h"
#include "core/Utilidades.h"
#include "engine/Log.h"
#include "screens/lobby/Flor.h"
#include "screens/lobby/RegistroPartida.h"
#include "screens/lobby/VistaPartidas.h"
#include "ui/Jugador.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace kwizendor {
namespace {

/// By the number of opponents.
constexpr std::array FONDOS{"sec_reja.png", "sec_reja_2_jug.png", "sec_reja_3_jug.png", "sec_reja_4_jug.png",
                            "sec_reja_5_jug.png"};
/// By `TipoPendiente`.
constexpr std::array TEXTOS_PENDIENTE{"esperando_contrincante", "esperando_confirmacion", "confirma_partida"};

constexpr Punto LUGAR_MODO{55, 55};
constexpr float PASO_CONTRARIOS = 33;
/// The finished games list the names of their opponents a little closer than their petals.
constexpr float PASO_NOMBRES_TERMINADAS = 31;
constexpr int RONDAS_DUELO = 4;
/// Of the cancel icon's disc, and what a name leaves before it; in design pixels.
constexpr float RADIO_CANCELAR = 24;
constexpr float HUECO_CANCELAR = 4;
constexpr engine::Size CAJA_NOMBRE{450, 80};
constexpr float X_CONTRARIO = 355;

struct Marcador {
    std::int64_t mios = 0;
    std::int64_t suyos = 0;
};

/// Zero or empty where the server's list falls short.
template <class T>
T elemento(const std::vector<T>& lista, int i) {
    return i < std::ssize(lista) ? lista[static_cast<std::size_t>(i)] : T{};
}

int contrariosVisibles(const DatosListaJugadas& jugada) {
    return std::clamp(jugada.numJugadores, 1, static_cast<int>(FONDOS.size()));
}

Marcador marcadorTresRaya(const DatosListaJugadas& jugada) {
    const int yo = Jugador::id();
    Marcador marcador;
    for (const Casilla3R& casilla : jugada.casillas3R)
        if (const int dueno = Utilidades::aEntero(casilla.idUsuario); dueno != 0)
            ++(dueno == yo ? marcador.mios : marcador.suyos);
    return marcador;
}

/// The opponent's points of the current round stay secret.
Marcador marcadorDuelo(const DatosListaJugadas& jugada) {
    Marcador marcador;
    for (int ronda = 1; ronda <= std::min(RONDAS_DUELO, jugada.getRonda()); ++ronda) {
        const bool cerrada = ronda < jugada.getRonda();
        if (cerrada || jugada.getTuturno() == 0)
            marcador.mios += elemento(jugada.puntos1, ronda - 1);
        if (cerrada)
            marcador.suyos += elemento(jugada.puntos2, ronda - 1);
    }
    return marcador;
}

void ponerMarcador(Node& fila, std::string_view icono, Marcador marcador) {
    ponerImagen(fila, icono, LUGAR_MODO);
    ponerLiteral(fila, fmt::format("{} - {}", marcador.mios, marcador.suyos), Letra::texto(26).negra(), {160, 33});
}

} // namespace

struct FilaPartida::Medidas {
    float xCancelar;
    float xBandera;
    float xNombre;
    int tamanoNombre;
    /// Of an opponent's name in a row with several.
    Caja cajaContrario;
    int tamanoTiempo;
    Caja cajaTiempo;
    float yTiempo;
    /// In a row with several opponents.
    float xTiempoAlta;
    /// The row tells what the game waits for and whose turn it is, and lists the opponents from the top.
    bool enJuego;
};

const FilaPartida::Medidas& FilaPartida::medidasDe(Estilo estilo) {
    static constexpr Medidas PRINCIPAL{455, 125, 300, 26, Caja::enPixeles(300, 50), 18, Caja::enPixeles(300, 60),
                                       22,  245, true};
    static constexpr Medidas TERMINADAS{440, 130, 310,  28, Caja::enPixeles(300, 80), 22, Caja::enPixeles(200, 40),
                                        20,  260, false};
    return estilo == Estilo::Principal ? PRINCIPAL : TERMINADAS;
}

FilaPartida::FilaPartida(const DatosListaJugadas& jugada, Estilo estilo)
    : Sprite(FONDOS.at(contrariosVisibles(jugada) - 1)), medidas_(medidasDe(estilo)),
      contrarios_(contrariosVisibles(jugada)) {
    setTag(jugada.getIdPartida());
    const float yBandera = esAlta() ? 32 * static_cast<float>(contrarios_) + 45 : 75;
    ponerImagen(*this, banderaDeFila(jugada.getTexto("idioma")), {medidas_.xBandera, yBandera});
    if (!esAlta())
        ponerNombre(jugada);
    ponerTiempo(jugada);
    ponerJuego(jugada);
}

// On the main screen an opponent's box of 300 pixels at 355 would reach under the chat and cancel icons: it keeps its
// left edge and ends short of them, as the name of a row of one opponent does.
float FilaPartida::finDeNombre() const {
    return medidas_.xCancelar * escalaX - RADIO_CANCELAR - HUECO_CANCELAR;
}

Caja FilaPartida::cajaDeContrario() const {
    if (!medidas_.enJuego)
        return medidas_.cajaContrario;
    const engine::Size caja = medidas_.cajaContrario;
    return Caja::enPixeles(finDeNombre() - (X_CONTRARIO * escalaX - caja.width / 2), caja.height);
}

float FilaPartida::xContrario() const {
    if (!medidas_.enJuego)
        return X_CONTRARIO;
    const float izquierda = X_CONTRARIO * escalaX - engine::Size(medidas_.cajaContrario).width / 2;
    return Punto::enPixeles((izquierda + finDeNombre()) / 2, 0).x;
}

Sprite& FilaPartida::ponerIconoCancelar() {
    return ponerImagen(*this, "bt_cancel.png", {medidas_.xCancelar, esAlta() ? desdeArriba(36) : 75});
}

Sprite& FilaPartida::ponerIconoChat(bool hayMensajes) {
    return ponerImagen(*this, conEstado("bt_chat", hayMensajes), {455, esAlta() ? desdeArriba(100) : 28});
}

void FilaPartida::ponerNombre(const DatosListaJugadas& jugada) {
    std::string texto = jugada.getTexto("nombre");
    int tamano = medidas_.tamanoNombre;
    const int pendiente = jugada.getInt("tipoPendiente");
    if (medidas_.enJuego && pendiente >= 0 && pendiente < std::ssize(TEXTOS_PENDIENTE)) {
        texto = fmt::format("{} {}", Utilidades::obtenerCadenaIdioma(TEXTOS_PENDIENTE.at(pendiente)), texto);
        tamano = 24;
    }
    // A name's box of a row's width would reach under the cancel icon: it keeps its left edge and ends short of the
    // icon, so that the longest name shrinks beside it.
    const float izquierda = medidas_.xNombre * escalaX - CAJA_NOMBRE.width / 2;
    const float derecha = finDeNombre();
    const Letra letra = Letra::texto(tamano).negra().caja(Caja::enPixeles(derecha - izquierda, CAJA_NOMBRE.height));
    ponerLiteral(*this, std::move(texto), letra, {Punto::enPixeles((izquierda + derecha) / 2, 0).x, 65});
}

void FilaPartida::ponerTiempo(const DatosListaJugadas& jugada) {
    const int dias = jugada.getInt("dias");
    const int horas = jugada.getInt("horas");
    const int minutos = jugada.getInt("minutos");
    const Punto centro = esAlta() ? Punto{medidas_.xTiempoAlta, 32 * static_cast<float>(contrarios_) + 38}
                                  : Punto{355, medidas_.yTiempo};
    ponerLiteral(*this, Utilidades::ponerFecha(dias, horas, minutos),
                 Letra::texto(medidas_.tamanoTiempo).negra().caja(medidas_.cajaTiempo).enUnaLinea(), centro);
}

void FilaPartida::ponerJuego(const DatosListaJugadas& jugada) {
    switch (jugada.getModoJuego()) {
    case Constantes::PARAM_MODO_PARTIDA_DUELO:
        ponerFlor(*this, "flor_vacia.png", jugada.estrellitas,
                  esAlta() ? Punto{LUGAR_MODO.x, 30 * static_cast<float>(contrarios_) + 10} : LUGAR_MODO);
        for (int i = 0; i < contrarios_; ++i)
            ponerDatosContrin(jugada, i);
        break;
    case Constantes::PARAM_MODO_PARTIDA_TRES_RAYA:
        ponerMarcador(*this, "ico_tres_raya.png", marcadorTresRaya(jugada));
        break;
    case Constantes::PARAM_MODO_PARTIDA_DUELO_PREG:
        ponerMarcador(*this, "ico_duelo.png", marcadorDuelo(jugada));
        break;
    default:
        break;
    }
}

void FilaPartida::ponerDatosContrin(const DatosListaJugadas& jugada, int i) {
    const float y = PASO_CONTRARIOS * static_cast<float>(medidas_.enJuego ? contrarios_ - i : i + 1);
    ponerFlor(*this, "oponente_vacio.png", esAlta() ? elemento(jugada.estrellitasMulti, i) : jugada.estrellitasOtro,
              {180, y});
    if (!esAlta())
        return;

    const int id = elemento(jugada.contrarios, i);
    const bool leToca = medidas_.enJuego && id != 0 && id == jugada.getInt("tieneTurno");
    const Letra letra = Letra::texto(medidas_.tamanoNombre).color(leToca ? NARANJA_EN_PAPEL : engine::BLACK);
    std::string nombre = elemento(jugada.jugadores, i);
    if (!medidas_.enJuego)
        engine::log("nombre {}", nombre);
    const float yNombre = medidas_.enJuego ? y : PASO_NOMBRES_TERMINADAS * static_cast<float>(i + 1);
    ponerLiteral(*this, std::move(nombre), letra.caja(cajaDeContrario()), {xContrario(), yNombre});
}

} // namespace kwizendor
