#include "screens/game/VistaTablero.h"

#include "core/Particulas.h"
#include "core/Utilidades.h"
#include "ui/Gajos.h"

#include <fmt/core.h>

namespace kwizendor {
namespace {

constexpr int FICHA_PROPIA = 1;
constexpr int FICHA_RIVAL = 2;

/// Where a picture hangs from the top of the screen, as a share of the screen's width and of its own.
constexpr float A_LA_IZQUIERDA = 0;
constexpr float AL_CENTRO = 0.5F;
constexpr float A_LA_DERECHA = 1;

/// In bytes. A longer name is set in smaller type, drawn at the size given rather than ten points larger.
constexpr std::size_t NOMBRE_CORTO = 9;
constexpr int TAMANO_NOMBRE_CORTO = 24;
constexpr int TAMANO_NOMBRE_LARGO = 18 + ajusteFuente;

/// The players' names hang from the top of a box of 300 × 80 design pixels, centred.
constexpr engine::Size CAJA_NOMBRE{300, 80};
/// The rival's plate runs into its flower's disc a little less than 100 design pixels right of the name's centre: its
/// box keeps its centre and ends short of the disc, so that a long name shrinks rather than runs under it.
constexpr float ANCHO_NOMBRE_RIVAL = 186;

Letra letraDeNombre(int tamanoNominal, float ancho = CAJA_NOMBRE.width) {
    return Letra::texto(tamanoNominal).caja(Caja::enPixeles(ancho, CAJA_NOMBRE.height)).centrada().enUnaLinea();
}

/// The star squares, by category.
constexpr std::array<Punto, Constantes::NUM_CATEGORIAS> LUGARES_ESTRELLA{
    {{240, 750}, {432, 500}, {48, 500}, {336, 360}, {144, 360}, {384, 700}, {96, 700}}};
/// A won star's sparks fly over the board's pictures.
constexpr int Z_CHISPAS = 10;

Sprite& colgar(Node& padre, std::string_view imagen, float lado) {
    Sprite& sprite = ponerImagen(padre, imagen, {480 * lado, 800});
    sprite.setAnchor({lado, 1});
    return sprite;
}

void colgarGajos(Node& padre, const Estrellas& estrellas, std::string_view sufijo) {
    for (const std::string& gajo : gajosDe(estrellas, sufijo))
        colgar(padre, gajo, AL_CENTRO);
}

/// A token's picture covers the screen, with the token on its square.
Sprite& colocarFicha(Node& padre, int jugador, int casilla) {
    Sprite& ficha = padre.add(Utilidades::createFichaDePlist(jugador, casilla));
    ficha.setPosition(CENTRO);
    return ficha;
}

} // namespace

VistaTablero::VistaTablero(const DatosPartida& partida) {
    Utilidades::crearFicheroPlist("img_tablero.plist");
    Utilidades::crearFicheroPlist("d_anim.plist");

    colgar(*this, "gajo_vacio_1.png", A_LA_IZQUIERDA);
    ponerTexto(*this, "tu", letraDeNombre(18), {110, 770});
    if (partida.esMultiple())
        ponerRivales(partida);
    else
        ponerRival(partida);

    gajos_ = ponerCapa(*this);
    ponerGajos(partida);
    ficha_ = colocarFicha(*this, FICHA_PROPIA, partida.casilla);
    jugada_ = ponerCapa(*this);
}

void VistaTablero::ponerRival(const DatosPartida& partida) {
    colgar(*this, "gajo_vacio_2.png", A_LA_DERECHA);
    const int tamano = partida.nombreContrincante.size() <= NOMBRE_CORTO ? TAMANO_NOMBRE_CORTO : TAMANO_NOMBRE_LARGO;
    ponerLiteral(*this, partida.nombreContrincante, letraDeNombre(tamano, ANCHO_NOMBRE_RIVAL), {345, 770});
    colocarFicha(*this, FICHA_RIVAL, partida.casilla_otro);
}

void VistaTablero::ponerRivales(const DatosPartida& partida) {
    btContrarios_ = colgar(*this, "gajo_vacio_3.png", A_LA_DERECHA);
    // It bounces about its anchor when tapped.
    btContrarios_->setPosition(btContrarios_->bounds().centre()).setAnchor(CENTRED);
    for (const int casilla : partida.casillas)
        colocarFicha(*this, FICHA_RIVAL, casilla);
}

void VistaTablero::ponerGajos(const DatosPartida& partida) {
    gajos_->detachChildren();
    colgarGajos(*gajos_, partida.estrellitas, "");
    if (!partida.esMultiple())
        colgarGajos(*gajos_, partida.estrellitasOtro, "_2");
}

void VistaTablero::ponerFicha(int casilla) {
    ficha_->setPicture(fmt::format("ficha{}_{}.png", FICHA_PROPIA, casilla));
}

void VistaTablero::mostrarParticulasGanarEstrella(int categoria) {
    Particulas& chispas = add(Particulas::createFlower(), Z_CHISPAS);
    Particulas::Options& opciones = chispas.options();
    opciones.picture = "stars.png";
    opciones.duration = 2s;
    opciones.life.mean = 2s;
    opciones.detachWhenDone = true;
    chispas.setPosition(LUGARES_ESTRELLA.at(categoria - 1));
    chispas.run({act::moveTo(0.4s, Punto{50, 750})});
}

Sprite& VistaTablero::rodarDado() {
    constexpr int CUADROS = 3;
    despejar();
    return *Utilidades::mostrarAnimacionInfinita(*jugada_, "d_anim", Punto{240, 440}, CUADROS, 0.1s, 0);
}

void VistaTablero::ponerTirada(int tirada, std::array<int, 2> destinos) {
    despejar();
    ponerImagen(*jugada_, fmt::format("d_{}.png", tirada), {240, 560});
    for (const int casilla : destinos)
        colocarFicha(*jugada_, FICHA_PROPIA, casilla).loop({act::fadeTo(0.4s, 255), act::fadeTo(0.4s, 0)});
}

void VistaTablero::ponerTurnoDelRival() {
    despejar();
    ponerTexto(*jugada_, "le_toca_jugar", Letra::titulo(36).caja({400, 50}).centrada().enUnaLinea(), {240, 270});
}

} // namespace kwizendor
