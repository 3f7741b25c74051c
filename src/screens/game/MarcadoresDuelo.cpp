/*
 * Places both rows of empty markers once; after that, poner only changes their pictures.
 */
#include "screens/game/MarcadoresDuelo.h"

namespace kwizendor {

MarcadoresDuelo::MarcadoresDuelo(const std::string& nombreContrincante) {
    const Caja caja = Caja::enPixeles(300, 80);
    ponerLiteral(*this, nombreContrincante, Letra::texto(22).caja(caja).centrada().enUnaLinea(), {360, 25});
    ponerTexto(*this, "tu", Letra::texto(26).caja(caja).centrada(), {120, 25});
    for (std::size_t i = 0; i < mios_.size(); ++i) {
        // The rows grow towards each other: the fifth marker, with an advance of 160, stands at
        // 190 on the left and 280 on the right.
        const float avance = 40 * static_cast<float>(i);
        mios_[i] = ponerImagen(*this, "vacio.png", {30 + avance, 0});
        suyos_[i] = ponerImagen(*this, "vacio.png", {440 - avance, 0});
    }
}

void MarcadoresDuelo::poner(const RespuestasRonda& respuestas) {
    marcar(mios_, respuestas.yo);
    marcar(suyos_, respuestas.contrario);
}

// Markers beyond the answers keep their picture, and a sixth answer throws from at().
void MarcadoresDuelo::marcar(const Fila& fila, const std::vector<bool>& respuestas) {
    for (std::size_t i = 0; i < respuestas.size(); ++i)
        fila.at(i)->setPicture(respuestas[i] ? "acierto.png" : "fallo.png");
}

} // namespace kwizendor
