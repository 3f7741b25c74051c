#include "app/AvisosNuevos.h"

#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "core/Utilidades.h"
#include "engine/Http.h"
#include "engine/Stage.h"
#include "net/BaseBean.h"
#include "screens/game/PantallaPorTurnos.h"
#include "ui/Jugador.h"

#include <algorithm>
#include <array>

namespace kwizendor {
namespace {

/// Shorter than a screen's request's, since nobody waits for it.
constexpr engine::Seconds ESPERA_CONEXION{10};
constexpr engine::Seconds ESPERA_LECTURA{15};

struct Redaccion {
    std::string_view tipo;
    const char* clave;
};

/// The server's kinds of notice, and the text of each; "%s" is the other player's name.
constexpr std::array REDACCIONES{
    Redaccion{"partida_nueva", "aviso_partida_nueva"},
    Redaccion{"turno", "aviso_turno"},
    Redaccion{"reto", "aviso_reto"},
    Redaccion{"duelo_real", "invitado_partida_tr"},
    Redaccion{"torneo", "aviso_torneo"},
};

/// Names the notices that the game has safely; naming them, even none, asks the server to keep every other notice
/// until the game has it.
class PeticionAvisos : public BaseBean {
public:
    void setRecibidos(const std::vector<std::string>& recibidos) { json().poner("recibidos", recibidos); }
};

/// The game whose screen the player sees; 0 for none, also while the window is minimised.
int partidaEnPantalla() {
    const engine::Node* escena = engine::stage().scene();
    if (engine::stage().isPaused() || !escena)
        return 0;
    const auto* pantalla = dynamic_cast<const PantallaPorTurnos*>(escena->childWithTag(PantallaBase::TAG_PANTALLA));
    return pantalla ? pantalla->idPartidaMostrada() : 0;
}

/// Without words when there is nothing to show: the game on screen, or a kind this game does not know.
engine::Value redactar(const ValorJson& aviso, bool enPantalla) {
    engine::ValueMap notificacion{{"PARTIDA_REAL", engine::Value(aviso["PARTIDA_REAL"].entero())}};
    for (const char* nombre : {"PANTALLA_NOTIFICACION", "ID_PARTIDA", "ID_TORNEO", "ID_JUGADOR"})
        notificacion.emplace(nombre, aviso[nombre].texto());
    if (const int numero = aviso["ID_AVISO"].entero(); numero > 0)
        notificacion.emplace("ID_AVISO", std::to_string(numero));
    const auto redaccion = std::ranges::find(REDACCIONES, aviso["tipo"].texto(), &Redaccion::tipo);
    if (redaccion != REDACCIONES.end() && !enPantalla) {
        notificacion.emplace("titulo", "Kwizendor");
        notificacion.emplace("texto", Utilidades::obtenerCadenaIdioma(redaccion->clave, aviso["nombre"].texto()));
    }
    return notificacion;
}

engine::Value leerAvisos(const engine::HttpResponse& respuesta) {
    BaseBean bean;
    if (!respuesta.succeeded || !bean.deserialize(respuesta.body) || !bean.getCorrecto())
        return {};
    const int enPantalla = partidaEnPantalla();
    engine::ValueList avisos;
    for (const ValorJson aviso : bean.miembro("notificaciones").elementos())
        avisos.push_back(redactar(aviso, enPantalla != 0 && aviso["ID_PARTIDA"].entero() == enPantalla));
    return avisos;
}

} // namespace

bridge::DesktopHost::Preferences preferenciasDeAvisos() {
    return {.notices = BDLocal::getBoolForKey(BDLocal::BD_LOCAL_RECIBIR_NOTIS),
            .sound = BDLocal::getBoolForKey(BDLocal::BD_LOCAL_NOTIS_SONIDO),
            .grouped = BDLocal::getBoolForKey(BDLocal::BD_LOCAL_NOTIS_AGRUPAR)};
}

void buscarAvisosNuevos(const std::vector<std::string>& recibidos, std::function<void(engine::Value)> responder) {
    if (!Jugador::haEntrado()) {
        responder({});
        return;
    }
    PeticionAvisos peticion = nuevaPeticion<PeticionAvisos>(Constantes::ACCION_MIRAR_NOTIFICACION);
    peticion.setRecibidos(recibidos);
    // Quietly, and apart from the screens' queue: the answer may come while the window is minimised.
    engine::http().sendNow(
        {.url = Constantes::SERVER,
         .body = peticion.serialize(),
         .connectTimeout = ESPERA_CONEXION,
         .readTimeout = ESPERA_LECTURA},
        {.owner = engine::Lifetime::forever(),
         .callback =
             [responder = std::move(responder), quien = Jugador::id()](const engine::HttpResponse& respuesta) {
                 // What the server told a player who has since gone is not for whoever is here now.
                 responder(Jugador::id() == quien ? leerAvisos(respuesta) : engine::Value());
             },
         .inBackground = true});
}

} // namespace kwizendor
