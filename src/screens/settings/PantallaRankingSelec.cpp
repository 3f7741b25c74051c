/*
 * Makes one row for each entry of MODOS_RANKING, and the entry's mode travels in the row's action
 * to PantallaRanking.
 */
#include "screens/settings/PantallaRankingSelec.h"

#include "screens/settings/PantallaMenu.h"
#include "screens/settings/PantallaRanking.h"

namespace kwizendor {

Escena PantallaRankingSelec::createScene() {
    return crearEscena<PantallaRankingSelec>();
}

bool PantallaRankingSelec::init() {
    Alertas::init();
    ponerMarcoYTecla({"ranking", irA<PantallaMenu>(Desde::Izquierda)});

    std::vector<Fila> filas;
    for (const DatosModoRanking& ranking : MODOS_RANKING)
        filas.push_back({ranking.icono, ranking.titulo, irA<PantallaRanking>(Desde::Derecha, ranking.modo)});
    // Changes a copy, so the narrow rows of other screens keep their shape.
    Filas forma = Filas::estrechas();
    forma.tamano = 28;
    forma.bajada = 10;
    forma.subidaIcono = 0;
    ponerFilas(filas, forma);
    return true;
}

} // namespace kwizendor
