/*
 * Shows a full picture explaining a game mode and starts the game when it is tapped or the back
 * key is pressed. The mode selects a Tutorial, which ties together the flag to set, the picture
 * and the function that creates the game's scene.
 */
#include "screens/game/PantallaTutoJuegos.h"

#include "core/PublicidadAdmob.h"
#include "engine/Device.h"
#include "screens/game/PantallaDueloPreg.h"
#include "screens/game/PantallaTablero.h"
#include "screens/game/PantallaTresRaya.h"

namespace kwizendor {
namespace {

struct Tutorial {
    /// The flag that says it has been shown.
    const char* visto;
    /// Without its language and extension.
    const char* imagen;
    // This signature selects the createScene overload that takes a loaded game, not the one that
    // takes an id.
    Escena (*juego)(Ref<DatosPartida>);
};

Tutorial tutorialDe(int modo) {
    switch (modo) {
    case Constantes::PARAM_MODO_PARTIDA_TRES_RAYA:
        return {BDLocal::MOSTRAR_TUTO_TRES_RAYA, "tuto_tres", PantallaTresRaya::createScene};
    case Constantes::PARAM_MODO_PARTIDA_DUELO_PREG:
        return {BDLocal::MOSTRAR_TUTO_DUELO_PREG, "tuto_duelo_preg", PantallaDueloPreg::createScene};
    // Any mode not listed above gets the board's tutorial and opens the board.
    default:
        return {BDLocal::MOSTRAR_TUTO_TABLERO, "tuto_tablero", PantallaTablero::createScene};
    }
}

} // namespace

Escena PantallaTutoJuegos::createScene(Ref<DatosPartida> partida, int modo) {
    return crearEscena<PantallaTutoJuegos>(std::move(partida), modo);
}

bool PantallaTutoJuegos::init(Ref<DatosPartida> partida, int modo) {
    PublicidadAdmob::quitarPublicidadBanner();
    const Tutorial tutorial = tutorialDe(modo);
    // Set as soon as the picture opens, without waiting for the tap.
    BDLocal::setTrueForKey(tutorial.visto);

    const char* idioma = engine::device().language() == engine::Language::Spanish ? "es" : "en";
    // Takes over `partida`, so the parameter must not be used below. The tap and the back key
    // share this one action.
    const auto jugar = [tutorial, partida = std::move(partida)] { cambiarEscena(tutorial.juego(partida)); };
    alTocar(ponerImagen(*this, fmt::format("{}_{}.jpg", tutorial.imagen, idioma), CENTRO), jugar);
    onBackKey(jugar);
    return true;
}

} // namespace kwizendor
