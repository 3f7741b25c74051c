/*
 * Gathers the numbers and texts that different parts of the program must agree on, along with a
 * few settings that change while it runs. The constants with a value here are compiled into their
 * users; those without one get it in Constantes.cpp. The changeable settings are one shared copy
 * each, with no lock, so a new value is seen by the next reader anywhere. Language codes also end
 * up in stored keys, so a changed spelling affects data already on the device.
 */
#pragma once

// The vocabulary that the screens, the services and the game server share.

#include <string>

namespace kwizendor {

// Every member is static, so no object is needed. Most texts are plain `const char*`: `==` between
// two of them compares addresses, not characters, so one side must be a `std::string` or a
// `std::string_view`.
class Constantes {
public:
    // Being text, it does not sort as a number: "10.0" comes before "6.0". An ordering has to
    // compare the numeric parts.
    static constexpr const char* VERSION_JUEGO = "6.0";

    /// The game server's endpoint, ending in "peticion.php". Set once, at start-up.
    static inline std::string SERVER;
    /// The order in which the platform layer tries its advertising networks; the server may send another.
    static inline std::string ORDEN_PUBLICIDAD = "4,5,10";
    /// True while a social login is in progress.
    static inline bool LOGANDO_FB = false;

    /// The board game.
    static constexpr int PARAM_MODO_PARTIDA_DUELO = 1;
    // `DatosPartida::modoJuego` starts at 0, which is none of the modes, so a record whose mode
    // was never set matches no constant of this group.
    static constexpr int PARAM_MODO_PARTIDA_TRES_RAYA = 2;
    // In this mode, `DatosPartida` keeps the points and categories in lists with one element per
    // round.
    static constexpr int PARAM_MODO_PARTIDA_DUELO_PREG = 3;
    /// Only for creating a board game with several opponents; once loaded it has mode 1.
    static constexpr int PARAM_MODO_PARTIDA_DUELO_MULTIPLE = 4;
    // The numbers are labels without a rank. A test such as "3 or more" would join the question
    // duel with modes 4 and 5.
    static constexpr int PARAM_MODO_PARTIDA_PRACTICA = 5;

    // Also the initial value of `DatosPartida::estado`, so a record that has not been filled in
    // looks the same as a waiting game.
    static constexpr int ESTADO_PARTIDA_ESPERANDO = 0;
    static constexpr int ESTADO_PARTIDA_INICIADA = 1;
    // Comparing with this value alone leaves out 3 and 4, which are separate states.
    static constexpr int ESTADO_PARTIDA_TERMINADA = 2;
    static constexpr int ESTADO_PARTIDA_RENDIDA = 3;
    static constexpr int ESTADO_PARTIDA_CADUCADA = 4;

    /// Categories are numbered from 1.
    static constexpr int NUM_CATEGORIAS = 7;
    /// The board's squares are numbered from 1.
    static constexpr int NUM_CASILLAS = 49;

    // Country codes are in capitals and language codes in small letters. As comparisons are
    // case-sensitive, "ES" the country never equals "es" the language.
    static constexpr const char* PAIS_ESPANA = "ES";
    static constexpr const char* PAIS_EEUU = "US";

    // Question languages.
    static constexpr const char* IDIOMA_ESPANOL = "es";
    // These are the game's own codes, not all standard ones: in ISO 639-1, "lt" is Lithuanian.
    // They need translating before they go to a locale function.
    static constexpr const char* IDIOMA_ESPANOL_LAT = "lt";
    static constexpr const char* IDIOMA_INGLES = "en";
    // The full code goes into the key of a question queue. Category 2 gives "preguntas_en_us_2"
    // here and "preguntas_en_2" for "en", so the two variants never share stored questions.
    static constexpr const char* IDIOMA_INGLES_EEUU = "en_us";
    // The language of questions is chosen apart from that of the interface: each `DatosPartida`
    // carries its own, while `Diccionario` follows the device.
    static constexpr const char* IDIOMA_ALEMAN = "de";
    static constexpr const char* IDIOMA_FRANCES = "fr";
    // The language comes last here but first in "en_us", so cutting a code to its first two
    // letters gives "en" there and "fu" here.
    static constexpr const char* IDIOMA_ESPANOL_FUT = "fut_es";

