#pragma once

// Everything that the game keeps on the device between runs. Keys and values are enciphered, and a write is durable on
// return. A value that does not decipher reads as the empty text: true as a flag, 0 as a number.

#include <cstdint>
#include <string>
#include <string_view>

namespace kwizendor {

class BDLocal {
public:
    // The player and the device.
    /// 1 or more while a player is signed in.
    static constexpr const char* BD_LOCAL_ID_USUARIO = "BD_LOCAL_ID_USUARIO";
    static constexpr const char* BD_LOCAL_NOMBRE_USUARIO = "BD_LOCAL_NOMBRE_USUARIO";
    static constexpr const char* BD_LOCAL_MAIL_USUARIO = "BD_LOCAL_MAIL_USUARIO";
    static constexpr const char* BD_LOCAL_ID_FB = "BD_LOCAL_ID_FB";
    static constexpr const char* BD_LOCAL_SOY_INVITADO = "BD_LOCAL_SOY_INVITADO";
    static constexpr const char* BD_LOCAL_PAIS = "BD_LOCAL_PAIS";
    static constexpr const char* BD_LOCAL_UID = "BD_LOCAL_UID";
    static constexpr const char* BD_LOCAL_TOKEN = "BD_LOCAL_TOKEN";

    // Preferences.
    static constexpr const char* BD_LOCAL_SONIDO = "BD_LOCAL_SONIDO";
    static constexpr const char* BD_LOCAL_OCULTAR_CHAT = "BD_LOCAL_OCULTAR_CHAT";
    static constexpr const char* BD_LOCAL_TABL_DALTONI = "BD_LOCAL_TABL_DALTONI";
    /// The light theme.
    static constexpr const char* BD_LOCAL_TABLERO_CLARO = "TABLERO_CLARO";
    static constexpr const char* BD_LOCAL_RECIBIR_NOTIS = "BD_LOCAL_RECIBIR_NOTIS";
    static constexpr const char* BD_LOCAL_NOTIS_SONIDO = "BD_LOCAL_NOTIS_SONIDO";
    static constexpr const char* BD_LOCAL_NOTIS_VIBRACION = "BD_LOCAL_NOTIS_VIBRACION";
    static constexpr const char* BD_LOCAL_NOTIS_LUMINOSO = "BD_LOCAL_NOTIS_LUMINOSO";
    static constexpr const char* BD_LOCAL_NOTIS_AGRUPAR = "BD_LOCAL_NOTIS_AGRUPAR";
    static constexpr const char* BD_LOCAL_NOTIS_CAMPANA = "BD_LOCAL_NOTIS_CAMPANA";

    // Flags for what happens only once.
    static constexpr const char* BD_LOCAL_VALORES_INICIALES = "BD_LOCAL_VALORES_INICIALES";
    static constexpr const char* BD_LOCAL_MOSTRAR_PUNTUAR = "BD_LOCAL_MOSTRAR_PUNTUAR";
    static constexpr const char* BD_LOCAL_MOSTRAR_ALERTA_METER_PREG = "BD_LOCAL_MOSTRAR_ALERTA_METER_PREG";
    static constexpr const char* LOGIN_REENVIADO = "LOGIN_REENVIADO";
    static constexpr const char* MOSTRAR_TUTO_INICIAL = "MOSTRAR_TUTO_INICIAL";
    static constexpr const char* MOSTRAR_TUTO_TABLERO = "MOSTRAR_TUTO_TABLERO";
    static constexpr const char* MOSTRAR_TUTO_TRES_RAYA = "MOSTRAR_TUTO_TRES_RAYA";
    static constexpr const char* MOSTRAR_TUTO_DUELO_PREG = "MOSTRAR_TUTO_DUELO_PREG";

    // Counters, and the days ("%Y%m%d") that they belong to.
    static constexpr const char* BD_LOCAL_MOSTRAR_PUBLICIDAD = "BD_LOCAL_MOSTRAR_PUBLICIDAD";
    static constexpr const char* BD_LOCAL_FECHA_CANCELAR_PARTIDAS = "BD_LOCAL_FECHA_CANCELAR_PARTIDAS";
    static constexpr const char* BD_LOCAL_NUM_CANCELAR_PARTIDAS = "BD_LOCAL_NUM_CANCELAR_PARTIDAS";
    static constexpr const char* COMODINES_ACUMULADOS = "COMODINES_ACUMULADOS";
    static constexpr const char* FECHA_COMODINES_REGALO = "FECHA_COMODINES_REGALO";
    /// The highest version for which the update prompt was shown.
    static constexpr const char* ACTUALIZAR_APP = "ACTUALIZAR_APP";
    /// Counts down to the rating prompt; -1 for never again.
    static constexpr const char* PUNTUAR_APP = "PUNTUAR_APP";
    static constexpr const char* MAS_JUEGOS = "MAS_JUEGOS";

    // What the main screen showed last.
    /// Holds `PESTANA_PARTIDAS` or `PESTANA_TORNEOS`.
    static constexpr const char* PESTANA_ACTUAL = "PESTANA_ACTUAL";
    static constexpr int PESTANA_PARTIDAS = 1;
    static constexpr int PESTANA_TORNEOS = 2;
    /// The opponents' names, separated by "#".
    static constexpr const char* BD_LOCAL_PARTIDAS_IDS = "BD_LOCAL_PARTIDAS_IDS";
    static constexpr const char* BD_LOCAL_NUM_PARTIDADS_MI_TURNO = "BD_LOCAL_NUM_PARTIDADS_MI_TURNO";
    /// Followed by a game's identifier: the time of the last chat line that the player has seen.
    static constexpr const char* BD_LOCAL_CHAT_MULTIPLE = "BD_LOCAL_CHAT_MULTIPLE";

    // Requests kept from just before they are posted until the server accepts them.
    static constexpr const char* HAY_PETICION = "HAY_PETICION";
    static constexpr const char* HAY_PETICION_COMODIN = "HAY_PETICION_COMODIN";
    static constexpr const char* HAY_PETICION_REENVIO = "HAY_PETICION_REENVIO";
    static constexpr const char* CHAT_LOCAL_DATOS = "CHAT_LOCAL_DATOS";

    /// The real-time room to rejoin; empty after leaving it.
    static constexpr const char* BD_LOCAL_ID_ROOM = "BD_LOCAL_ID_ROOM";

    /// Empty when never written.
    static std::string getStringForKey(std::string_view clave);
    static void setStringForKey(std::string_view clave, std::string_view valor);

    /// False when never written, or holding "false" or "0".
    static bool getBoolForKey(std::string_view clave);
    static void setBoolForKey(std::string_view clave, bool valor);
    static void setTrueForKey(std::string_view clave) { setBoolForKey(clave, true); }
    static void setFalseForKey(std::string_view clave) { setBoolForKey(clave, false); }

    /// -1 when never written.
    static int getIntForKey(std::string_view clave);
    static void setIntForKey(std::string_view clave, int valor) { setLongForKey(clave, valor); }

    /// -1 when never written.
    static std::int64_t getLongForKey(std::string_view clave);
    static void setLongForKey(std::string_view clave, std::int64_t valor);

    /// True, once, for a flag that was stored as false; it is true from then on.
    static bool mostrarYGuardar(std::string_view clave);

    // The counter that decides when a full-screen advertisement is due.
    static void actualizarPubliCompleta();
    static void resetearPubliCompleta();
    static int obtenerPubliCompleta();
};

} // namespace kwizendor
