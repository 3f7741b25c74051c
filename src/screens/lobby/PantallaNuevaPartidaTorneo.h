#pragma once

// Starts a knockout tournament: either creates one, with a name, a size and invited players, or joins a random one.

#include "engine/TextField.h"
#include "screens/lobby/PantallaCreacion.h"
#include "ui/SelectorIdioma.h"

namespace kwizendor {

class Torneo;

/// The two forms of the screen.
inline constexpr int TORNEO_NUEVO = 1;
inline constexpr int TORNEO_UNIRSE = 2;

class PantallaNuevaPartidaTorneo : public PantallaCreacion {
public:
    static Escena createScene(int tipo);
    bool init(int tipo);

private:
    void ponerFormularioNuevo();
    void ponerFormularioUnirse();
    void ponerRotulo(std::string_view clave, float y);
    void ponerTamanos();
    /// The heading and the flags of the question language, raised by `subida` in the join form.
    void ponerIdiomas(float subida);
    void ponerParticipantes();

    void apartarCampoNombre();
    void onOcultarAmigos() override;
    void onSelecAmigo() override;

    Torneo peticionDeTorneo(const char* accion) const;
    void crearTorneo();

    int numJugadoresTorneo = 0;
    /// In the order picked. Choosing a smaller size afterwards keeps them all.
    std::vector<Amigo> participantesTorneo;

    Ref<SelectorIdioma> selectorIdioma_;
    Ref<engine::TextField> campoNombreTorneo;
    std::vector<Ref<Label>> etiquetasParticipantes;
};

} // namespace kwizendor