    // Settings of the build: see cmake/Settings.cmake.
    static const char* const CLAVE_CIFRADO;
    // A new setting takes two steps, this declaration and a definition in Constantes.cpp. Without
    // a value in the header, it cannot serve in a constant expression in other files.
    static const char* const URL_FOTOS_PERFIL;
    static const char* const URL_MARKET_ANDROID;
    static const char* const URL_MARKET_IOS;
    static const char* const URL_MARKET_AMAZON;
    static const char* const URL_WEB_ZORVELA;
    static const char* const URL_FACEBOOK;
    static const char* const URL_TWITTER;
    static const char* const URL_WEB_VUELTREX;
    static const char* const URL_WEB_TUMBALO;
    static const char* const URL_WEB_ENCAJON;
    static const char* const URL_WEB_PALABRIX;
    static const char* const URL_WEB_DADOLIN;
    static const char* const URL_WEB_ANILLOX;

    // Server actions: sign-in and account.
    static constexpr const char* ACCION_LOGIN = "login";
    static constexpr const char* ACCION_LOGINFB = "login_fb";
    static constexpr const char* ACCION_GUARDAR_ID_FB = "guardar_id_fb";
    static constexpr const char* ACCION_ALTA_USUARIO_SIN_CORREO = "crear_usuario_sin_correo";
    static constexpr const char* ACCION_ALTA_INVITADO = "crear_invitado";
    static constexpr const char* ACCION_RECUPERAR_CONTRASENA_CORREO = "recuperar_contrasena_con_correo";
    static constexpr const char* ACCION_MODIFICAR_CLAVE = "modificar_clave_con_clave";
    static constexpr const char* ACCION_MODIFICAR_NOMBREUSUARIO = "modificar_nombreusuario_con_clave";
    static constexpr const char* ACCION_MODIFICAR_MAIL = "modificar_mail";
    // The only action whose text keeps the "accion_" beginning; the others drop it.
    static constexpr const char* ACCION_TOKEN = "accion_token";

    // Server actions: main lists and game management.
    static constexpr const char* ACCION_DATOS_PRINCIPAL = "datos_principal";
    // A constant's name does not always give its text: this one says LISTAR and sends "listado",
    // with "_unico" at the end. When tracing a request, look for the text itself.
    static constexpr const char* ACCION_LISTAR_PARTIDAS_TERMINADAS = "listado_partidas_terminadas_unico";
    static constexpr const char* ACCION_ACEPTAR_PARTIDA = "aceptar_partida";
    // The endings "_3r" and "_duelo_preg" recur in five families: accept, reject, finish, delete
    // and ding. The action therefore has to be picked to suit the kind of game.
    static constexpr const char* ACCION_ACEPTAR_PARTIDA_3R = "aceptar_partida_3r";
    static constexpr const char* ACCION_ACEPTAR_PARTIDA_DUELO_PREG = "aceptar_partida_duelo_preg";
    static constexpr const char* ACCION_RECHAZAR_PARTIDA = "rechazar_partida";
    static constexpr const char* ACCION_RECHAZAR_PARTIDA_3R = "rechazar_partida_3r";
    static constexpr const char* ACCION_RECHAZAR_PARTIDA_DUELO_PREG = "rechazar_partida_duelo_preg";
    static constexpr const char* ACCION_TERMINAR_PARTIDA = "terminar_partida";
    static constexpr const char* ACCION_TERMINAR_PARTIDA_3R = "terminar_partida_3r";
    static constexpr const char* ACCION_TERMINAR_PARTIDA_DUELO_PREG = "terminar_partida_duelo_preg";
    // In this group, finishing is the only operation with a text of its own for tournaments.
    static constexpr const char* ACCION_TERMINAR_PARTIDA_TORNEO = "terminar_partida_torneo";
    static constexpr const char* ACCION_ELIMINAR_PARTIDA = "eliminar_partida";
    static constexpr const char* ACCION_ELIMINAR_PARTIDA_3R = "eliminar_partida_3r";
    static constexpr const char* ACCION_ELIMINAR_PARTIDA_DUELO_PREG = "eliminar_partida_duelo_preg";
    static constexpr const char* ACCION_ELIMINAR_PARTIDAS_TERMINADAS = "eliminar_partidas_terminadas";
    static constexpr const char* ACCION_DING = "ding";
    // The mode cannot choose between this and "ding", since a game with several opponents has mode
    // 1 once loaded. `DatosPartida::esMultiple` tells them apart.
    static constexpr const char* ACCION_DING_MULTIJUGADOR = "ding_multijugador";
    static constexpr const char* ACCION_DING_3R = "ding_3r";
    static constexpr const char* ACCION_DING_DUELO_PREG = "ding_duelo_preg";

