/*
 * Loads a game that is played by turns and gives its screens their common tools, question rounds
 * and rematch offer. Both ways of opening meet in ponerDatosPartida: at once when a record is
 * handed in, or when the reply to cargarPartida arrives. Until then `datosPartida` is null. An
 * offer is remembered in `accionPendiente`, which is read when its popup closes.
 */
#include "screens/game/PantallaPorTurnos.h"

#include "core/PublicidadAdmob.h"
#include "net/BeanDatosPartida.h"

namespace kwizendor {
namespace {

constexpr int MAX_PARTIDAS_CON_EL_MISMO = 2;
constexpr int MAX_PARTIDAS_EN_MI_TURNO = 2;

} // namespace

bool PantallaPorTurnos::init(Ref<DatosPartida> partida) {
    abrir();
    ponerDatosPartida(std::move(partida));
    return true;
}

bool PantallaPorTurnos::init(const std::string& idPartida) {
    BDLocal::actualizarPubliCompleta();
    abiertaPorId = true;
    abrir();
    cargarPartida(Utilidades::aEntero(idPartida));
    return true;
}

void PantallaPorTurnos::abrir() {
    PublicidadAdmob::subirPublicidadBanner();
    iniciarPantalla(nombre_);
}

void PantallaPorTurnos::cargarPartida(int idPartida) {
    // Runs only for a good reply. When the resends are used up onErrorCarga is called instead, so
    // a failed reload leaves the current record as it was.
    const auto recibirDatosPartida = [this](const BeanDatosPartida& respuesta) {
        ponerDatosPartida(respuesta.getDatosPartida());
        // An empty order in the reply keeps the one already in use.
        if (auto orden = respuesta.getOrdenPublicidad(); !orden.empty())
            Constantes::ORDEN_PUBLICIDAD = std::move(orden);
    };
    auto peticion = nuevaPeticion<BeanDatosPartida>(accionInfo_);
    peticion.set("idPartida", idPartida);
    pedir<BeanDatosPartida>(peticion.serialize(), recibirDatosPartida,
                            {.reenvios = REENVIOS_CARGA, .alRendirse = [this](auto& error) { onErrorCarga(error); }});
}

void PantallaPorTurnos::ponerBtRecargar(Toque toque) {
    // The identifier is read from the record at the time of the press, so this tool may only be
    // offered once a game has loaded.
    const auto recargar = [this] { cargarPartida(datosPartida->idPartida); };
    ponerHerramienta("bt_juego_refresh.png", 420, recargar, std::move(toque));
}

void PantallaPorTurnos::ponerMarcoDeDuelo(std::string_view fondo) {
    ponerFondo(fondo);
    ponerBtVolver();
    ponerBtCompartir();
    ponerBtAmigo();
    ponerBtChat();
    ponerBtRecargar();
    ponerImagen(*this, "estrella_azul.png", {esMiTurno() ? 170.F : 260.F, 765});
    ponerNombres();
}

void PantallaPorTurnos::jugarRonda(int categoria) {
    PublicidadAdmob::quitarPublicidadBanner();
    engine::log("categoriaPreg {}", categoria);
    // The round opens from the callback, as the questions may have to be fetched first. The
    // category is captured by value because the callback can outlive this call.
    asegurarPreguntas({.categorias = {categoria}}, [this, categoria] {
        mostrarAlertaPregunta(sacarPreguntas({categoria}, PREGUNTAS_POR_RONDA), PREGUNTAS_POR_RONDA);
    });
}

// All three limits must hold. The last one is inclusive: with a stored count of 2 a rematch is
// still offered, with 3 it is not.
bool PantallaPorTurnos::puedoPedirRevancha() const {
    return !Utilidades::demasiadasPartidasMismo(datosPartida->nombreContrincante, MAX_PARTIDAS_CON_EL_MISMO) &&
           Utilidades::puedoCancelarPartida() != Utilidades::CANCELAR_PROHIBIDO &&
           BDLocal::getIntForKey(BDLocal::BD_LOCAL_NUM_PARTIDADS_MI_TURNO) <= MAX_PARTIDAS_EN_MI_TURNO;
}

void PantallaPorTurnos::ofrecerRevancha(Pendiente accion, std::string_view resultado, std::string_view rivales) {
    accionPendiente = accion;
    mostrarAlertaConfirmacionGanado(fmt::format("{} {}", Utilidades::obtenerCadenaIdioma(resultado),
                                                Utilidades::obtenerCadenaIdioma("volver_jugar", rivales)),
                                    "alerta_nueva_partida.png");
}

void PantallaPorTurnos::terminarDuelo(Pendiente revancha) {
    // The result is announced before the limits are looked at, so a player who may not have a
    // rematch still gets it. An empty text means there is nothing to offer a rematch for.
    const std::string_view resultado = anunciarResultado();
    if (resultado.empty() || !puedoPedirRevancha())
        return;
    PublicidadAdmob::quitarPublicidadBanner();
    ofrecerRevancha(revancha, resultado, datosPartida->nombreContrincante);
}

void PantallaPorTurnos::onCancel() {
    PublicidadAdmob::ponerVisibleBanner();
    // Tested first because sumarComodines reads the record, which is null if the game never
    // loaded.
    if (!datosPartida)
        irAPrincipal();
    else if (accionPendiente == Pendiente::SUMAR_COMODINES)
        sumarComodines();
}

} // namespace kwizendor
