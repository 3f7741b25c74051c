#pragma once

// The messages between the game and the platform layer, each named here once. A screen sends a message by calling its
// function, and a call that waits for replies names them by these constants, so that a misspelt name cannot compile.
// The names are the platform layer's and must stay as they are.

#include "engine/Value.h"

#include <string>

namespace kwizendor {

/// The name of a message or a reply on the bridge. Only `MensajesPlataforma` makes them.
class NombrePlataforma {
public:
    const char* texto() const { return texto_; }

private:
    friend class MensajesPlataforma;
    constexpr explicit NombrePlataforma(const char* texto) : texto_(texto) {}

    const char* texto_;
};

class MensajesPlataforma {
public:
    // Sent for replies, through `llamarPlataforma`, and the replies.
    static constexpr NombrePlataforma MIRAR_NOTIFICACION{"mirarNotificacion"};
    static constexpr NombrePlataforma RECIBIR_NOTIFICACION{"recibirNotificacion"};
    static constexpr NombrePlataforma DAME_LOCALE{"dameLocale"};
    static constexpr NombrePlataforma LOGIN_FB{"loginFB"};
    static constexpr NombrePlataforma LOGIN_FB_COMPLETO{"loginFBCompleto"};
    static constexpr NombrePlataforma LOGIN_FB_ERROR{"loginFBError"};
    static constexpr NombrePlataforma COMPARTIR_FB_CAPTURA{"compartirFBcaptura"};
    static constexpr NombrePlataforma COMPARTIDO_CORRECTO{"compartidoCorrecto"};
    /// The friends on the social network who play, and those who may be invited.
    static constexpr NombrePlataforma AMIGOS_FB{"amigosFB"};
    static constexpr NombrePlataforma INVITABLES_FB{"invitablesFB"};
    static constexpr NombrePlataforma GET_AMIGOS_FB{"getAmigosFB"};
    static constexpr NombrePlataforma MOSTRAR_VIDEO{"mostrarVideo"};
    static constexpr NombrePlataforma VIDEO_CERRADO{"videoCerrado"};
    static constexpr NombrePlataforma ERROR_VER_VIDEO{"errorVerVideoPubliCompleto"};
    static constexpr NombrePlataforma QUITAR_CARGANDO{"quitarCargando"};
    static constexpr NombrePlataforma MOSTRAR_PUBLICIDAD_COMPLETA{"mostrarPublicidadCompleta"};
    static constexpr NombrePlataforma RESETEAR_PUBLI_COMPLETA{"resetearPubliCompleta"};
    static constexpr NombrePlataforma PUBLICIDAD_NO_CARGADA{"publicidadNoCargada"};

    // Settings of the notifications, each with one member "1" or "0".
    static constexpr NombrePlataforma GRABAR_PREFS_NOTIS{"grabarPrefsNotis"};
    static constexpr NombrePlataforma GRABAR_PREFS_SONIDO{"grabarPrefsSonido"};
    static constexpr NombrePlataforma GRABAR_PREFS_VIBRACION{"grabarPrefsVibracion"};
    static constexpr NombrePlataforma GRABAR_PREFS_LUMINOSO{"grabarPrefsLuminoso"};
    static constexpr NombrePlataforma GRABAR_PREFS_AGRUPAR{"grabarPrefsAgrupar"};
    static constexpr NombrePlataforma GRABAR_PREFS_CAMPANA{"grabarPrefsCampana"};

    static void enviar(NombrePlataforma mensaje, const engine::Value& valor = {});

    // Sent without a reply.

    /// The advertisement among the lists.
    static void ponerPublicidadFB();
    static void quitarPublicidadFB();
    static void cargarPublicidadCompleta();
    static void quitarNotificaciones();
    static void quitarNotificacionesPartida(int idPartida);
    static void notificacionLocal(int segundos);
    static void pedirPermisoNotificaciones();
    static void registrarGCM(int idUsuario);
    static void grabarPreferencia(NombrePlataforma mensaje, const char* miembro, bool activa);
    static void seleccionarTono();
    static void guardarUsuario(int idUsuario, const std::string& nombre, const std::string& mail);
    static void logoutFB(int idUsuario);
    static void vibrar();
    static void trackGoogleAnalytics(std::string_view evento);

    // The banner, for `PublicidadAdmob`.
    static constexpr NombrePlataforma PONER_PUBLICIDAD{"ponerPublicidad"};
    static constexpr NombrePlataforma SUBIR_PUBLICIDAD{"subirPublicidad"};
    static constexpr NombrePlataforma BAJAR_PUBLICIDAD{"bajarPublicidad"};
    static constexpr NombrePlataforma QUITAR_PUBLICIDAD{"quitarPublicidad"};
    static constexpr NombrePlataforma PONER_VISIBLE_BANNER{"ponerVisibleBanner"};
    static constexpr NombrePlataforma CAMBIAR_PUBLICIDAD{"cambiarPublicidad"};
};

} // namespace kwizendor
