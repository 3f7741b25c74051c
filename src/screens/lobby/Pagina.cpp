/*
 * Walks the lists in order with one running count, which decides whether a game falls before, on
 * or after the page. Only the page's own games are converted.
 */
#include "screens/lobby/Pagina.h"

#include "screens/lobby/RegistroPartida.h"

namespace kwizendor {

Pagina::Pagina(const Partidas& partidas, int indice) : desde_(indice * PARTIDAS_POR_PAGINA) {
    for (const Partidas::Lista lista : Partidas::LISTAS) {
        for (const ValorJson entrada : partidas.entradas(lista).elementos()) {
            // Skipped before the count, so a malformed entry takes no place on a page.
            if (!entrada.esObjeto())
                continue;
            const auto i = static_cast<std::size_t>(lista);
            // For page 1 (`desde_` 20) and lists of 15 and 10 games, the offsets become 15 and 5,
            // and the second list's last five are kept.
            if (total_ < desde_)
                ++desdeListas_.at(i);
            else if (total_ < desde_ + PARTIDAS_POR_PAGINA)
                jugadas_.at(i).push_back(Partidas::getDatosListas(entrada));
            // Games past the page count too, as `haySiguiente` needs the full total.
            ++total_;
        }
    }
}

std::string Pagina::nombresDeContrarios() const {
    using enum Partidas::Lista;
    std::string nombres;
    for (const Partidas::Lista lista : {Mias, Pendientes, Otro})
        for (const DatosListaJugadas& jugada : jugadas(lista))
            for (const std::string& nombre :
                 esMultiple(jugada) ? jugada.jugadores : std::vector{jugada.getTexto("nombre")})
                nombres += '#' + nombre;
    return nombres;
}

} // namespace kwizendor
