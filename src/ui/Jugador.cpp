#include "ui/Jugador.h"

#include "core/BDLocal.h"

namespace kwizendor {

int Jugador::id() {
    return BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO);
}

std::string Jugador::nombre() {
    return BDLocal::getStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO);
}

std::string Jugador::idFB() {
    return BDLocal::getStringForKey(BDLocal::BD_LOCAL_ID_FB);
}

int Jugador::comodines() {
    const int guardados = BDLocal::getIntForKey(BDLocal::COMODINES_ACUMULADOS);
    if (guardados >= 0)
        return guardados;
    BDLocal::setIntForKey(BDLocal::COMODINES_ACUMULADOS, 0);
    return 0;
}

void Jugador::sumarComodines(int cuantos) {
    BDLocal::setIntForKey(BDLocal::COMODINES_ACUMULADOS, comodines() + cuantos);
}

bool Jugador::ponerValoresIniciales() {
    constexpr int CARGAS_HASTA_PUNTUAR = 50;
    if (BDLocal::getBoolForKey(BDLocal::BD_LOCAL_VALORES_INICIALES))
        return false;

    BDLocal::setTrueForKey(BDLocal::BD_LOCAL_VALORES_INICIALES);
    BDLocal::setIntForKey(BDLocal::BD_LOCAL_ID_USUARIO, 0);
    for (const char* clave : {BDLocal::BD_LOCAL_SONIDO, BDLocal::BD_LOCAL_RECIBIR_NOTIS, BDLocal::BD_LOCAL_NOTIS_SONIDO,
                              BDLocal::BD_LOCAL_NOTIS_AGRUPAR, BDLocal::BD_LOCAL_NOTIS_CAMPANA,
                              BDLocal::BD_LOCAL_NOTIS_LUMINOSO, BDLocal::BD_LOCAL_NOTIS_VIBRACION})
        BDLocal::setTrueForKey(clave);
    BDLocal::setIntForKey(BDLocal::ACTUALIZAR_APP, 0);
    BDLocal::setIntForKey(BDLocal::PUNTUAR_APP, CARGAS_HASTA_PUNTUAR);
    return true;
}

} // namespace kwizendor
