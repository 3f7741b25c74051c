#include "server/actions/Actions.h"

#include "server/actions/Handlers.h"

namespace server {
namespace {

using namespace actions;
using enum Access;

/// A handler with its second argument filled in.
template <auto HANDLER, auto ARGUMENT>
void with(Call& call) {
    HANDLER(call, ARGUMENT);
}

/// For what this server has no means to do.
template <Reason REASON>
void refuse(Call&) {
    throw Refusal(REASON);
}

constexpr auto ACTIONS = std::to_array<Action>({
    {"login", Anyone, signIn, Work::Passwords},
    {"crear_usuario_sin_correo", Anyone, signUp, Work::Passwords},
    {"crear_invitado", Anyone, signUpAsGuest},
    {"accion_token", Player, renewToken},
    {"modificar_nombreusuario_con_clave", PlayerOnce, changeName, Work::Passwords},
    {"modificar_clave_con_clave", PlayerOnce, changePassword, Work::Passwords},

    {"datos_principal", Player, listGames, Work::Lists},
    {"listado_partidas_terminadas_unico", Player, listFinishedGames, Work::Lists},
    {"info_partida", Player, with<showGame, Mode::Board>},
    {"info_partida_3r", Player, with<showGame, Mode::ThreeInARow>},
    {"info_partida_duelo_preg", Player, with<showGame, Mode::Duel>},
    {"partida_aleatoria", PlayerOnce, with<seekOpponent, Mode::Board>},
    {"crear_partida_aleatoria_3r", PlayerOnce, with<seekOpponent, Mode::ThreeInARow>},
    {"crear_partida_aleatoria_duelo_preg", PlayerOnce, with<seekOpponent, Mode::Duel>},
    {"partida_usuario", PlayerOnce, with<inviteOpponent, Mode::Board>},
    {"partida_usuario_sin_recarga", PlayerOnce, with<inviteOpponent, Mode::Board>},
    {"crear_partida_3r", PlayerOnce, with<inviteOpponent, Mode::ThreeInARow>},
    {"crear_partida_3r_sin_recarga", PlayerOnce, with<inviteOpponent, Mode::ThreeInARow>},
    {"crear_partida_duelo_preg", PlayerOnce, with<inviteOpponent, Mode::Duel>},
    {"crear_partida_duelo_preg_sin_recarga", PlayerOnce, with<inviteOpponent, Mode::Duel>},
    {"partida_multijugador", PlayerOnce, inviteSeveral},
    {"partida_multijugador_sin_recarga", PlayerOnce, inviteSeveral},
    {"aceptar_partida", PlayerOnce, acceptGame},
    {"aceptar_partida_3r", PlayerOnce, acceptGame},
    {"aceptar_partida_duelo_preg", PlayerOnce, acceptGame},
    {"rechazar_partida", PlayerOnce, rejectGame},
    {"rechazar_partida_3r", PlayerOnce, rejectGame},
    {"rechazar_partida_duelo_preg", PlayerOnce, rejectGame},
    {"terminar_partida", PlayerOnce, surrenderGame},
    {"terminar_partida_3r", PlayerOnce, surrenderGame},
    {"terminar_partida_duelo_preg", PlayerOnce, surrenderGame},
    {"terminar_partida_torneo", PlayerOnce, surrenderGame},
    {"eliminar_partida", Player, hideGame},
    {"eliminar_partida_3r", Player, hideGame},
    {"eliminar_partida_duelo_preg", Player, hideGame},
    {"eliminar_partidas_terminadas", PlayerOnce, hideFinishedGames},

    {"toma_jugada", Player, takeMove},
    {"mandar_ronda_final", Player, takeFinalRound},
    {"nuevo_reto", Player, createChallenge},
    {"dame_preguntas_reto", Player, dealChallenge},
    {"toma_respuestas_reto", Player, takeChallengeAnswers},
    {"info_fin_reto", Player, showChallengeResult},
    {"dame_grupo_preguntas", Player, dealQuestions},
    {"mandar_ronda_3r", Player, with<takeRound, Mode::ThreeInARow>},
    {"mandar_ronda_duelo_preg", Player, with<takeRound, Mode::Duel>},
    {"actualizar_comodin", Player, changeWildcards},

    {"aviso_partida_tiempo_real", Player, inviteToLiveDuel},
    {"mirar_notificacion", Player, takeNotices},
    {"dame_preguntas_duelo", PlayerRelayed, startLiveDuel},
    {"actualizar_estadis_partida_duelo", Player, takeLiveRound},
    {"crear_partida_duelo_real", Player, takeLiveResult},

    {"nuevo_torneo", PlayerOnce, createTournament},
    {"buscar_torneo_aleatorio", PlayerOnce, joinTournament},
    {"info_torneo", Player, showTournament},

    {"listar_amigos", Player, with<listPlayers, Relation::Friend>, Work::Lists},
    {"listar_enemigos", Player, with<listPlayers, Relation::Enemy>, Work::Lists},
    {"buscar_posibles_amigos", Player, searchPlayers, Work::Lists},
    {"nuevo_amigo", Player, addFriend},
    {"nuevo_enemigo", Player, addEnemy},
    {"me_molesta", Player, reportPlayer},
    {"eliminar_amigo", Player, with<unlistPlayer, Relation::Friend>},
    {"eliminar_enemigo", Player, with<unlistPlayer, Relation::Enemy>},
    {"mostrar_chat_nuevo", Player, showPrivateChat},
    {"guardar_chat_nuevo", PlayerOnce, postToPrivateChat},
    {"mostrar_chat_multi", Player, showGameChat},
    {"guardar_chat_multi", PlayerOnce, postToGameChat},

    {"obtener_estadis_partida", Player, showGameStatistics},
    {"obtener_estadis_totales", AboutAnyPlayer, showTotals},
    {"estadisticas_torneos", AboutAnyPlayer, showPlacings},
    {"obtener_estadis_top_10", Player, with<rankByMode, Mode::Board>},
    {"obtener_estadis_top_10_3r", Player, with<rankByMode, Mode::ThreeInARow>},
    {"obtener_estadis_top_10_duelo_preg", Player, with<rankByMode, Mode::Duel>},
    {"obtener_estadis_top_10_semanal", Player, with<rankByWeek, 0>},
    {"obtener_estadis_top_10_semanal_anterior", Player, with<rankByWeek, 1>},
    {"obtener_estadis_top_10_amigos", Player, rankFriends, Work::Lists},
    {"obtener_estadis_ganadas_perdidas_amigos", Player, compareWithFriends, Work::Lists},

    {"sugerir_pregunta", PlayerOnce, suggestQuestion},
    {"actualizar_pregunta_rechazada", PlayerOnce, rewriteQuestion},
    {"obtener_preguntas_aprobadas", Player, with<listOwnQuestions, Review::Approved>},
    {"obtener_preguntas_en_calificacion", Player, with<listOwnQuestions, Review::Pending>},
    {"obtener_preguntas_rechazadas", Player, with<listOwnQuestions, Review::Rejected>},
    {"obtener_preguntas_para_validar", Player, listQuestionsToRate},
    {"validar_pregunta_correcta", PlayerOnce, with<rateQuestion, Verdict::Approval>},
    {"validar_pregunta_aburrida", PlayerOnce, with<rateQuestion, Verdict::Boring>},
    {"validar_pregunta_no_me_la_se", PlayerOnce, with<rateQuestion, Verdict::TooHard>},
    {"informar_error_pregunta_usuarios", PlayerOnce, with<rateQuestion, Verdict::Report>},

    {"recuperar_contrasena_con_correo", Anyone, refuse<Reason::NoMail>},
    {"login_fb", Anyone, refuse<Reason::NoSocialNetwork>},
    {"guardar_id_fb", Player, refuse<Reason::NoSocialNetwork>},
    {"partida_nombrefb", Player, refuse<Reason::NoSocialNetwork>},
    {"partida_con_usuario_fb", Player, refuse<Reason::NoSocialNetwork>},
    {"crear_partida_3r_fb", Player, refuse<Reason::NoSocialNetwork>},
    {"crear_partida_duelo_preg_fb", Player, refuse<Reason::NoSocialNetwork>},
    {"ding", Player, refuse<Reason::NoReminders>},
    {"ding_multijugador", Player, refuse<Reason::NoReminders>},
    {"ding_3r", Player, refuse<Reason::NoReminders>},
    {"ding_duelo_preg", Player, refuse<Reason::NoReminders>},
});

} // namespace

const Action& findAction(std::string_view name) {
    const auto action = std::ranges::find(ACTIONS, name, &Action::name);
    require(action != ACTIONS.end(), Reason::BadRequest);
    return *action;
}

} // namespace server
