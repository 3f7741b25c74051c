#pragma once

// A player's statistics: the totals, or those of one game, whose answer lists one element for each player.

#include "net/BaseBean.h"

namespace kwizendor {

class EstadisPartidaActual : public BaseBean {
public:
    /// Right and wrong answers in a category, 1 to 7.
    int getAciertosCat(int categoria) const;
    int getFallosCat(int categoria) const;

    int getAciertosCat1() const { return getAciertosCat(1); }
    int getAciertosCat2() const { return getAciertosCat(2); }
    int getAciertosCat3() const { return getAciertosCat(3); }
    int getAciertosCat4() const { return getAciertosCat(4); }
    int getAciertosCat5() const { return getAciertosCat(5); }
    int getAciertosCat6() const { return getAciertosCat(6); }
    int getAciertosCat7() const { return getAciertosCat(7); }

    int getFallosCat1() const { return getFallosCat(1); }
    int getFallosCat2() const { return getFallosCat(2); }
    int getFallosCat3() const { return getFallosCat(3); }
    int getFallosCat4() const { return getFallosCat(4); }
    int getFallosCat5() const { return getFallosCat(5); }
    int getFallosCat6() const { return getFallosCat(6); }
    int getFallosCat7() const { return getFallosCat(7); }

    int getEstrellasGanadas() const { return miembro("estrellasGanadas").numero(); }
    int getEstrellasPerdidas() const { return miembro("estrellasPerdidas").numero(); }
    int getRetosGanados() const { return miembro("retosGanados").numero(); }
    int getRetosPerdidos() const { return miembro("retosPerdidos").numero(); }
    std::string getPartidasGanadas() const { return getTexto("partidasGanadas"); }
    std::string getPartidasPerdidas() const { return getTexto("partidasPerdidas"); }

    int countListaEstadisPartidaActual() const { return miembro("listaEstadisPartidaActual").cuantos(); }
    /// All zeros for an element that does not exist.
    EstadisPartidaActual getListaEstadisPartidaActual(int i) const;

    /// Whose statistics a list element holds; 0 in any other bean.
    int idUsuarioElemento = 0;
};

} // namespace kwizendor