    // Server actions: creating games and tournaments.
    static constexpr const char* ACCION_PARTIDA_ALEATORIA = "partida_aleatoria";
    static constexpr const char* ACCION_PARTIDA_USUARIO = "partida_usuario";
    static constexpr const char* ACCION_PARTIDA_USUARIO_FB = "partida_con_usuario_fb";
    static constexpr const char* ACCION_PARTIDA_USUARIO_SIN_RECARGA = "partida_usuario_sin_recarga";
    static constexpr const char* ACCION_PARTIDA_MULTIJUGADOR = "partida_multijugador";
    static constexpr const char* ACCION_PARTIDA_MULTIJUGADOR_SIN_RECARGA = "partida_multijugador_sin_recarga";
    // Creation texts cannot be built by adding an ending: "partida_aleatoria" becomes
    // "crear_partida_aleatoria_3r", with a new beginning too.
    static constexpr const char* ACCION_PARTIDA_ALEATORIA_3R = "crear_partida_aleatoria_3r";
    // The constant mentions a user but the text does not. Only "aleatoria" in the text above
    // separates the random variant from this one.
    static constexpr const char* ACCION_PARTIDA_USUARIO_3R = "crear_partida_3r";
    static constexpr const char* ACCION_PARTIDA_USUARIO_3R_FB = "crear_partida_3r_fb";
    static constexpr const char* ACCION_PARTIDA_USUARIO_3R_SIN_RECARGA = "crear_partida_3r_sin_recarga";
    static constexpr const char* ACCION_PARTIDA_ALEATORIA_DUELO_PREG = "crear_partida_aleatoria_duelo_preg";
    static constexpr const char* ACCION_PARTIDA_USUARIO_DUELO_PREG = "crear_partida_duelo_preg";
    static constexpr const char* ACCION_PARTIDA_USUARIO_DUELO_PREG_FB = "crear_partida_duelo_preg_fb";
    static constexpr const char* ACCION_PARTIDA_USUARIO_DUELO_PREG_SIN_RECARGA = "crear_partida_duelo_preg_sin_recarga";
    static constexpr const char* ACCION_PARTIDA_NOMBREFB = "partida_nombrefb";
    static constexpr const char* ACCION_PARTIDA_TORNEO = "nuevo_torneo";
    static constexpr const char* ACCION_PARTIDA_TORNEO_UNIRSE = "buscar_torneo_aleatorio";
    static constexpr const char* ACCION_INFO_TORNEO = "info_torneo";
    static constexpr const char* ACCION_NOTIFICACION_TR = "aviso_partida_tiempo_real";
    /// What the desktop asks in place of a push service: the invitation to a live duel that awaits the player.
    static constexpr const char* ACCION_MIRAR_NOTIFICACION = "mirar_notificacion";
    static constexpr const char* ACCION_PREGUNTAS_DUELO = "dame_preguntas_duelo";
    // The text says "duelo_real" without "preg", unlike the other question-duel creations, so a
    // search for "duelo_preg" does not find it.
    static constexpr const char* ACCION_PARTIDA_REAL_DUELO_PREG = "crear_partida_duelo_real";

    // Server actions: playing.
    static constexpr const char* ACCION_INFO_PARTIDA = "info_partida";
    static constexpr const char* ACCION_INFO_PARTIDA_3R = "info_partida_3r";
    static constexpr const char* ACCION_INFO_PARTIDA_DUELO_PREG = "info_partida_duelo_preg";
    static constexpr const char* ACCION_DAME_GRUPO_PREGUNTAS = "dame_grupo_preguntas";
    // The text speaks of a move, "jugada", while the next constant, close in name, sends
    // "toma_respuestas_reto". All actions share one type, so the compiler accepts either in place
    // of the other.
    static constexpr const char* ACCION_TOMA_RESPUESTA = "toma_jugada";
    static constexpr const char* ACCION_TOMA_RESPUESTAS_RETO = "toma_respuestas_reto";
    static constexpr const char* ACCION_MANDAR_RONDA_FINAL = "mandar_ronda_final";
    static constexpr const char* ACCION_MANDAR_RONDA_3R = "mandar_ronda_3r";
    static constexpr const char* ACCION_MANDAR_RONDA_DUELO_PREG = "mandar_ronda_duelo_preg";
    // Here too the text drops "preg" and changes the verb, so neither follows from the constant's
    // name.
    static constexpr const char* ACCION_MANDAR_ESTAD_DUELO_PREG = "actualizar_estadis_partida_duelo";
    static constexpr const char* ACCION_ACTUALIZAR_COMODIN = "actualizar_comodin";
    static constexpr const char* ACCION_DAME_PREGUNTAS_RETO = "dame_preguntas_reto";
    static constexpr const char* ACCION_NUEVO_RETO = "nuevo_reto";
    static constexpr const char* ACCION_INFO_FIN_RETO = "info_fin_reto";
    static constexpr const char* ACCION_OBTENER_ESTADIS_PARTIDA = "obtener_estadis_partida";

