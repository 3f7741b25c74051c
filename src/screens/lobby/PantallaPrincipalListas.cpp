// Filling the two tabs from the server's answer.

#include "core/MensajesPlataforma.h"
#include "screens/lobby/FilaPartida.h"
#include "screens/lobby/Pagina.h"
#include "screens/lobby/PantallaPrincipal.h"
#include "screens/lobby/RegistroPartida.h"
#include "ui/Pie.h"

#include <algorithm>

namespace kwizendor {
namespace {

using Lista = Partidas::Lista;

// The whole wait before a turn reminder, 162000 seconds, from which programarAvisoTurno takes off
// the time given by the row.
constexpr std::chrono::seconds SEGUNDOS_AVISO_TURNO = 45h;

// Indexed by the numeric value of Lista, as is NOMBRES_DESDE, so both must follow the order of
// that enumeration.
constexpr std::array NOMBRES_LISTAS{"mias", "pendientes", "otro", "terminadas"};
constexpr std::array NOMBRES_DESDE{"desdeMias", "desdePendientes", "desdeOtros", "desdeTerminadas"};
// The order here is the order on the screen, from top to bottom.
constexpr std::pair<Lista, Seccion> SECCIONES_PARTIDAS[] = {
    {Lista::Mias, SECCION_TE_TOCA},
    {Lista::Pendientes, {"cabecera_hueso.png", "pentientes_confirmar"}},
    {Lista::Otro, SECCION_LE_TOCA},
    {Lista::Terminadas, SECCION_TERMINADAS},
};

/// The tournaments' own sections under the headers of those of other players, whose titles may be longer.
constexpr Caja CAJA_TITULO_ANCHA = Caja::enPixeles(800, 50);
constexpr Seccion SECCION_TORNEOS_LE_TOCA{SECCION_LE_TOCA.cabecera, SECCION_LE_TOCA.titulo, CAJA_TITULO_ANCHA};

// The type does not identify a section: tournaments in play and those the player is out of both
// carry TORNEOS_LE_TOCA and differ only in their header.
struct SeccionTorneos {
    Seccion seccion;
    TipoListaTorneos tipo;
    std::vector<Torneo> torneos;
};

// Returns the sections in screen order, empty ones included. The player's own turn must stay
// first, because mostrarTorneos takes the front section for the limits and the reminder.
std::vector<SeccionTorneos> seccionesDe(const Torneos& torneos) {
    std::vector<Torneo> enJuego;
    std::vector<Torneo> eliminado;
    std::vector<Torneo> leToca = torneos.getTorneosLeToca();
    // One pass counts, and one lays out each of the two sections.
    for (int pasada = 0; pasada < 3; ++pasada)
        for (std::size_t i = 0; i < leToca.size(); ++i)
            engine::log("coge id otro {} de {}", i, leToca.size());
    // Splits one list of the server into two and keeps the order within each: values 0, 1, 0 give
    // two in play and one eliminated.
    for (Torneo& torneo : leToca)
        (torneo.getEliminado() == 0 ? enJuego : eliminado).push_back(std::move(torneo));
    return {
        {SECCION_TE_TOCA, TORNEOS_ME_TOCA, torneos.getTorneosMeToca()},
        {{"cabecera_hueso.png", "pentientes_torneo"}, TORNEOS_ESPERANDO, torneos.getTorneosEsperando()},
        {SECCION_TORNEOS_LE_TOCA, TORNEOS_LE_TOCA, std::move(enJuego)},
        {{"cabecera_morado.png", "eliminado_del_torneo", CAJA_TITULO_ANCHA}, TORNEOS_LE_TOCA, std::move(eliminado)},
        {SECCION_TERMINADAS, TORNEOS_TERMINADOS, torneos.getTorneosTerminados()},
    };
}

/// The participants of the unfinished tournaments, each preceded by "#".
std::string nombresDeParticipantes(const std::vector<SeccionTorneos>& secciones) {
    // Names are not made unique: someone who takes part in two tournaments appears twice, as in
    // "#a#b#a".
    std::string nombres;
    for (const SeccionTorneos& seccion : secciones)
        if (seccion.tipo != TORNEOS_TERMINADOS)
            for (const Torneo& torneo : seccion.torneos)
                for (const ParticipantesTorneo& participante : torneo.getParticipantesTorneo())
                    nombres += '#' + participante.getNombre();
    return nombres;
}

/// What the limits on new games go by.
void guardarLimites(std::size_t porJugar, std::string_view nombres) {
    // puedeCrearPartida reads this count. Both tabs write the same two keys, so they hold the
    // figures of the tab drawn last.
    BDLocal::setIntForKey(BDLocal::BD_LOCAL_NUM_PARTIDADS_MI_TURNO, static_cast<int>(porJugar));
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_PARTIDAS_IDS, nombres);
}

} // namespace

