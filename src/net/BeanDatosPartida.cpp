/*
 * Turns the answer about one game into the `DatosPartida` object that the game keeps. Plain
 * integers are copied through a table of names and fields. The other members go through the
 * getters of the bean, which choose the reading or list layout for each. The two list getters that
 * also log, and the one that depends on another member, are defined here too.
 */
#include "net/BeanDatosPartida.h"

#include "core/Constantes.h"
#include "engine/Log.h"

namespace kwizendor {
namespace {

// Pairs each JSON name with the field that receives it, so another plain integer needs just a row
// here. The names must match the message exactly, including the underscore in "casilla_otro".
constexpr std::pair<std::string_view, int DatosPartida::*> ENTEROS[] = {
    {"idPartida", &DatosPartida::idPartida},
    {"ronda", &DatosPartida::ronda},
    {"tuturno", &DatosPartida::tuturno},
    {"estado", &DatosPartida::estado},
    {"ganador", &DatosPartida::ganador},
    {"idJugador2", &DatosPartida::idJugador2},
    {"modoJuego", &DatosPartida::modoJuego},
    {"casilla", &DatosPartida::casilla},
    {"casilla_otro", &DatosPartida::casilla_otro},
    {"categoria", &DatosPartida::categoria},
    {"aciertos1", &DatosPartida::aciertos1},
    {"aciertos2", &DatosPartida::aciertos2},
    {"estrellita", &DatosPartida::estrellita},
    {"idRetado", &DatosPartida::idRetado},
    {"icono", &DatosPartida::icono},
    {"tipoPartida", &DatosPartida::tipoPartida},
};

} // namespace

engine::Ref<DatosPartida> BeanDatosPartida::getDatosPartida() const {
    auto partida = engine::make<DatosPartida>();
    // `getInt` gives 0 for an absent member, so each field in the table is assigned whatever the
    // answer holds.
    for (const auto& [nombre, campo] : ENTEROS)
        (*partida).*campo = getInt(nombre);
    // An absent mode has been read as 0 by now, and such a game counts as a duel. This has to
    // follow the loop, which would otherwise overwrite it.
    if (partida->modoJuego == 0)
        partida->modoJuego = Constantes::PARAM_MODO_PARTIDA_DUELO;

    // These are not in the table because they are texts, lists, or numbers read in another way
    // than `getInt` does.
    partida->idTorneo = getIdTorneo();
    partida->nombreContrincante = getNombreContrincante();
    partida->idioma = getIdioma();
    partida->comodin1 = getComodin1();
    partida->comodin2 = getComodin2();
    partida->comodin3 = getComodin3();
    partida->mostrarPopComodines = getMostrarPopComodines();
    partida->partidaMultiple = getPartidaMultiple();
    partida->estrellitas = getEstrellitas();
    partida->estrellitasOtro = getEstrellitasOtro();
    partida->estrellitasMulti = getEstrellitasMulti();
    partida->jugadores = getJugadores();
    partida->idsContrarios = getIdsContrarios();
    partida->casillas = getCasillas();
    partida->idReto = getIdReto();
    partida->puntos1 = getPuntos1();
    partida->puntos2 = getPuntos2();
    partida->categoriasDuelo = getCategoriasDuelo();
    partida->casillas3R = getCasillas3R();
    return partida;
}

Estrellas BeanDatosPartida::getEstrellitas() const {
    engine::log("getEstrellitas");
    // The value is looked up once, for both the log and the reading.
    const ValorJson estrellas = miembro("estrellitas");
    // The texts as they came, before they are read as numbers.
    if (estrellas.esObjeto())
        for (int categoria = 1; categoria <= Constantes::NUM_CATEGORIAS; ++categoria)
            engine::log("Estrella {} = {}", categoria, estrellas[std::to_string(categoria)].texto());
    // The check above guards only the log: a value that is not an object is still handed to
    // `leerEstrellas`.
    return leerEstrellas(estrellas);
}

std::vector<std::string> BeanDatosPartida::getJugadores() const {
    // Only the presence of "partidaMultiple" counts, not its value. Without it, a "jugadores" list
    // in the answer is ignored.
    return miembro("partidaMultiple").existe() ? miembro("jugadores").textos() : std::vector<std::string>();
}

std::vector<Casilla3R> BeanDatosPartida::getCasillas3R() const {
    std::vector<Casilla3R> casillas = leerCasillas3R(miembro("casillas3R"));
    for (std::size_t i = 0; i < casillas.size(); ++i)
        engine::log("la i {}", i);
    return casillas;
}

} // namespace kwizendor
