#include "core/PantallasNotificacion.h"

#include "core/BDLocal.h"
#include "core/Utilidades.h"
#include "engine/Log.h"
#include "engine/Stage.h"

namespace kwizendor {
namespace {

/// In place of a tournament's identifier, names the list of tournaments.
constexpr std::string_view TODOS_LOS_TORNEOS = "-10000";

} // namespace

PantallasNotificacion& pantallasNotificacion() {
    static PantallasNotificacion pantallas;
    return pantallas;
}

void Utilidades::irPantallaNotificacion(std::string_view pantalla, const std::string& idPartida, int tReal,
                                        const std::string& idTorneo) {
    engine::log("irPantallaNotificacion pantalla {} idPartida {} tReal {}", pantalla, idPartida, tReal);
    const auto& pantallas = pantallasNotificacion();
    auto& stage = engine::stage();

    if (pantalla == "DUELO")
        return stage.show(pantallas.dueloPreg(idPartida));
    if (pantalla == "TABLERO")
        return stage.show(pantallas.tablero(idPartida));
    if (pantalla == "TRES_EN_RAYA")
        return stage.show(pantallas.tresRaya(idPartida));
    if (pantalla == "TORNEO" && idTorneo != TODOS_LOS_TORNEOS)
        return stage.show(pantallas.torneo(idTorneo));

    if (pantalla == "TORNEO")
        BDLocal::setIntForKey(BDLocal::PESTANA_ACTUAL, BDLocal::PESTANA_TORNEOS);
    else if (pantalla == "PRINCIPAL")
        BDLocal::setIntForKey(BDLocal::PESTANA_ACTUAL, BDLocal::PESTANA_PARTIDAS);
    stage.show(pantallas.principal(tReal != 0));
}

} // namespace kwizendor
