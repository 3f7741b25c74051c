/*
 * Lists the player's finished games in sections, and lets the player open one again or delete one
 * or all of them. The list is asked of the server on entry, and mostrarPartidas builds the whole
 * view anew from the reply. Deleting takes two steps: confirmar notes the action and asks the
 * player, then onConfirmar sends the request and has the list loaded again. Between the two steps
 * the choice is kept in accionPendiente, idPartidaBorrar and modoBorrar.
 */
#include "screens/lobby/PantallaTerminadas.h"

#include "core/PublicidadAdmob.h"
#include "core/Sonidos.h"
#include "net/Partidas.h"
#include "screens/lobby/FilaPartida.h"
#include "screens/lobby/ModosJuego.h"
#include "screens/lobby/RegistroPartida.h"
#include "screens/settings/PantallaMenu.h"
#include "ui/Pie.h"

#include <algorithm>

namespace kwizendor {
namespace {

constexpr int MAX_PETICIONES = 7;

enum class Resultado { Ganada, Perdida, Cancelada };

constexpr std::pair<Resultado, Seccion> SECCIONES[] = {
    {Resultado::Ganada, {"cabecera_verde.png", "partidas_ganadas"}},
    {Resultado::Perdida, {"cabecera_rojo.png", "partidas_perdidas"}},
    {Resultado::Cancelada, {"cabecera_hueso.png", "canceladas"}},
};

// The test for a missing winner comes first, as a winner of 0 or less would otherwise count as a
// lost game.
Resultado resultadoDe(const DatosListaJugadas& jugada) {
    if (jugada.getGanador() < 1)
        return Resultado::Cancelada;
    return jugada.getGanador() == Jugador::id() ? Resultado::Ganada : Resultado::Perdida;
}

} // namespace

Escena PantallaTerminadas::createScene() {
    return crearEscena<PantallaTerminadas>();
}

bool PantallaTerminadas::init() {
    Alertas::init();
    PublicidadAdmob::ponerPublicidadBanner();
    PublicidadAdmob::bajarPublicidadBanner();

    ponerMarcoYTecla({.atras = irA<PantallaMenu>(Desde::Izquierda), .toque = {.anima = false}});
    btEliminarTodas = ponerImagen(*this, "ico_eliminar_todas_partidas.png", {440, 764}, 1);
    tocarBt(btEliminarTodas->setScale(1.5F),
            [this] { confirmar(AccionPendiente::TERMINAR_TODAS, "desea_eliminar_todas_partidas_terminadas"); },
            {.anima = false});
    obtenerListaPartidas();
    return true;
}

void PantallaTerminadas::obtenerListaPartidas() {
    // Counted before sending, and handed to pedir by address together with the limit, so the
    // counter has to be a member and not a local.
    ++numPeticiones;
    auto peticion = nuevaPeticion<Partidas>(Constantes::ACCION_LISTAR_PARTIDAS_TERMINADAS);
    peticion.set("nombre", Jugador::nombre());
    pedir(peticion.serialize(), &PantallaTerminadas::mostrarPartidas,
          {.reenvios = MAX_PETICIONES, .contador = &numPeticiones});
}

void PantallaTerminadas::mostrarPartidas(const Partidas& partidas) {
    // A reload after a deletion comes through here too; without this the old rows would stay under
    // the new ones.
    if (vistaLista)
        vistaLista->detach();
    vistaLista = add(engine::make<VistaPartidas>(ALTO_PIE, 640));

    const auto jugadas = partidas.getJugadas(Partidas::Lista::Terminadas);
    // One pass over all the games for each section keeps the server's order within it. With a
    // single lost game the view shows the won header without rows, the lost header with one row,
    // and no cancelled header.
    for (const auto& [resultado, seccion] : SECCIONES) {
        // Won and lost games have their headers even when there is none of one kind.
        const bool cabeceraFija = resultado != Resultado::Cancelada && !jugadas.empty();
        if (cabeceraFija || std::ranges::count(jugadas, resultado, resultadoDe) > 0)
            vistaLista->ponerCabecera(seccion);
        for (const DatosListaJugadas& jugada : jugadas) {
            // The pass for the won games goes through every entry.
            if (resultado == Resultado::Ganada)
                engine::log("1 idPartida {} ganador {}", jugada.getIdPartida(), jugada.getGanador());
            if (resultadoDe(jugada) != resultado)
                continue;
            if (resultado != Resultado::Ganada)
                engine::log("{} idPartida {}", resultado == Resultado::Perdida ? 2 : 3, jugada.getIdPartida());
            ponerDatosListaJugadas(jugada);
        }
    }
    // An empty list has no headers either, and nothing for the button to delete.
    btEliminarTodas->setVisible(!jugadas.empty());
}

void PantallaTerminadas::ponerDatosListaJugadas(const DatosListaJugadas& jugada) {
    const auto fila = engine::make<FilaPartida>(jugada, FilaPartida::Estilo::Terminadas);
    // Both handlers of the row share this record, which stays alive as long as either of them
    // does.
    const auto partida = registroParaVer(jugada);
    partida->abiertaDesdeTerminadas = true;

    // Id and mode are copied to members because the player's answer arrives later, in onConfirmar,
    // which knows nothing of the row.
    const auto borrar = [this, partida] {
        idPartidaBorrar = partida->idPartida;
        modoBorrar = partida->modoJuego;
        engine::log("borrar partida {} con modo juego {}", idPartidaBorrar, modoBorrar);
        confirmar(AccionPendiente::TERMINAR_PARTIDA, "desea_eliminar_partida");
    };
    tocarBt(fila->ponerIconoCancelar(), borrar, {.anima = false});
    vistaLista->append(fila, [this, partida] { selectedPartida(partida); });
}

void PantallaTerminadas::selectedPartida(const Ref<DatosPartida>& partida) {
    engine::log("id partida {}", partida->idPartida);
    // admiteToques is false once a game is being opened, so a quick second tap cannot change the
    // scene twice.
    if (!admiteToques() || partida->idPartida < 1)
        return;
    Sonidos::sonarPulsarBoton();
    if (Escena escena = escenaDePartida(partida)) {
        // Set only when there is a scene to go to. If none could be made, the rows go on taking
        // taps.
        abriendoPartida = true;
        cambiarEscena(std::move(escena));
    }
}

void PantallaTerminadas::confirmar(AccionPendiente accion, std::string_view texto) {
    accionPendiente = accion;
    mostrarAlertaConfirmacion(texto, "alerta_borrar_partida.png");
}

void PantallaTerminadas::onConfirmar() {
    // Reading and clearing in one step means that a repeated confirmation, or one of an alert that
    // asked nothing, sends no request.
    const AccionPendiente accion = std::exchange(accionPendiente, AccionPendiente::NINGUNA);
    if (accion == AccionPendiente::NINGUNA)
        return;
    // As built here, the request deletes every finished game. For a single game, its id is added
    // and the action is replaced by the one for its mode.
    auto peticion = nuevaPeticion<Partidas>(Constantes::ACCION_ELIMINAR_PARTIDAS_TERMINADAS);
    if (accion == AccionPendiente::TERMINAR_PARTIDA)
        peticion.set("idPartida", std::to_string(idPartidaBorrar)).setAccion(ACCIONES_ELIMINAR.para(modoBorrar));

    // The reply is not read; the list is fetched again, so the rows show what the server still
    // has.
    pedirSinLeer(peticion.serialize(), [this] { obtenerListaPartidas(); }, {.cargando = Cargando::SinQuitar});
}

} // namespace kwizendor
