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

/// The game whose screen the player sees; 0 for none, also while the window is minimised.
int partidaEnPantalla() {
    const engine::Node* escena = engine::stage().scene();
    if (engine::stage().isPaused() || !escena)
        return 0;
    const auto* pantalla = dynamic_cast<const PantallaPorTurnos*>(escena->childWithTag(PantallaBase::TAG_PANTALLA));
    return pantalla ? pantalla->idPartidaMostrada() : 0;
}

engine::Value redactar(const ValorJson& aviso) {
    const auto redaccion = std::ranges::find(REDACCIONES, aviso["tipo"].texto(), &Redaccion::tipo);
    if (redaccion == REDACCIONES.end())
        return {};
    engine::ValueMap notificacion{
        {"PARTIDA_REAL", engine::Value(aviso["PARTIDA_REAL"].entero())},
        {"titulo", engine::Value("Kwizendor")},
        {"texto", engine::Value(Utilidades::obtenerCadenaIdioma(redaccion->clave, aviso["nombre"].texto()))},
    };
    for (const char* nombre : {"PANTALLA_NOTIFICACION", "ID_PARTIDA", "ID_TORNEO", "ID_JUGADOR"})
        notificacion.emplace(nombre, aviso[nombre].texto());
    return notificacion;
}

engine::Value leerAvisos(const engine::HttpResponse& respuesta) {
    BaseBean bean;
    if (!respuesta.succeeded || !bean.deserialize(respuesta.body) || !bean.getCorrecto())
        return {};
    const int enPantalla = partidaEnPantalla();
    engine::ValueList avisos;
    for (const ValorJson aviso : bean.miembro("notificaciones").elementos()) {
        const bool mostrada = enPantalla != 0 && aviso["ID_PARTIDA"].entero() == enPantalla;
        if (engine::Value notificacion = redactar(aviso); !mostrada && notificacion.isMap())
            avisos.push_back(std::move(notificacion));
    }
    return avisos;
}

} // namespace

bridge::DesktopHost::Preferences preferenciasDeAvisos() {
    return {.notices = BDLocal::getBoolForKey(BDLocal::BD_LOCAL_RECIBIR_NOTIS),
            .sound = BDLocal::getBoolForKey(BDLocal::BD_LOCAL_NOTIS_SONIDO),
            .grouped = BDLocal::getBoolForKey(BDLocal::BD_LOCAL_NOTIS_AGRUPAR)};
}

void buscarAvisosNuevos(std::function<void(engine::Value)> responder) {
    if (!Jugador::haEntrado()) {
        responder({});
        return;
    }
    // Quietly, and apart from the screens' queue: the answer may come while the window is minimised.
    engine::http().sendNow(
        {.url = Constantes::SERVER,
         .body = nuevaPeticion<BaseBean>(Constantes::ACCION_MIRAR_NOTIFICACION).serialize(),
         .connectTimeout = ESPERA_CONEXION,
         .readTimeout = ESPERA_LECTURA},
        {.owner = engine::Lifetime::forever(),
         .callback = [responder = std::move(responder)](
                         const engine::HttpResponse& respuesta) { responder(leerAvisos(respuesta)); },
         .inBackground = true});
}

} // namespace kwizendor
