/*
 * Turns the lobby's raw entries into `DatosListaJugadas` in two passes. First `normalizar` runs an
 * entry through the `CAMPOS` table and builds a new object whose simple members have one fixed
 * form. Then `getDatosListas` reads the nested lists from the raw entry, since the new object does
 * not hold them. The methods that work on whole lists find them by the names in `nombreDe`.
 */
#include "net/Partidas.h"

#include <algorithm>

namespace kwizendor {
namespace {

/// How an entry writes a member. A member in another form reads as absent.
enum class Forma {
    /// A JSON integer.
    Numero,
    /// A text, through its leading number.
    TextoNumerico,
    /// Either of the two above.
    Ambos,
    Texto,
    /// A text, copied only when there is one.
    TextoSiLoHay,
    /// A JSON integer, or a text read with 64 bits.
    Largo,
};

// One row of the table. `ausente` serves the forms `Numero`, `TextoNumerico` and `Ambos`, and
// `textoAusente` serves `Texto`; the other forms use neither.
struct Campo {
    std::string_view clave;
    Forma forma;
    int ausente = 0;
    std::string_view textoAusente = {};
    /// The member's name in the new bean, when it is not the key.
    std::string_view nombre = {};
};

// In the order in which the new bean holds them.
constexpr Campo CAMPOS[] = {
    {"idPartida", Forma::TextoNumerico, -1},
    {"estado", Forma::TextoNumerico, -1},
    {"idioma", Forma::Texto},
    {"ganador", Forma::Ambos, -1},
    {"partidaMultiple", Forma::Texto, 0, "NO"},
    {"tuturno", Forma::Numero},
    {"ronda", Forma::Numero},
    {"casilla", Forma::TextoNumerico},
    {"idRetador", Forma::TextoNumerico},
    {"casilla_otro", Forma::TextoNumerico},
    {"idJugador2", Forma::TextoNumerico},
    {"jugador2", Forma::Texto, 0, {}, "nombre"},
    {"tieneTurno", Forma::TextoNumerico},
    {"fecha", Forma::Texto},
    {"dias", Forma::Numero},
    {"horas", Forma::Numero},
    {"minutos", Forma::Numero},
    {"modoJuego", Forma::TextoNumerico, 1},
    {"tipoPendiente", Forma::TextoNumerico, -1},
    {"idReto", Forma::TextoSiLoHay},
    {"fechaUltimoChat", Forma::Largo},
    {"chat", Forma::Ambos},
    {"tipoPartida", Forma::Ambos},
    {"comodin1", Forma::Ambos},
    {"comodin2", Forma::Ambos},
    {"comodin3", Forma::Ambos},
    {"mostrarPopComodines", Forma::Ambos},
};

// The form decides strictly: "estado" is a `TextoNumerico` with default -1, so the text "2" gives
// 2 but the JSON integer 2 gives -1.
void copiarCampo(const Campo& campo, ValorJson valor, ObjetoJson& jugada) {
    const std::string_view nombre = campo.nombre.empty() ? campo.clave : campo.nombre;
    switch (campo.forma) {
    case Forma::Numero:
        return jugada.agregar(nombre, valor.numero(campo.ausente));
    case Forma::TextoNumerico:
        return jugada.agregar(nombre, valor.textoNumerico(campo.ausente));
    case Forma::Ambos:
        return jugada.agregar(nombre, valor.entero(campo.ausente));
    case Forma::Texto:
        return jugada.agregar(nombre, valor.texto(campo.textoAusente));
    case Forma::TextoSiLoHay:
        // With no text the member is left out altogether, so that absence stays distinct from an
        // empty text.
        if (valor.esTexto())
            jugada.agregar(nombre, valor.texto());
        return;
    case Forma::Largo:
        return jugada.agregar(nombre, valor.esTexto() ? valor.largo() : valor.numero());
    }
}

ObjetoJson normalizar(ValorJson entrada) {
    ObjetoJson jugada;
    // Members outside the table are dropped. The names in it are all different, so `agregar` never
    // makes a duplicate.
    for (const Campo& campo : CAMPOS)
        copiarCampo(campo, entrada[campo.clave], jugada);
    return jugada;
}

std::string_view nombreDe(Partidas::Lista lista) {
    // In the order of the enumerators, whose values are the indices: `Lista::Pendientes` is 1. A
    // new list needs its name at the matching place, and `at` throws for a value beyond the array.
    constexpr std::array NOMBRES{"listaJugadasMias", "listaJugadasPendientes", "listaJugadasOtro",
                                 "listaJugadasTerminadas"};
    return NOMBRES.at(static_cast<std::size_t>(lista));
}

} // namespace

std::string Partidas::serialize() const {
    // The missing lists are added to a copy, so the bean itself keeps telling an absent list from
    // an empty one.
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
    // Asks the raw entry, because the normalised one always has a text here, "NO" by default.
    if (entrada["partidaMultiple"].esTexto())
        jugada.jugadores = entrada["jugadores"].textos();
    // A game without a list of names counts as 1; three names give 3.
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