// Draws from the stored answer, so it serves both a fresh load and a turn of the page. An answer
// without tournaments is drawn as empty lists, which also sets the limits to zero and no names.
void PantallaPrincipal::mostrarPartidas() {
    if (enPestanaTorneos())
        mostrarTorneos(listadoPartidas.getTorneos().value_or(Torneos()));
    else
        mostrarPagina(Pagina(listadoPartidas, paginaActual));
    if (cargadaInApp)
        ponerAnuncioFacebook();
    contarParaOtrosJuegos();
}

void PantallaPrincipal::renovarLista(bool hayAnterior, bool haySiguiente) {
    // The rows that these ids came from are about to go, so the selection is dropped with them.
    idPartidaSelec = 0;
    idTorneoSelec = 0;
    flechaAnterior->setVisible(hayAnterior);
    flechaSiguiente->setVisible(haySiguiente);
    // There is no list yet on the first draw.
    if (vistaLista)
        vistaLista->detach();
    // The list rises to make room for the arrows.
    const bool hayFlechas = hayAnterior || haySiguiente;
    // One visible arrow is enough to raise the list. The arrows are placed at 90, below the base
    // of 125.
    const float base = hayFlechas ? 125 : ALTO_PIE;
    vistaLista = add(engine::make<VistaPartidas>(base, hayFlechas ? 405 : 500));
}

void PantallaPrincipal::mostrarPagina(const Pagina& pagina) {
    // The newest version that the server names is offered only when it is newer than this one: the store has
    // nothing else for a player who is up to date.
    const int version = listadoPartidas.getInt("actualAnd");
    mostrarAlertaActualizar(version > Utilidades::aEntero(Constantes::VERSION_JUEGO) ? version : 0);
    for (const Lista lista : Partidas::LISTAS)
        engine::log("{} {}", NOMBRES_DESDE.at(static_cast<std::size_t>(lista)), pagina.desde(lista));
    engine::log("desdeOtros {} partidas->countListaJugadasOtro() {} cuantosPagina {}", pagina.desde(Lista::Otro),
                listadoPartidas.countListaJugadasOtro(),
                pagina.jugadas(Lista::Mias).size() + pagina.jugadas(Lista::Pendientes).size());
    // Not the page itself: serialising it would add the player's token.
    engine::log("mostrarPagina partidas");
    for (const Lista lista : Partidas::LISTAS)
        engine::log("{} {}", NOMBRES_LISTAS.at(static_cast<std::size_t>(lista)), pagina.jugadas(lista).size());
    // Has to precede the sections, which add their headers and rows to the new vistaLista.
    renovarLista(pagina.hayAnterior(), pagina.haySiguiente());

    for (const auto& [lista, seccion] : SECCIONES_PARTIDAS) {
        // A section without games gets no header either.
        if (pagina.jugadas(lista).empty())
            continue;
        Sprite& cabecera = vistaLista->ponerCabecera(seccion, [this] { pulsarCabecera(); });
        if (lista == Lista::Terminadas)
            tocarBt(ponerImagen(cabecera, "ico_eliminar_todas_partidas.png", {453, 24}), [this] {
                confirmar(AccionPendiente::ELIMINAR_PARTIDAS_TERMINADAS, "desea_eliminar_todas_partidas_terminadas");
            });
        const auto& jugadas = pagina.jugadas(lista);
        for (std::size_t i = 0; i < jugadas.size(); ++i) {
            if (lista == Lista::Otro)
                engine::log("coge id otro {} de {}", i, jugadas.size());
            else if (lista == Lista::Terminadas)
                engine::log("datos->getTipoPartida() {} ", jugadas[i].getInt("tipoPartida"));
            ponerDatosListaJugadas(lista, jugadas[i]);
        }
    }

    const auto& mias = pagina.jugadas(Lista::Mias);
    // Runs even when no game waits, so that a count stored earlier drops to 0 and new games are
    // allowed again.
    guardarLimites(mias.size(), pagina.nombresDeContrarios());
    if (!mias.empty())
        programarAvisoTurno(mias.back());
}

