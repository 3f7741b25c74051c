// The wildcard gift, which moves wildcards from the player's pool into a game.

#include "net/DatosListaJugadas.h"
#include "net/HacerPeticion.h"
#include "screens/game/PantallaPorTurnos.h"

namespace kwizendor {
namespace {

/// Goes on after the player has left the game, who would otherwise lose the wildcards, but not after a logout.
void enviarRegalo(const std::string& texto, int reenvios, const Accion& alRendirse) {
    const auto recibirActualizarComodin = [=, jugador = Jugador::id()](const engine::HttpResponse& respuesta) {
        if (Jugador::id() != jugador)
            return;
        try {
            BaseBean bean;
            Utilidades::recibirDatos(&respuesta, bean);
        } catch (const ErrorPeticion& error) {
            if (reenvios == 0 || error.desmedida())
                return alRendirse();
            anotarReenvio(error);
            enviarRegalo(texto, reenvios - 1, alRendirse);
        }
    };
    HacerPeticion::peticion(texto, {engine::Lifetime::forever(), recibirActualizarComodin});
}

} // namespace

void PantallaPorTurnos::ofrecerComodines() {
    const std::string ofrecido = fmt::format("POPUP_COMODINES_{}", datosPartida->idPartida);
    if (hayPopup || hayCargando || datosPartida->mostrarPopComodines != 1 || Jugador::comodines() == 0 ||
        BDLocal::getIntForKey(ofrecido) != -1)
        return;
    BDLocal::setIntForKey(ofrecido, 1);
    accionPendiente = Pendiente::SUMAR_COMODINES;
    mostrarAlertaPopupComodines();
}

void PantallaPorTurnos::sumarComodines() {
    accionPendiente = Pendiente::NINGUNA;
    auto peticion = nuevaPeticion<DatosListaJugadas>(Constantes::ACCION_ACTUALIZAR_COMODIN);
    peticion.set("idPartida", datosPartida->idPartida);

    std::vector<int> elegidos;
    for (int numero = 1; numero <= VistaPregunta::NUM_COMODINES; ++numero) {
        if (!comodinSelec.at(numero - 1))
            continue;
        elegidos.push_back(numero);
        ++usosDeComodin(*datosPartida, numero);
        // The request counts uses, so a gift is one use less.
        peticion.set(fmt::format("comodin{}", numero), -1);
    }
    if (elegidos.empty())
        return;

    Jugador::sumarComodines(-static_cast<int>(elegidos.size()));
    enviarRegalo(peticion.serialize(), REENVIOS_JUGADA, [elegidos, partida = datosPartida] {
        Jugador::sumarComodines(static_cast<int>(elegidos.size()));
        for (const int numero : elegidos)
            --usosDeComodin(*partida, numero);
    });
}

} // namespace kwizendor
