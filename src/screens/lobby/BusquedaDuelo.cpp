#include "screens/lobby/BusquedaDuelo.h"

#include "engine/Random.h"
#include "realtime/ObjPhoton.h"
#include "screens/game/PantallaDueloPregAuto.h"

namespace kwizendor {
namespace {

struct RivalAutomatico {
    int idUsuario;
    const char* nombre;
};

constexpr auto RIVALES_AUTOMATICOS = std::to_array<RivalAutomatico>({KWIZENDOR_HOUSE_PLAYERS});
constexpr int MODO = Constantes::PARAM_MODO_PARTIDA_DUELO_PREG;

/// In seconds, before the automatic opponent steps in.
constexpr int ESPERA_MINIMA = 5;
constexpr int ESPERA_MAXIMA = 14;
/// Failures of the questions that pass without a word.
constexpr int FALLOS_CALLADOS = 20;
constexpr std::string_view ALEATORIA = "partida_real_aleatoria ";

void recibirPreguntasAuto(const PartidaDueloReal& duelo) {
    cambiarEscena(PantallaDueloPregAuto::createScene(ArranqueDuelo::comoMaster(duelo)));
}

} // namespace

bool BusquedaDuelo::esAleatoria() const {
    return tipoDeEspera_ == ALEATORIA;
}

void BusquedaDuelo::buscar(const std::string& idioma) {
    tipoDeEspera_ = ALEATORIA;
    idioma_ = idioma;
    pantalla_.mostrarAlertaLobby("", "");
    escuchar();
    enElLobby([this, idioma] { buscarSala(idioma); });
}

void BusquedaDuelo::buscarSala(const std::string& idioma) {
    engine::log("modo {} idioma {}", MODO, idioma);
    const auto empezar = [this](const std::string&) {
        engine::log("empezar partida aleatoria");
        unirse();
    };
    const auto crearSala = [idioma] {
        engine::log("no ramdom aleatoria");
        tiempoReal().createRoom(Jugador::nombre(), /*abierta=*/true, /*nombreExacto=*/false, MODO, idioma);
    };
    suscripcion_.poner(tiempoReal().listenerPartidas, {.onEmpezarPartida = empezar,
                                                       .onNoRandom = crearSala,
                                                       .onEsperando = [] { engine::log("Esperando aleatoria..."); }});
    tiempoReal().joinRandomRoom(/*abierta=*/true, "", MODO, idioma);
    armarRivalAutomatico();
}

void BusquedaDuelo::armarRivalAutomatico() {
    programar(std::chrono::seconds(engine::random().between(ESPERA_MINIMA, ESPERA_MAXIMA)),
              [this, idioma = idioma_] { crearPartidaAuto(idioma); });
}

void BusquedaDuelo::onDesconectado() {
    ArranqueDuelo::onDesconectado();
    if (esAleatoria())
        armarRivalAutomatico();
}

void BusquedaDuelo::fallarPreguntas(const ErrorPeticion& error) {
    contarFallo(error);
    if (esAleatoria())
        armarRivalAutomatico();
}

void BusquedaDuelo::contarFallo(const ErrorPeticion& error) {
    if (numReenviosAmigos_++ >= FALLOS_CALLADOS)
        pantalla_.mostrarAlerta(error.what());
}

void BusquedaDuelo::crearPartidaAuto(const std::string& idioma) {
    // The cancel button clears the flag a moment before it calls the search off.
    if (!pantalla_.hayPopupLobby)
        return;
    // The duel is of the room's kind and language, read before the room is left. A search that never got a room,
    // its link lost on the way, keeps its own.
    std::string idiomaSala = tiempoReal().idiomaSala();
    const bool sinSala = idiomaSala.empty();
    const int tipoSala = sinSala ? SALA_ABIERTA : tiempoReal().tipoSala();
    if (sinSala)
        idiomaSala = idioma;
    cancelar();
    Utilidades::trackGoogleAnalytics("PARTIDA AUTO");
    engine::log("empezamos partida auto");

    const RivalAutomatico& rival = RIVALES_AUTOMATICOS.at(engine::random().below(RIVALES_AUTOMATICOS.size()));
    // A failure leaves the player on the screen, free to search again.
    pantalla_.pedir<PartidaDueloReal>(peticionDeDuelo({rival.idUsuario, rival.nombre}, idiomaSala, tipoSala),
                                      recibirPreguntasAuto,
                                      {.alRendirse = [this](const ErrorPeticion& error) { contarFallo(error); }});
}

} // namespace kwizendor
