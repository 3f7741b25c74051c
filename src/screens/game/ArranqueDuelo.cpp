/*
 * Carries a live duel from the wait for a room to the duel's screen. enElLobby parks a step that
 * the connection's callbacks release. Once two players share the room, unirse on one device leads
 * to onRecibeUnido on the master, which requests the questions; recibirPreguntas sends them over
 * and onRecibeEmpezar opens them on the other side. Three members hold the state of the wait:
 * pasoAplazado_, peticionEnCurso_ and the delayed action named PASO. cancelar clears all three,
 * and fallar adds an alert to that.
 */
#include "screens/game/ArranqueDuelo.h"

#include "core/MensajesPlataforma.h"
#include "net/HacerPeticion.h"
#include "net/Usuario.h"
#include "realtime/ObjPhoton.h"
#include "screens/game/PantallaDueloPregReal.h"

namespace kwizendor {
namespace {

// One name for the delayed step, by which stopAction finds it from wherever the wait moves on.
constexpr std::string_view PASO = "arranqueDuelo";
/// Longer than the master's request for the questions can take.
constexpr engine::Seconds ESPERA_DEL_DUELO = 60s;

} // namespace

std::string ArranqueDuelo::peticionDeDuelo(const Amigo& rival, std::string_view idioma, int tipo) {
    auto peticion = nuevaPeticion<PartidaDueloReal>(Constantes::ACCION_PREGUNTAS_DUELO);
    peticion.setNombreContrincante(rival.nombre);
    peticion.setRonda(0);
    peticion.setIdJugador2(rival.idUsuario);
    peticion.set("idioma", idioma);
    peticion.setTipo(tipo);
    return peticion.serialize();
}

// Works on its own copy, so the duel passed in keeps its state and its master mark.
PartidaDueloReal ArranqueDuelo::comoMaster(PartidaDueloReal duelo) {
    engine::log("Soy master");
    duelo.setEstado(Constantes::ESTADO_PARTIDA_INICIADA);
    duelo.setMaster(1);
    return duelo;
}

// Call it before enElLobby: the parked step is released by the callbacks set here. An idRival of 0
// leaves the choice of rival to the room's own rule in admite.
void ArranqueDuelo::escuchar(int idRival) {
    idRival_ = idRival;
    LoadBalancingListener& listener = tiempoReal();
    suscripcion_.poner(listener.onConected, [this](bool enLobby, bool enSala) {
        engine::log("PANTALLA PRINCIPAL CONECTADO PHOTON {}{:d} {:d}", tipoDeEspera_, enLobby, enSala);
        seguirEnElLobby();
    });
    suscripcion_.poner(listener.onAbandonadoYo, [this] {
        engine::log("he abandonado");
        seguirEnElLobby();
    });
    suscripcion_.poner(listener.onRecibeUnido, [this](int id, const std::string& nombre, const std::string& idFB) {
        onRecibeUnido({id, nombre, idFB});
    });
    suscripcion_.poner(listener.onRecibeEmepzar, std::bind_front(&ArranqueDuelo::onRecibeEmpezar, this));
    suscripcion_.poner(listener.onDesconectado, [this] { onDesconectado(); });
    suscripcion_.poner(listener.onAbandonado, [this] { onAbandonado(); });
    suscripcion_.poner(listener.onPerdidoConexion, [this] { onPerdidoConexion(); });
}

// The step is stored before the client is touched, so that a callback finds it. An offline client
// connects, one busy with a room leaves it, and in both cases the step waits for the callback;
// otherwise it is tried at once.
void ArranqueDuelo::enElLobby(Accion seguir) {
    pasoAplazado_ = std::move(seguir);
    LoadBalancingListener& listener = tiempoReal();
    const rooms::Client& cliente = listener.getClient();
    engine::log("ESTADO {}", static_cast<int>(cliente.state()));
    if (cliente.offline())
        listener.connect(Jugador::nombre());
    else if (cliente.busyWithRoom())
        listener.abandonRoom();
    else
        seguirEnElLobby();
}

// Emptying pasoAplazado_ before the step runs keeps a later lobby event from running it twice, and
// lets the step park another one. Outside the lobby nothing is consumed and the step goes on
// waiting.
void ArranqueDuelo::seguirEnElLobby() {
    if (tiempoReal().getClient().inLobby())
        avisar(std::exchange(pasoAplazado_, {}));
}

void ArranqueDuelo::programar(engine::Seconds espera, Accion paso) {
    pantalla_.after(espera, std::move(paso), PASO);
}

void ArranqueDuelo::invitar(const Amigo& amigo, const std::string& idioma) {
    // Until the room is there no overlay keeps a second press away.
    if (pasoAplazado_ || pantalla_.hayPopupLobby)
        return;
    tipoDeEspera_ = "partida_real_amigo ";
    escuchar(amigo.idUsuario);
    if (!tiempoReal().getClient().offline())
        engine::log("modo {} idioma {}", Constantes::PARAM_MODO_PARTIDA_DUELO_PREG, idioma);
    // Copies the friend and the language, since the step can run long after invitar has returned
    // and its references have ended.
    enElLobby([this, amigo, idioma] {
        LoadBalancingListener& listener = tiempoReal();
        suscripcion_.poner(
            listener.listenerPartidas,
            {.onEmpezarPartida = [](const std::string& nombre) { engine::log("empezar partida amigo {}", nombre); },
             .onNoRandom = [] { engine::log("no ramdom amigo"); },
             .onEsperando = [] { engine::log("Esperando amigo..."); }});
        listener.createRoom(amigo.nombre, /*abierta=*/false, /*nombreExacto=*/false,
                            Constantes::PARAM_MODO_PARTIDA_DUELO_PREG, idioma);
        pantalla_.mostrarAlertaLobby(amigo.nombre, amigo.idFB);
    });

    // The friend is notified without waiting for the room, which may still depend on the
    // connection.
    auto aviso = nuevaPeticion<Usuario>(Constantes::ACCION_NOTIFICACION_TR);
    aviso.set("nombre", Jugador::nombre()).set("idJugador2", amigo.idUsuario);
    HacerPeticion::peticion(aviso.serialize());
}

// Announces this player and starts the limit of ESPERA_DEL_DUELO. If no start arrives within those
// 60 seconds, the wait ends as if the rival had left.
void ArranqueDuelo::unirse() {
    tiempoReal().mandarUnido(Jugador::id(), Jugador::nombre(), Jugador::idFB());
    programar(ESPERA_DEL_DUELO, [this] { onAbandonado(); });
}

// Only player number 1 answers a join, and only while no questions are on their way, so a second
// join cannot start a second duel. A known rival is matched by identifier, any other player by the
// room's rule for names.
bool ArranqueDuelo::admite(const Amigo& jugador) const {
    LoadBalancingListener& listener = tiempoReal();
    if (peticionEnCurso_ || listener.getClient().playerNumber() != 1)
        return false;
    return idRival_ != 0 ? jugador.idUsuario == idRival_ : listener.salaAdmiteA(jugador.nombre);
}

void ArranqueDuelo::onRecibeUnido(const Amigo& jugador) {
    engine::log("me llega unido {} {} {}", jugador.idUsuario, jugador.nombre, jugador.idFB);
    if (!admite(jugador))
        return;
    // Stopped only for an accepted player; a refused join leaves the delayed step running.
    pantalla_.stopAction(PASO);

    // Serves as a token, and its bool is never read. The callbacks hold it weakly, so a reset in
    // cancelar or onDesconectado makes a late answer or error do nothing, while a newer request
    // has a token of its own.
    peticionEnCurso_ = std::make_shared<bool>();
    const std::weak_ptr<bool> vigente = peticionEnCurso_;
    const auto recibir = [this, vigente](const PartidaDueloReal& duelo) {
        if (!vigente.expired())
            recibirPreguntas(duelo);
    };
    const auto rendirse = [this, vigente](const ErrorPeticion& error) {
        if (vigente.expired())
            return;
        // A wait that goes on takes the next join.
        peticionEnCurso_.reset();
        fallarPreguntas(error);
    };
    pantalla_.pedir<PartidaDueloReal>(peticionDeDuelo(jugador, tiempoReal().idiomaSala(), tiempoReal().tipoSala()),
                                      recibir, {.alRendirse = rendirse});
}

// The rival gets the duel before the scene changes, because this object belongs to the screen
// being left. The text is made from the duel as it came, before comoMaster marks the copy for this
// device.
void ArranqueDuelo::recibirPreguntas(const PartidaDueloReal& duelo) {
    tiempoReal().mandarEmpezar(duelo.textoParaRival(), duelo.getInt("idPartida"));
    cambiarEscena(PantallaDueloPregReal::createScene(comoMaster(duelo)));
}

void ArranqueDuelo::onRecibeEmpezar(const std::string& texto, int idPartida) {
    engine::log("me llega empezar");
    // A start counts only if tomarUnido confirms the join; otherwise it is dropped and the wait
    // stays as it was.
    if (!tiempoReal().tomarUnido())
        return;
    pantalla_.stopAction(PASO);
    // A text that gives no duel ends the wait as an abandoned match, instead of opening an empty
    // screen.
    if (auto duelo = PartidaDueloReal::desdeRival(texto, idPartida))
        cambiarEscena(PantallaDueloPregReal::createScene(std::move(*duelo)));
    else
        onAbandonado();
}

void ArranqueDuelo::onAbandonado() {
    engine::log("onAbandonado");
    fallar("rechazo_partida", "alerta_borrar_partida.png");
}

// Neither the parked step nor the delayed one is cleared here, which is what lets the wait go on.
void ArranqueDuelo::onDesconectado() {
    engine::log("onDesconectado");
    // Questions on their way would open a duel without its rival.
    peticionEnCurso_.reset();
    if (tiempoReal().getClient().busyWithRoom())
        tiempoReal().abandonRoom();
}

void ArranqueDuelo::onPerdidoConexion() {
    // Once in the lobby the wait stays: its cancel button, the automatic opponent or the wait for the start still end
    // it, and a duel that opens without a connection reconnects on its own. A wait that never got there has nothing
    // but the player to end it, so it ends here and says why.
    engine::log("onPerdidoConexion");
    pantalla_.ocultarCargando();
    MensajesPlataforma::quitarNotificaciones();
    if (pasoAplazado_)
        fallar(ErrorPeticion::ERROR_CONEXION);
}

// Closes the wait first, so that its overlays are gone when the alert appears.
void ArranqueDuelo::fallar(std::string_view texto, std::string_view imagen) {
    cancelar();
    pantalla_.mostrarAlerta(texto, imagen);
}

// Can be called at any stage, as each part is cleared or checked on its own. The parked step goes
// before the room is left, since leaving leads back to seguirEnElLobby, which would otherwise run
// it.
void ArranqueDuelo::cancelar() {
    pasoAplazado_ = {};
    peticionEnCurso_.reset();
    pantalla_.stopAction(PASO);
    pantalla_.quitarAlertaLobby();
    if (pantalla_.hayCargando)
        pantalla_.ocultarCargando();

    LoadBalancingListener& listener = tiempoReal();
    // Replaces the room callbacks with empty ones, so that those set by invitar are no longer
    // called.
    suscripcion_.poner(listener.listenerPartidas, {});
    if (listener.getClient().busyWithRoom())
        listener.abandonRoom();
}

} // namespace kwizendor