    // Server actions: friends, chat and statistics.
    static constexpr const char* ACCION_LISTAR_AMIGOS = "listar_amigos";
    static constexpr const char* ACCION_LISTAR_ENEMIGOS = "listar_enemigos";
    static constexpr const char* ACCION_BUSCAR_POSIBLES_AMIGOS = "buscar_posibles_amigos";
    static constexpr const char* ACCION_NUEVO_AMIGO = "nuevo_amigo";
    static constexpr const char* ACCION_NUEVO_ENEMIGO = "nuevo_enemigo";
    static constexpr const char* ACCION_ELIMINAR_AMIGO = "eliminar_amigo";
    static constexpr const char* ACCION_ELIMINAR_ENEMIGO = "eliminar_enemigo";
    static constexpr const char* ACCION_ME_MOLESTA = "me_molesta";
    static constexpr const char* ACCION_MOSTRAR_CHAT_NUEVO = "mostrar_chat_nuevo";
    static constexpr const char* ACCION_GUARDAR_CHAT_NUEVO = "guardar_chat_nuevo";
    static constexpr const char* ACCION_MOSTRAR_CHAT_MULTI = "mostrar_chat_multi";
    static constexpr const char* ACCION_GUARDAR_CHAT_MULTI = "guardar_chat_multi";
    static constexpr const char* ACCION_OBTENER_ESTADIS = "obtener_estadis_totales";
    static constexpr const char* ACCION_OBTENER_ESTADIS_TORNEOS = "estadisticas_torneos";
    // This text is the beginning of five others: those for friends, this week, last week,
    // three-in-a-row and the question duel. Actions must be compared whole, since a test of the
    // beginning would take all six for the same one.
    static constexpr const char* ACCION_OBTENER_ESTADIS_TOP_10 = "obtener_estadis_top_10";
    static constexpr const char* ACCION_OBTENER_ESTADIS_TOP_10_AMIGOS = "obtener_estadis_top_10_amigos";
    static constexpr const char* ACCION_OBTENER_ESTADIS_TOP_10_SEMANAL = "obtener_estadis_top_10_semanal";
    static constexpr const char* ACCION_OBTENER_ESTADIS_TOP_10_SEMANAL_ANTERIOR =
        "obtener_estadis_top_10_semanal_anterior";
    // The words change order between name and text: AMIGOS comes before the results in the name
    // and after them in the text.
    static constexpr const char* ACCION_OBTENER_ESTADIS_AMIGOS_GAN_PER = "obtener_estadis_ganadas_perdidas_amigos";
    static constexpr const char* ACCION_OBTENER_ESTADIS_TOP_10_TRES_RAYA = "obtener_estadis_top_10_3r";
    static constexpr const char* ACCION_OBTENER_ESTADIS_TOP_10_DUELO_PREG = "obtener_estadis_top_10_duelo_preg";

    // Server actions: question factory.
    static constexpr const char* ACCION_SUGERIR_PREGUNTA = "sugerir_pregunta";
    static constexpr const char* ACCION_OBTENER_PREG_APROBADAS = "obtener_preguntas_aprobadas";
    static constexpr const char* ACCION_OBTENER_PREG_CALIF = "obtener_preguntas_en_calificacion";
    static constexpr const char* ACCION_OBTENER_PREG_RECHAZADAS = "obtener_preguntas_rechazadas";
    static constexpr const char* ACCION_ACTUALIZAR_PREGUNTA_RECHAZADA = "actualizar_pregunta_rechazada";
    static constexpr const char* ACCION_OBTENER_PREG_VALIDAR = "obtener_preguntas_para_validar";
    // Each rating is an action in its own right, so a further kind of rating would need a new text
    // here.
    static constexpr const char* ACCION_VALIDAR_PREGUNTA_CORRECTA = "validar_pregunta_correcta";
    static constexpr const char* ACCION_VALIDAR_PREGUNTA_ABURRIDA = "validar_pregunta_aburrida";
    static constexpr const char* ACCION_VALIDAR_PREGUNTA_NO_ME_LA_SE = "validar_pregunta_no_me_la_se";
    static constexpr const char* ACCION_INFORMAR_ERROR_PREGUNTA_USUARIOS = "informar_error_pregunta_usuarios";
    // Differs from the action above only by the ending "_usuarios", so a shortened text still
    // names a valid but different action.
    static constexpr const char* ACCION_INFORMAR_ERROR_PREGUNTA = "informar_error_pregunta";
};

} // namespace kwizendor
