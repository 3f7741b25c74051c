#pragma once

// The player's games and tournaments as the lobby lists them, and the request of the lobby's actions.

#include "net/BaseBean.h"
#include "net/DatosListaJugadas.h"
#include "net/Torneos.h"

#include <array>

namespace kwizendor {

class Partidas : public BaseBean {
public:
    /// In the order in which the main screen shows them.
    enum class Lista { Mias, Pendientes, Otro, Terminadas };
    static constexpr std::array LISTAS{Lista::Mias, Lista::Pendientes, Lista::Otro, Lista::Terminadas};

    /// The text always holds the four lists, empty if need be.
    std::string serialize() const override;

    /// The main screen's tab: 1 games, 2 tournaments.
    void setTipoLista(int tipoLista) { set("tipoLista", tipoLista); }

    std::string getOrdenPublicidad() const { return getTexto("ordenPublicidad"); }
    std::optional<Torneos> getTorneos() const { return copiarSiExiste<Torneos>(miembro("torneos")); }

    int countListaJugadasMias() const { return entradas(Lista::Mias).cuantos(); }
    int countListaJugadasPendientes() const { return entradas(Lista::Pendientes).cuantos(); }
    int countListaJugadasOtro() const { return entradas(Lista::Otro).cuantos(); }
    int countListaJugadasTerminadas() const { return entradas(Lista::Terminadas).cuantos(); }

    /// A list as the server sent it. Valid while this bean lives unchanged.
    ValorJson entradas(Lista lista) const;
    /// Appends a copy of an entry, which is how a page is cut from a whole answer.
    void addEntrada(Lista lista, ValorJson entrada);

    /// One entry with fixed types and defaults, the opponent's name under "nombre", and its lists taken apart.
    static DatosListaJugadas getDatosListas(ValorJson entrada);
    /// The same for every entry of a list, leaving out what is not an object.
    std::vector<DatosListaJugadas> getJugadas(Lista lista) const { return entradas(lista).objetos(getDatosListas); }
};

} // namespace kwizendor
