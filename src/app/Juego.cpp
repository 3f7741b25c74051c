#include "app/Juego.h"

#include "app/AppDelegate.h"
#include "app/AvisosDelDisco.h"
#include "app/AvisosNuevos.h"
#include "app/Perfil.h"
#include "bridge/Bridge.h"
#include "bridge/DesktopHost.h"
#include "core/Constantes.h"
#include "engine/CurlHttp.h"
#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/MixerAudio.h"
#include "engine/Pictures.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "engine/Window.h"
#include "realtime/ObjPhoton.h"
#include "server/GameServer.h"
#include "server/HttpFront.h"
#include "server/relay/Relay.h"
#include "ui/Maqueta.h"

#include <filesystem>
#include <functional>

namespace kwizendor {
namespace {

constexpr const char* TITULO = "Kwizendor";
constexpr const char* ICONO = "img/icono.png";

/// The game server and the room relay inside this process, on free loopback ports.
struct ServidorLocal {
    explicit ServidorLocal(const engine::Files& ficheros)
        : juego({.databasePath = ficheros.writableFolder() + "server.db",
                 .questionsFolder = ficheros.assetsFolder() + "questions",
                 // Only this machine reaches it, and its player may start over as a guest as often as they like.
                 .newAccountsPerAddress = 0}) {}

    server::GameServer juego;
    server::HttpFront http{juego};
    server::Relay salas;
};

/// The servers that the game talks to, from construction to destruction.
class Servidores {
public:
    Servidores(const Opciones& opciones, const engine::Files& ficheros) {
        if (opciones.servidor.empty())
            local_.emplace(ficheros);
        Constantes::SERVER = local_ ? local_->http.url() : opciones.servidor;
        if (opciones.hostTiempoReal.empty())
            ObjPhoton::configurar(server::Relay::Options().host, local_->salas.port());
        else
            ObjPhoton::configurar(opciones.hostTiempoReal, opciones.puertoTiempoReal);
    }
    ~Servidores() { ObjPhoton::cerrarSesion(); }

private:
    std::optional<ServidorLocal> local_;
};

/// Where the desktop shows the game's notifications, and how they lead back to it.
bridge::DesktopHost::Desktop escritorio(const engine::Files& ficheros, engine::Window& ventana) {
    const std::string icono = ficheros.find(ICONO).value_or("");
    return {.notices = buscarAvisosNuevos,
            .notifications =
                bridge::DesktopNotifications::Options{.appName = TITULO,
                                                      .icon = icono.empty() ? icono
                                                                            : std::filesystem::absolute(icono).string(),
                                                      .desktopEntry = "kwizendor"},
            .bringToFront = [&ventana] { ventana.bringToFront(); }};
}

std::string carpetaDeRecursos() {
    if (auto carpeta = engine::Files::locateAssets())
        return *carpeta;
    throw std::runtime_error("cannot find the game's assets folder");
}

/// Whoever starts the game from the desktop's menu sees no standard error. Before the game's own files are found, the
/// texts come from a scratch set of them, where nothing is written.
void decirAntesDeArrancar(const std::function<std::string()>& texto) {
    const engine::Files ficheros(carpetaDeRecursos(), std::filesystem::temp_directory_path());
    const engine::Device dispositivo;
    engine::tell(TITULO, texto());
}

void abrirPerfil(std::optional<Perfil>& perfil, const Opciones& opciones) {
    try {
        perfil.emplace(opciones.carpetaDatos, opciones.servidor);
    } catch (const Perfil::SinEscribir& error) {
        decirAntesDeArrancar([&] { return AvisosDelDisco::carpetaSinEscribir(error.carpeta, error.motivo); });
        throw;
    } catch (const Perfil::EnUso& error) {
        decirAntesDeArrancar([&] { return AvisosDelDisco::perfilEnUso(error.carpeta); });
        throw;
    }
}

void abrirAjustes(std::optional<engine::Settings>& ajustes, const std::string& carpeta) {
    try {
        ajustes.emplace(carpeta);
    } catch (const engine::Settings::CannotOpen& error) {
        engine::tell(TITULO, AvisosDelDisco::carpetaSinEscribir(error.path, error.reason));
        throw;
    }
}

} // namespace

void jugar(const Opciones& opciones) {
    std::optional<Perfil> perfil;
    abrirPerfil(perfil, opciones);
    engine::Files ficheros(carpetaDeRecursos(), perfil->carpeta());
    engine::Window ventana({.title = TITULO, .icon = ICONO, .designSize = TAMANO_DISENO});
    const Servidores servidores(opciones, ficheros);

    // The game finds these through their accessors. The stage goes first, while its screens can still use the rest.
    engine::Clock reloj;
    engine::Random azar;
    engine::Device dispositivo;
    std::optional<engine::Settings> ajustes;
    abrirAjustes(ajustes, perfil->carpeta());
    AvisosDelDisco avisosDelDisco(*ajustes, [&ventana](const std::string& texto) { ventana.tell(TITULO, texto); });
    engine::MixerAudio audio;
    engine::Pictures imagenes;
    engine::CurlHttp http({.caFile = opciones.ficheroCA});
    bridge::DesktopHost plataforma(escritorio(ficheros, ventana));
    bridge::Bridge puente(plataforma);
    engine::Stage escenario(TAMANO_DISENO);

    const auto avanzar = [&](engine::Seconds tiempo) {
        avisosDelDisco.mostrarPendientes();
        if (escenario.isPaused())
            http.deliverInBackground();
        else
            http.deliver();
        plataforma.advance(tiempo);
        escenario.advance(tiempo);
    };
    AppDelegate::alLanzar();
    plataforma.setPreferences(preferenciasDeAvisos());
    ventana.run(
        {.frame = avanzar, .background = AppDelegate::alPasarAlFondo, .foreground = AppDelegate::alVolverAlFrente});
}

} // namespace kwizendor
