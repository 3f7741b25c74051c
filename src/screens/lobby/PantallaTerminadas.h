#pragma once

// The player's finished games, grouped as won, lost and cancelled, to be looked at again or deleted.

#include "screens/lobby/VistaPartidas.h"
#include "ui/Alertas.h"

namespace kwizendor {

class DatosListaJugadas;
class Partidas;

class PantallaTerminadas : public Alertas {
public:
    static Escena createScene();
    bool init();

private:
    /// What the open confirmation deletes.
    enum class AccionPendiente { NINGUNA, TERMINAR_PARTIDA, TERMINAR_TODAS };

    void obtenerListaPartidas();
    void mostrarPartidas(const Partidas& partidas);
    void ponerDatosListaJugadas(const DatosListaJugadas& jugada);
    void selectedPartida(const Ref<DatosPartida>& partida);
    void confirmar(AccionPendiente accion, std::string_view texto);
    void onConfirmar() override;
    bool admiteToques() const override { return Alertas::admiteToques() && !abriendoPartida; }

    Ref<VistaPartidas> vistaLista;
    Ref<Sprite> btEliminarTodas;
    AccionPendiente accionPendiente = AccionPendiente::NINGUNA;
    int idPartidaBorrar = 0;
    int modoBorrar = 0;
    /// Every list request since the screen opened, whether or not it failed.
    int numPeticiones = 0;
    bool abriendoPartida = false;
};

} // namespace kwizendor
