/*
 * Maps each action name that a client can send to an access rule, a handler and an admission, all
 * fixed at compile time. A name goes in through findAction, which hands back a row of the table or
 * refuses; the row's handler then takes the Call. The small constexpr helpers above the table turn
 * a kind of work into an Admission, so that a row states its cost briefly. The two pile functions
 * go with those admissions: boundOf gives the limit of a pile, and heldBy what an account has of
 * it now, for the piles that isCountedByAccount accepts.
 */
#include "server/actions/Actions.h"

#include "server/GameServer.h"
#include "server/actions/Handlers.h"
#include "server/actions/Piles.h"

namespace server {
namespace {

using namespace actions;
using enum Access;

/// A handler with its second argument filled in.
template <auto HANDLER, auto ARGUMENT>
void with(Call& call) {
    // Both parts are template arguments, so each pairing is a function of its own with the plain
    // void(Call&) shape that Action::handler points to; a capturing lambda would not convert to
    // that pointer. For example, with<showGame, Mode::Duel> calls showGame(call, Mode::Duel).
    HANDLER(call, ARGUMENT);
}

/// For what this server has no means to do.
template <Reason REASON>
void refuse(Call&) {
    // The Call has no name here because nothing in it is read: the refusal is the same whatever
    // fields the request carries.
    throw Refusal(REASON);
}

// The largest answers, for an account that has filled every pile to its bound with the widest texts allowed, with room
// to spare for games further on than a test plays them.
constexpr std::size_t KIB = 1024;
/// A token, a game, a tournament with its bracket, some figures.
constexpr std::size_t FIXED = 16 * KIB;
/// The games and tournaments under way, and the latest finished ones.
constexpr std::size_t MAIN_LIST = 768 * KIB;
constexpr std::size_t FINISHED_LIST = 384 * KIB;
// Shared by the review states that listOwnQuestions serves. It has to cover
// piles::OWN_QUESTIONS_LISTED questions, each with its texts and a count for every kind of defect,
// so a change to that limit or to the text lengths bears on this figure too.
constexpr std::size_t OWN_QUESTIONS = 192 * KIB;
constexpr std::size_t QUESTIONS_TO_RATE = 16 * KIB;
/// Friends or enemies, found names, or the games won against each friend.
constexpr std::size_t PLAYERS = 64 * KIB;
// Serves the top_10 rows, rankFriends included. compareWithFriends declares PLAYERS instead, since
// it has an entry for each friend.
constexpr std::size_t RANKING = 4 * KIB;
/// The latest lines of a chat.
constexpr std::size_t CHAT = 128 * KIB;

// Names no pile and waits in no line, so it suits a handler whose answer stays within FIXED, 16 *
// 1024 = 16384 bytes, however much the account holds.
constexpr Admission cheap() {
    return {Cost::Cheap, Work::Quick, Pile::Nothing, FIXED};
}

// Pile::Nothing is a valid argument: hideFinishedGames is charged as a write but piles nothing up.
// The chat posts pass CHAT as their answer size, eight times the default.
constexpr Admission keeps(Pile pile, std::size_t largestAnswer = FIXED) {
    return {Cost::Write, Work::Quick, pile, largestAnswer};
}

// Work::Passwords makes the action wait its turn outside the lock. signUpAsGuest opens accounts
// too but hashes nothing, so its row uses keeps with the same pile.
constexpr Admission password(Pile pile = Pile::Nothing) {
    return {Cost::Password, Work::Passwords, pile, FIXED};
}

// Work::Lists means a connection that only reads, so a handler that writes must not be declared
// with this; grows is for those.
constexpr Admission listed(std::size_t largestAnswer) {
    return {Cost::Growing, Work::Lists, Pile::Nothing, largestAnswer};
}

/// A list that also writes, and so is built under the lock.
constexpr Admission grows(std::size_t largestAnswer) {
    return {Cost::Growing, Work::Quick, Pile::Nothing, largestAnswer};
}

// The names are what clients send, so changing one breaks the clients that use it. Several names
// may share a handler, which is not told by the table which of them was used: acceptGame serves
// three. Access decides what a resend does. In a Player row the handler runs again and must bear
// it, as takeMove does by comparing stamps; in a PlayerOnce row the first answer is given back,
// which keeps a resent invitation from opening a second game. Names must be unique, for findAction
// stops at the first match.
constexpr auto ACTIONS = std::to_array<Action>({
    {"login", Anyone, signIn, password()},
    {"crear_usuario_sin_correo", Anyone, signUp, password(Pile::Accounts)},
    {"crear_invitado", Anyone, signUpAsGuest, keeps(Pile::Accounts)},
    {"accion_token", Player, renewToken, cheap()},
    {"modificar_nombreusuario_con_clave", PlayerOnce, changeName, password()},
    {"modificar_clave_con_clave", PlayerOnce, changePassword, password()},

    {"datos_principal", Player, listGames, listed(MAIN_LIST)},
    {"listado_partidas_terminadas_unico", Player, listFinishedGames, listed(FINISHED_LIST)},
    {"info_partida", Player, with<showGame, Mode::Board>, cheap()},
    {"info_partida_3r", Player, with<showGame, Mode::ThreeInARow>, cheap()},
    {"info_partida_duelo_preg", Player, with<showGame, Mode::Duel>, cheap()},
    {"partida_aleatoria", PlayerOnce, with<seekOpponent, Mode::Board>, keeps(Pile::Games)},
    {"crear_partida_aleatoria_3r", PlayerOnce, with<seekOpponent, Mode::ThreeInARow>, keeps(Pile::Games)},
    {"crear_partida_aleatoria_duelo_preg", PlayerOnce, with<seekOpponent, Mode::Duel>, keeps(Pile::Games)},
    {"partida_usuario", PlayerOnce, with<inviteOpponent, Mode::Board>, keeps(Pile::Games)},
    {"partida_usuario_sin_recarga", PlayerOnce, with<inviteOpponent, Mode::Board>, keeps(Pile::Games)},
    {"crear_partida_3r", PlayerOnce, with<inviteOpponent, Mode::ThreeInARow>, keeps(Pile::Games)},
    {"crear_partida_3r_sin_recarga", PlayerOnce, with<inviteOpponent, Mode::ThreeInARow>, keeps(Pile::Games)},
    {"crear_partida_duelo_preg", PlayerOnce, with<inviteOpponent, Mode::Duel>, keeps(Pile::Games)},
    {"crear_partida_duelo_preg_sin_recarga", PlayerOnce, with<inviteOpponent, Mode::Duel>, keeps(Pile::Games)},
    {"partida_multijugador", PlayerOnce, inviteSeveral, keeps(Pile::Games)},
    {"partida_multijugador_sin_recarga", PlayerOnce, inviteSeveral, keeps(Pile::Games)},
    {"aceptar_partida", PlayerOnce, acceptGame, cheap()},
    {"aceptar_partida_3r", PlayerOnce, acceptGame, cheap()},
    {"aceptar_partida_duelo_preg", PlayerOnce, acceptGame, cheap()},
    {"rechazar_partida", PlayerOnce, rejectGame, cheap()},
    {"rechazar_partida_3r", PlayerOnce, rejectGame, cheap()},
    {"rechazar_partida_duelo_preg", PlayerOnce, rejectGame, cheap()},
    {"terminar_partida", PlayerOnce, surrenderGame, cheap()},
    {"terminar_partida_3r", PlayerOnce, surrenderGame, cheap()},
    {"terminar_partida_duelo_preg", PlayerOnce, surrenderGame, cheap()},
    {"terminar_partida_torneo", PlayerOnce, surrenderGame, cheap()},
    {"eliminar_partida", Player, hideGame, cheap()},
    {"eliminar_partida_3r", Player, hideGame, cheap()},
    {"eliminar_partida_duelo_preg", Player, hideGame, cheap()},
    {"eliminar_partidas_terminadas", PlayerOnce, hideFinishedGames, keeps(Pile::Nothing)},

    {"toma_jugada", Player, takeMove, cheap()},
    {"mandar_ronda_final", Player, takeFinalRound, cheap()},
    {"nuevo_reto", Player, createChallenge, cheap()},
    {"dame_preguntas_reto", Player, dealChallenge, cheap()},
    {"toma_respuestas_reto", Player, takeChallengeAnswers, cheap()},
    {"info_fin_reto", Player, showChallengeResult, cheap()},
    {"dame_grupo_preguntas", Player, dealQuestions, cheap()},
    {"mandar_ronda_3r", Player, with<takeRound, Mode::ThreeInARow>, cheap()},
    {"mandar_ronda_duelo_preg", Player, with<takeRound, Mode::Duel>, cheap()},
    {"actualizar_comodin", Player, changeWildcards, cheap()},

    {"aviso_partida_tiempo_real", Player, inviteToLiveDuel, cheap()},
    {"mirar_notificacion", Player, takeNotices, cheap()},
    {"dame_preguntas_duelo", PlayerRelayed, startLiveDuel, cheap()},
    {"actualizar_estadis_partida_duelo", Player, takeLiveRound, cheap()},
    {"crear_partida_duelo_real", Player, takeLiveResult, cheap()},

    {"nuevo_torneo", PlayerOnce, createTournament, keeps(Pile::Tournaments)},
    {"buscar_torneo_aleatorio", PlayerOnce, joinTournament, keeps(Pile::Tournaments)},
    {"info_torneo", Player, showTournament, cheap()},

    {"listar_amigos", Player, with<listPlayers, Relation::Friend>, listed(PLAYERS)},
    {"listar_enemigos", Player, with<listPlayers, Relation::Enemy>, listed(PLAYERS)},
    {"buscar_posibles_amigos", Player, searchPlayers, listed(PLAYERS)},
    {"nuevo_amigo", Player, addFriend, keeps(Pile::Relations)},
    {"nuevo_enemigo", Player, addEnemy, keeps(Pile::Relations)},
    {"me_molesta", Player, reportPlayer, keeps(Pile::Relations)},
    {"eliminar_amigo", Player, with<unlistPlayer, Relation::Friend>, cheap()},
    {"eliminar_enemigo", Player, with<unlistPlayer, Relation::Enemy>, cheap()},
    {"mostrar_chat_nuevo", Player, showPrivateChat, grows(CHAT)},
    {"guardar_chat_nuevo", PlayerOnce, postToPrivateChat, keeps(Pile::ChatLines, CHAT)},
    {"mostrar_chat_multi", Player, showGameChat, listed(CHAT)},
    {"guardar_chat_multi", PlayerOnce, postToGameChat, keeps(Pile::ChatLines, CHAT)},

    {"obtener_estadis_partida", Player, showGameStatistics, cheap()},
    {"obtener_estadis_totales", AboutAnyPlayer, showTotals, cheap()},
    {"estadisticas_torneos", AboutAnyPlayer, showPlacings, cheap()},
    {"obtener_estadis_top_10", Player, with<rankByMode, Mode::Board>, listed(RANKING)},
    {"obtener_estadis_top_10_3r", Player, with<rankByMode, Mode::ThreeInARow>, listed(RANKING)},
    {"obtener_estadis_top_10_duelo_preg", Player, with<rankByMode, Mode::Duel>, listed(RANKING)},
    {"obtener_estadis_top_10_semanal", Player, with<rankByWeek, 0>, listed(RANKING)},
    {"obtener_estadis_top_10_semanal_anterior", Player, with<rankByWeek, 1>, listed(RANKING)},
    {"obtener_estadis_top_10_amigos", Player, rankFriends, listed(RANKING)},
    {"obtener_estadis_ganadas_perdidas_amigos", Player, compareWithFriends, listed(PLAYERS)},

    {"sugerir_pregunta", PlayerOnce, suggestQuestion, keeps(Pile::Suggestions)},
    {"actualizar_pregunta_rechazada", PlayerOnce, rewriteQuestion, keeps(Pile::Suggestions)},
    {"obtener_preguntas_aprobadas", Player, with<listOwnQuestions, Review::Approved>, listed(OWN_QUESTIONS)},
    {"obtener_preguntas_en_calificacion", Player, with<listOwnQuestions, Review::Pending>, listed(OWN_QUESTIONS)},
    {"obtener_preguntas_rechazadas", Player, with<listOwnQuestions, Review::Rejected>, listed(OWN_QUESTIONS)},
    {"obtener_preguntas_para_validar", Player, listQuestionsToRate, listed(QUESTIONS_TO_RATE)},
    {"validar_pregunta_correcta", PlayerOnce, with<rateQuestion, Verdict::Approval>, cheap()},
    {"validar_pregunta_aburrida", PlayerOnce, with<rateQuestion, Verdict::Boring>, cheap()},
    {"validar_pregunta_no_me_la_se", PlayerOnce, with<rateQuestion, Verdict::TooHard>, cheap()},
    {"informar_error_pregunta_usuarios", PlayerOnce, with<rateQuestion, Verdict::Report>, cheap()},

    {"recuperar_contrasena_con_correo", Anyone, refuse<Reason::NoMail>, cheap()},
    {"login_fb", Anyone, refuse<Reason::NoSocialNetwork>, cheap()},
    {"guardar_id_fb", Player, refuse<Reason::NoSocialNetwork>, cheap()},
    {"partida_nombrefb", Player, refuse<Reason::NoSocialNetwork>, cheap()},
    {"partida_con_usuario_fb", Player, refuse<Reason::NoSocialNetwork>, cheap()},
    {"crear_partida_3r_fb", Player, refuse<Reason::NoSocialNetwork>, cheap()},
    {"crear_partida_duelo_preg_fb", Player, refuse<Reason::NoSocialNetwork>, cheap()},
    {"ding", Player, refuse<Reason::NoReminders>, cheap()},
    {"ding_multijugador", Player, refuse<Reason::NoReminders>, cheap()},
    {"ding_3r", Player, refuse<Reason::NoReminders>, cheap()},
    {"ding_duelo_preg", Player, refuse<Reason::NoReminders>, cheap()},
});

} // namespace

int boundOf(Pile pile) {
    switch (pile) {
    case Pile::Nothing:
        // Zero here means that there is nothing to bound, not that the pile is full. Ask
        // isCountedByAccount before comparing a count with this, since 0 held is not below 0.
        return 0;
    case Pile::Accounts:
        // Read from default-constructed Options, and counted by address, unlike the bounds below.
        return GameServer::Options().newAccountsPerAddress;
    case Pile::Games:
        return piles::GAMES;
    case Pile::Tournaments:
        return piles::TOURNAMENTS;
    case Pile::Suggestions:
        return piles::SUGGESTIONS;
    case Pile::Relations:
        return piles::RELATIONS;
    case Pile::ChatLines:
        // This bound limits what is kept rather than what may be posted, so it is no ground for a
        // refusal.
        return SocialStore::LINES_KEPT_OF_ONE;
    }
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // out a new Pile without a case. The throw keeps control from running off the end of a
    // function that must return a value.
    throw std::logic_error("a pile without a bound");
}

// The cases must match isCountedByAccount: a pile added there needs a case here, or its first
// count throws.
int heldBy(const World& world, UserId account, Pile pile) {
    switch (pile) {
    case Pile::Games:
        return world.games.count(account, Shelf::Current);
    case Pile::Tournaments:
        return world.tournaments.countUnderWay(account);
    case Pile::Suggestions:
        // Pending suggestions alone count, so one that is approved or rejected gives its place
        // back. requireRoomForAQuestion makes the same count against the same bound, and the two
        // should change together.
        return world.suggestions.countWrittenBy(account, Review::Pending);
    default:
        // Reached for Nothing, Accounts, Relations and ChatLines. Asking for these is a mistake in
        // the calling code, hence a logic_error and not a Refusal that blames the request.
        throw std::logic_error("a pile that is not counted by account");
    }
}

// The span views the static table without copying it, so it stays valid for as long as the program
// runs.
std::span<const Action> allActions() {
    return ACTIONS;
}

const Action& findAction(std::string_view name) {
    // A linear search by exact, case-sensitive name. The row returned lives in the static table,
    // so callers may keep the reference.
    const auto action = std::ranges::find(ACTIONS, name, &Action::name);
    // Must come before the dereference, as the end iterator points to no row.
    require(action != ACTIONS.end(), Reason::BadRequest);
    return *action;
}

} // namespace server
