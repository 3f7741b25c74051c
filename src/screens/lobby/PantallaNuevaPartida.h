#pragma once

// Sets up a new game: its mode, its language and its opponents, or the category of a practice round. The play button,
// in PantallaNuevaPartidaJugar.cpp, creates the game, opens the practice or starts the search for a live duel.

#include "screens/lobby/BusquedaDuelo.h"
#include "screens/lobby/PantallaCreacion.h"
#include "ui/SelectorIdioma.h"

namespace kwizendor {

class DatosListaJugadas;

class PantallaNuevaPartida : public PantallaCreacion {
public:
    static Escena createScene();
    bool init();

private:
    void ponerModos();
    void ponerOponentes();
    void ponerTiposDePartida();
    void ponerNombres();
    void ponerCategorias();

    void elegirModo(int modo);
    void ocultarContrincante();
    void elegirCategoria(int categoria, Node& icono);
    void onSelecAmigo() override;
    void onSelecAmigoFB() override;
    void ponerContrincante(Amigo contrincante);

    bool esMultiple() const { return modoJuego == Constantes::PARAM_MODO_PARTIDA_DUELO_MULTIPLE; }
    bool esEnDirecto() const;
    /// Nothing for a random opponent, which is also what the friends button gives without a pick.
    std::optional<Amigo> contrincanteElegido() const;

    void jugar();
    DatosListaJugadas peticionDePartida() const;
    void crearPartidaMultiple();
    void crearPartidaPorTurnos(const std::optional<Amigo>& contrincante);
    void jugarEnDirecto(const std::optional<Amigo>& invitado);
    void onCancelPartidaTR() override { busqueda_.cancelar(); }

    int modoJuego = Constantes::PARAM_MODO_PARTIDA_DUELO;
    /// 0 for all categories.
    int categoriaPractica = 0;
    /// The last single opponent picked, who outlasts a change of mode.
    std::optional<Amigo> contrincante_;
    std::vector<Amigo> contrincantesMulti;
    BusquedaDuelo busqueda_{*this};

    Ref<SelectorIdioma> selectorIdioma_;
    Ref<Label> tituloOponentes_;
    Ref<GrupoOpciones> tipoContrin;
    Ref<Node> btAleatorio_;
    Ref<GrupoOpciones> tipoPartida;
    Ref<Node> cuadroJugadores;
    Ref<Label> etiquetaContrin;
    std::vector<Ref<Label>> etiquetasMulti;
    Ref<Node> capaCategorias_;
    std::vector<Ref<Node>> iconosCategoria_;
};

} // namespace kwizendor
