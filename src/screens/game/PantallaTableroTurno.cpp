// A turn: the roll, the choice between the two squares that it reaches, and the question of the chosen one.

#include "core/PublicidadAdmob.h"
#include "core/Sonidos.h"
#include "screens/game/PantallaTablero.h"

#include <algorithm>

namespace kwizendor {

// Resumes a roll that was stored but not yet used. Only 1 to CARAS_DADO counts as a roll; any
// other value puts the die up to be rolled.
void PantallaTablero::seguirTurno() {
    const int tirada = Utilidades::aEntero(BDLocal::getStringForKey(claveTirada()));
    if (tirada >= 1 && tirada <= Tablero::CARAS_DADO)
        ponerPosiblesCasillas(tirada);
    else
        moverDado();
}

void PantallaTablero::moverDado() {
    tocarBt(vista_->rodarDado(), std::bind_front(&PantallaTablero::tocarDado, this), {.anima = false});
}

void PantallaTablero::tocarDado() {
    Sonidos::sonarTirarDado();
    // Blocks taps for a moment, because the squares offered below could otherwise take the second
    // tap of a double tap on the die.
    ponerBtYaTocado();
    const int tirada = Tablero::tirarDado(casillaActual);
    // Stored before the squares are shown, so that a player who leaves at this point finds the
    // same roll on returning.
    BDLocal::setIntForKey(claveTirada(), tirada);
    ponerPosiblesCasillas(tirada);
}

void PantallaTablero::ponerPosiblesCasillas(int tirada) {
    const int casillaSuma = Tablero::posibleCasillaSuma(casillaActual, tirada);
    const int casillaResta = Tablero::posibleCasillaResta(casillaActual, tirada);
    vista_->ponerTirada(tirada, {casillaSuma, casillaResta});

    const auto ofrecer = [this](OpcionCasilla& opcion, int casilla) {
        opcion.ofrecer(Tablero::obtenerCasilla(tablero, casilla), datosPartida->idioma);
        tocarBt(opcion, [this, casilla] { btOpcionTocado(casilla); });
    };
    ofrecer(*opcionSuma_, casillaSuma);
    ofrecer(*opcionResta_, casillaResta);
    // When both squares hold the same thing the two options would look alike, so each gets an
    // arrow that shows which way it leads.
    if (Tablero::obtenerCasilla(tablero, casillaSuma) == Tablero::obtenerCasilla(tablero, casillaResta)) {
        opcionSuma_->ponerFlecha(Tablero::tipoDeFlecha(casillaActual, tirada, true));
        opcionResta_->ponerFlecha(Tablero::tipoDeFlecha(casillaActual, tirada, false));
    }
}

// Settles the move, then acts on the square: a die square grants another roll, a challenge square
// starts a challenge, after picking an opponent if there are several, and any other square asks a
// question.
void PantallaTablero::btOpcionTocado(int casilla) {
    ponerBtYaTocado();
    despejarJugada();
    // Has to change before the branches below, since crearReto and prepararPregunta send or copy
    // casillaActual.
    casillaActual = casilla;
    // The roll is spent once a square is chosen. Left in the store, seguirTurno would offer it
    // again from the new square.
    BDLocal::setStringForKey(claveTirada(), "");
    BDLocal::setIntForKey(claveCasilla(), casilla);
    vista_->ponerFicha(casilla);

    const int valor = Tablero::obtenerCasilla(tablero, casilla);
    if (valor == Tablero::CASILLA_DADO) {
        moverDado();
    } else if (valor != Tablero::CASILLA_RETO) {
        prepararPregunta(valor);
    } else if (datosPartida->esMultiple()) {
        accionPendiente = Pendiente::RETO_MULTI;
        mostrarContrarios({.seleccionable = true});
    } else {
        crearReto();
    }
}

void PantallaTablero::ponerBtYaTocado() {
    btYaTocado = true;
    after(0.2s, [this] { btYaTocado = false; });
}

void PantallaTablero::despejarJugada() {
    vista_->despejar();
    opcionSuma_->setVisible(false);
    opcionResta_->setVisible(false);
}

void PantallaTablero::prepararPregunta(int valor) {
    PublicidadAdmob::quitarPublicidadBanner();
    categoriaPreg = Tablero::categoriaDe(valor);
    // Noted before the question, as the answer can change the stars; anunciarEstrella needs to
    // know whether this one is new.
    teniaEstrella_ = tieneEstrella(datosPartida->estrellitas, categoriaPreg);
    esEstrella = Tablero::esCasillaEstrella(valor);
    esReto = false;
    esRondaFinal = false;
    // Among several players, a nonzero id is what lets a right answer count as a theft, so a pick
    // from an earlier square must not survive.
    idContrinSelec = 0;
    datosPartida->casilla = casillaActual;

    asegurarPreguntas({.categorias = {categoriaPreg}}, [this] {
        if (datosPartida->esMultiple() && hayEstrellaQueRobar()) {
            accionPendiente = Pendiente::ROBO_ESTRELLA_MULTI;
            mostrarContrarios({.seleccionable = true, .eligeRobo = true});
        } else {
            hacerPregunta();
        }
    });
}

// Picking a victim makes sense only on a star square whose star the player already holds, and when
// at least one entry of estrellitasMulti holds it too.
bool PantallaTablero::hayEstrellaQueRobar() const {
    const auto laTiene = [this](const Estrellas& estrellas) { return tieneEstrella(estrellas, categoriaPreg); };
    return esEstrella && teniaEstrella_ && std::ranges::any_of(datosPartida->estrellitasMulti, laTiene);
}

void PantallaTablero::hacerPregunta() {
    mostrarAlertaPregunta(sacarPreguntas({categoriaPreg}), 1);
}

void PantallaTablero::onOcultarPregunta() {
    if (esReto) {
        ponerMensajeFinReto();
        return;
    }

    vista_->ponerGajos(*datosPartida);
    // A right answer earns another roll, so the die is set up before any star is announced. A miss
    // clears the play area.
    if (aciertos == 1) {
        moverDado();
        // Returns early because anunciarEstrella takes over the banner: it shows it only when
        // there is nothing to announce.
        if (esEstrella)
            return anunciarEstrella();
    } else {
        vista_->despejar();
        esperarPublicidad();
    }
    PublicidadAdmob::ponerVisibleBanner();
}

void PantallaTablero::anunciarEstrella() {
    // A star held beforehand is no news unless it was stolen or the set is complete. So a player
    // with every star who answers right on a star square is offered the final round again, except
    // when the answer was a theft.
    if (teniaEstrella_ && !esRobo && !hayRondaFinal()) {
        PublicidadAdmob::ponerVisibleBanner();
        return;
    }

    Sonidos::sonarEstrellaGanada();
    if (esRobo) {
        // contrinSelec counts from 1: a value of 2 names the element at index 1. A value outside
        // the list makes at() throw.
        const std::string& victima = datosPartida->esMultiple() ? datosPartida->jugadores.at(contrinSelec - 1)
                                                                : datosPartida->nombreContrincante;
        mostrarAlerta(Utilidades::obtenerCadenaIdioma("le_has_quitado_una_estrellita_a", victima),
                      "estrella_robada.png");
    } else if (hayRondaFinal()) {
        ofrecerRondaFinal();
    } else {
        vista_->mostrarParticulasGanarEstrella(categoriaPreg);
    }
}

} // namespace kwizendor