void PantallaPrincipal::ponerDatosListaJugadas(Lista lista, const DatosListaJugadas& jugada) {
    const auto fila = engine::make<FilaPartida>(jugada, FilaPartida::Estilo::Principal);
    // The row and its cancel icon share this one record by reference. The pending state set
    // further down is therefore the one that selectedPartida sees at the tap.
    const auto partida = registroParaJugar(jugada);
    tocarBt(fila->ponerIconoCancelar(),
            [this, lista, partida] { cancelarPartida(lista, partida->idPartida, partida->modoJuego); });

    // Pending games never get a chat icon. The others get one unless the player's settings hide
    // the chat.
    if (lista == Lista::Pendientes) {
        partida->tipoPendiente = jugada.getInt("tipoPendiente");
    } else if (!BDLocal::getBoolForKey(BDLocal::BD_LOCAL_OCULTAR_CHAT)) {
        Sprite& icono = fila->ponerIconoChat(hayMensajesNuevos(jugada));
        // The game is copied into the handler because the reference leads into a Pagina that lives
        // only while the list is drawn. The picture changes at once, without waiting for a new
        // load.
        tocarBt(icono, [this, &icono, jugada] {
            icono.setPicture("bt_chat_off.png");
            abrirChat(jugada);
        });
    }
    vistaLista->append(fila, [this, partida] { selectedPartida(partida); });
}

void PantallaPrincipal::mostrarTorneos(const Torneos& torneos) {
    // Tournaments are not paged, so both arrows go.
    renovarLista(false, false);
    const auto secciones = seccionesDe(torneos);
    for (const SeccionTorneos& grupo : secciones) {
        if (!grupo.torneos.empty())
            vistaLista->ponerCabecera(grupo.seccion, [this] { pulsarCabecera(); });
        for (const Torneo& torneo : grupo.torneos)
            ponerDatosListaTorneo(grupo.tipo, torneo);
    }

    const auto& mios = secciones.front().torneos;
    guardarLimites(mios.size(), nombresDeParticipantes(secciones));
    if (!mios.empty())
        programarAvisoTurno(mios.back());
}

void PantallaPrincipal::ponerDatosListaTorneo(TipoListaTorneos tipo, const Torneo& torneo) {
    const auto fila = engine::make<FilaTorneo>(tipo, torneo);
    // With no game under way there is nothing to abandon, so the row has no cancel icon.
    if (torneo.getIdPartida() != 0)
        tocarBt(fila->ponerIconoCancelar(), std::bind_front(&PantallaPrincipal::cancelarPartidaTorneo, this,
                                                            torneo.getIdTorneo(), torneo.getIdPartida()));

    const auto partida = engine::make<DatosPartida>();
    // The tournament id is what sends the tap down the tournament branch of selectedPartida. The
    // tournament itself is copied, since the sections it comes from are gone once mostrarTorneos
    // returns.
    partida->idTorneo = torneo.getIdTorneo();
    partida->torneo = std::make_shared<const Torneo>(torneo);
    partida->tipoPendiente = tipo == TORNEOS_ESPERANDO ? PENDIENTE_CONTRINCANTE : PENDIENTE_NADA;
    vistaLista->append(fila, [this, partida] { selectedPartida(partida); });
}

// Schedules the local reminder from the last row of the player's turn. For 1 day, 20 hours and 30
// minutes the sum is 162000 - 86400 - 72000 - 1800, which leaves 1800 seconds.
void PantallaPrincipal::programarAvisoTurno(const BaseBean& ultimo) {
    const std::chrono::days dias(ultimo.getInt("dias"));
    const std::chrono::hours horas(ultimo.getInt("horas"));
    const std::chrono::minutes minutos(ultimo.getInt("minutos"));
    engine::log("CALCULO DE TIEMPO: dias {} horas {} minutos {}", dias.count(), horas.count(), minutos.count());

    using Limites = std::numeric_limits<int>;
    const std::chrono::seconds espera = SEGUNDOS_AVISO_TURNO - dias - horas - minutos;
    // The difference is limited before it is narrowed to int: 30000 days would give about -2.6
    // thousand million seconds, beyond what an int of 32 bits can hold.
    const auto tiempo = static_cast<int>(std::clamp<std::int64_t>(espera.count(), Limites::min(), Limites::max()));
    engine::log("tiempo restante aviso: {}", tiempo);
    MensajesPlataforma::notificacionLocal(tiempo);
}

} // namespace kwizendor
