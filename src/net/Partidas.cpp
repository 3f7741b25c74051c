#include "net/Partidas.h"

#include <algorithm>

namespace kwizendor {
namespace {

struct CampoEntero {
    std::string_view nombre;
    LecturaNumero lectura;
    int ausente = 0;
};

// The server writes each number of an entry in one form; the other reads as absent.
constexpr LecturaNumero TEXTO = &ValorJson::textoNumerico;
constexpr LecturaNumero NUMERO = &ValorJson::numero;
constexpr LecturaNumero AMBOS = &ValorJson::entero;

constexpr CampoEntero ENTEROS[] = {
    {"idPartida", TEXTO, -1}, {"estado", TEXTO, -1},   {"ganador", AMBOS, -1},
    {"tuturno", NUMERO},      {"ronda", NUMERO},       {"casilla", TEXTO},
    {"idRetador", TEXTO},     {"casilla_otro", TEXTO}, {"idJugador2", TEXTO},
    {"tieneTurno", TEXTO},    {"dias", NUMERO},        {"horas", NUMERO},
    {"minutos", NUMERO},      {"modoJuego", TEXTO, 1}, {"tipoPendiente", TEXTO, -1},
    {"chat", AMBOS},          {"tipoPartida", AMBOS},  {"comodin1", AMBOS},
    {"comodin2", AMBOS},      {"comodin3", AMBOS},     {"mostrarPopComodines", AMBOS},
};

ObjetoJson normalizar(ValorJson entrada) {
    ObjetoJson jugada;
    for (const auto& [nombre, lectura, ausente] : ENTEROS)
        jugada.agregar(nombre, (entrada[nombre].*lectura)(ausente));
    jugada.agregar("idioma", entrada["idioma"].texto());
    jugada.agregar("partidaMultiple", entrada["partidaMultiple"].texto("NO"));
    jugada.agregar("nombre", entrada["jugador2"].texto());
    jugada.agregar("fecha", entrada["fecha"].texto());
    if (entrada["idReto"].esTexto())
        jugada.agregar("idReto", entrada["idReto"].texto());
    const ValorJson ultimoChat = entrada["fechaUltimoChat"];
    jugada.agregar("fechaUltimoChat", ultimoChat.esTexto() ? ultimoChat.largo() : ultimoChat.numero());
    return jugada;
}

std::string_view nombreDe(Partidas::Lista lista) {
    constexpr std::array NOMBRES{"listaJugadasMias", "listaJugadasPendientes", "listaJugadasOtro",
                                 "listaJugadasTerminadas"};
    return NOMBRES.at(static_cast<std::size_t>(lista));
}

} // namespace

std::string Partidas::serialize() const {
    ObjetoJson peticion = json();
    for (const Lista lista : {Lista::Mias, Lista::Otro, Lista::Pendientes, Lista::Terminadas})
        if (!entradas(lista).existe())
            peticion.agregar(nombreDe(lista), std::vector<std::string>());
    return conSobre(std::move(peticion));
}

ValorJson Partidas::entradas(Lista lista) const {
    return miembro(nombreDe(lista));
}

void Partidas::addEntrada(Lista lista, ValorJson entrada) {
    json().anexar(nombreDe(lista), entrada);
}

DatosListaJugadas Partidas::getDatosListas(ValorJson entrada) {
    auto jugada = copiar<DatosListaJugadas>(normalizar(entrada).raiz());
    if (entrada["partidaMultiple"].esTexto())
        jugada.jugadores = entrada["jugadores"].textos();
    jugada.numJugadores = std::max(1, static_cast<int>(jugada.jugadores.size()));
    jugada.estrellitas = leerEstrellas(entrada["estrellitas"]);
    jugada.estrellitasOtro = leerEstrellas(entrada["estrellitas_otro"]);
    jugada.estrellitasMulti = leerEstrellasMulti(entrada["estrellitas_multi"]);
    jugada.casillas3R = leerCasillas3R(entrada["casillas3R"]);
    jugada.puntos1 = leerPorRonda(entrada["puntos1"]);
    jugada.puntos2 = leerPorRonda(entrada["puntos2"]);
    jugada.contrarios = leerPorContrario(entrada["contrarios"]);
    jugada.casillas = leerPorContrario(entrada["casillas"]);
    jugada.categoriasDuelo = leerPorRonda(entrada["categoriasDuelo"]);
    return jugada;
}

} // namespace kwizendor
