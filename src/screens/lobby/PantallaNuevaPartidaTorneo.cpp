/*
 * Shows one of two forms, for creating a tournament or for joining one, and sends the matching
 * request. Both fill the language selector and the number of players, from which
 * `peticionDeTorneo` builds the part the requests have in common. Only the creating form has a
 * name field and a list of guests. Its name field is moved off the screen before a picker is
 * opened and comes back through `onOcultarAmigos`.
 */
#include "screens/lobby/PantallaNuevaPartidaTorneo.h"

#include "net/Torneo.h"

namespace kwizendor {
namespace {

struct Tamano {
    int jugadores;
    const char* boton;
    float x;
};

// The sizes include the player who creates the tournament, so the largest, 16, leaves room for 15
// guests. `ponerParticipantes` makes exactly that many labels; a larger size here would need more
// of them.
constexpr std::array<Tamano, 3> TAMANOS{{
    {4, "torneos_cuatro_jug", 205},
    {8, "torneos_ocho_jug", 300},
    {16, "torneos_dieciseis_jug", 395},
}};

constexpr int JUGADORES_AL_UNIRSE = 8;
constexpr int LONGITUD_NOMBRE = 15;
/// With more games than this against a player, that player cannot be invited.
constexpr int LIMITE_MISMO = 5;
constexpr Punto SITIO_NOMBRE{300, 690};
/// The language row of the join form stands this much higher than that of the new form.
constexpr float SUBIDA_IDIOMAS_AL_UNIRSE = 150;
// Height of the flags in the creating form. In the joining form they stand at 525 + 150 = 675.
constexpr float Y_IDIOMAS = 525;

} // namespace

Escena PantallaNuevaPartidaTorneo::createScene(int tipo) {
    return crearEscena<PantallaNuevaPartidaTorneo>(tipo);
}

bool PantallaNuevaPartidaTorneo::init(int tipo) {
    // Any value other than `TORNEO_NUEVO` gives the form for joining.
    const bool esNuevo = tipo == TORNEO_NUEVO;
    initCreacion({.titulo = esNuevo ? "nuevo_torneo" : "unirse_torneo",
                  .anchoCampo = 500,
                  .mensajeAmigosFB = MensajesPlataforma::AMIGOS_FB});
    if (esNuevo)
        ponerFormularioNuevo();
    else
        ponerFormularioUnirse();
    return true;
}

void PantallaNuevaPartidaTorneo::ponerFormularioNuevo() {
    ponerImagen(*this, "sec_reja_5_jug.png", {240, 420}).setScale({1, 2.8F});
    ponerRotulo("nombre", 680);
    campoNombreTorneo = add(Utilidades::campoInput(Utilidades::obtenerCadenaIdioma("nombre"), SITIO_NOMBRE, {420, 80},
                                                   LONGITUD_NOMBRE, Utilidades::CAMPO_TEXTO));
    ponerTamanos();
    ponerIdiomas(0);
    ponerParticipantes();
    for (const float y : {655.0F, 565.0F, 480.0F, 395.0F})
        ponerImagen(*this, "partida_linea.png", {240, y});
    ponerBotonJugar("jugar", 50, [this] { crearTorneo(); });
}

void PantallaNuevaPartidaTorneo::ponerFormularioUnirse() {
    // This form has no size buttons, so the number that `peticionDeTorneo` sends has to be set
    // here.
    numJugadoresTorneo = JUGADORES_AL_UNIRSE;
    ponerImagen(*this, "sec_reja_5_jug.png", {240, 680});
    ponerIdiomas(SUBIDA_IDIOMAS_AL_UNIRSE);
    ponerBotonJugar("unirse", 440, [this] { crear(peticionDeTorneo(Constantes::ACCION_PARTIDA_TORNEO_UNIRSE)); });
}

void PantallaNuevaPartidaTorneo::ponerRotulo(std::string_view clave, float y) {
    ponerTexto(*this, clave, Letra::texto(24).negra().caja(Caja::enPixeles(300, 80)), {110, y});
}

void PantallaNuevaPartidaTorneo::ponerTamanos() {
    ponerRotulo("jugadores", 600);
    GrupoOpciones& botones = add(engine::make<GrupoOpciones>(*this));
    for (const Tamano& tamano : TAMANOS)
        botones.poner(tamano.boton, {tamano.x, 610}, [this, n = tamano.jugadores] { numJugadoresTorneo = n; });
    botones.marcar(0);
    // Keeps the number in agreement with the button marked above, before the player has touched
    // any size.
    numJugadoresTorneo = TAMANOS.front().jugadores;
}

void PantallaNuevaPartidaTorneo::ponerIdiomas(float subida) {
    // The heading is placed 10 below the height of the flags, and both are raised together.
    ponerRotulo("idioma", Y_IDIOMAS - 10 + subida);
    const SelectorIdioma::Forma forma{.primera = {139, Y_IDIOMAS + subida}, .paso = 74};
    selectorIdioma_ = add(engine::make<SelectorIdioma>(*this, forma));
}

void PantallaNuevaPartidaTorneo::ponerParticipantes() {
    ponerRotulo("oponentes", 430);
    GrupoOpciones& botones = add(engine::make<GrupoOpciones>(*this));
    // The field has to be moved before the picker is requested. `onOcultarAmigos` brings it back
    // both when the picker closes and when the friend list could not be fetched.
    const auto amigos = [this] {
        apartarCampoNombre();
        mostrarAlertaAmigosNuevaPartida();
    };
    const auto buscar = [this] {
        apartarCampoNombre();
        mostrarAlertaBuscarUsuariosNuevaPartida();
    };
    botones.poner("bt_amigos", {205, 440}, amigos).setScale(0.85F);
    botones.poner("bt_buscar", {300, 440}, buscar).setScale(0.85F);

    ponerImagen(*this, "cuadro_jugadores_torneo.png", {240, 270});
    // Labels are created row by row, so guest n gets row n / 3 and column n % 3. Guest 7, counted
    // from 0, stands in row 2, at height 255, in column 1.
    for (const float y : {335.0F, 295.0F, 255.0F, 215.0F, 175.0F})
        for (int columna = 0; columna < 3; ++columna)
            etiquetasParticipantes.emplace_back(ponerEtiquetaNombre(20, columna, y, 60));
    ponerTexto(*this, "si_faltan_jug", Letra::texto(22).negra().sinPasarDe(440), {240, 133});
}

void PantallaNuevaPartidaTorneo::apartarCampoNombre() {
    // The middle of the screen's width is at 240, so x = 1000 lies well outside it. The field
    // keeps its text there.
    campoNombreTorneo->setPosition(Punto{1000, SITIO_NOMBRE.y});
}

void PantallaNuevaPartidaTorneo::onOcultarAmigos() {
    // The form for joining does not create the field, so the reference may be empty.
    if (campoNombreTorneo)
        campoNombreTorneo->setPosition(SITIO_NOMBRE);
}

void PantallaNuevaPartidaTorneo::onSelecAmigo() {
    // One place is kept for the player: with size 4, a fourth guest gets the alert. The test comes
    // before the one for duplicates, so with a full list even a repeated guest brings the alert.
    // It also keeps the label index in range, since at most 15 guests are accepted. `std::ssize`
    // gives a signed count to compare with the `int`.
    if (std::ssize(participantesTorneo) >= numJugadoresTorneo - 1) {
        mostrarAlerta("maximo_jugadores");
    } else if (!contiene(participantesTorneo, amigoSelec)) {
        etiquetasParticipantes.at(participantesTorneo.size())->setText(amigoSelec.nombre);
        participantesTorneo.push_back(amigoSelec);
    }
}

Torneo PantallaNuevaPartidaTorneo::peticionDeTorneo(const char* accion) const {
    auto peticion = nuevaPeticion<Torneo>(accion);
    peticion.setIdioma(selectorIdioma_->idioma());
    peticion.setNJugadores(std::to_string(numJugadoresTorneo));
    peticion.setPorTiempo(0);
    return peticion;
}

void PantallaNuevaPartidaTorneo::crearTorneo() {
    // The name is the only required entry. An empty guest list passes the next check too, as there
    // is nobody in it to exceed the limit.
    if (campoNombreTorneo->text().empty()) {
        mostrarAlerta("pon_nombre_torneo");
        return;
    }
    if (!puedeJugarCon(participantesTorneo, LIMITE_MISMO))
        return;

    Torneo peticion = peticionDeTorneo(Constantes::ACCION_PARTIDA_TORNEO);
    peticion.setNombre(campoNombreTorneo->text());
    // Sends the guests in the order picked and without the player's own id, unlike the multiplayer
    // game, which appends it.
    peticion.setParticipantes(idsDe(participantesTorneo));
    crear(peticion);
}

} // namespace kwizendor
