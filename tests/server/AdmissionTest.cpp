// What each action may cost, as the action table declares it, held against accounts that have piled up all they may.

#include "server/ServerTest.h"
#include "server/actions/Actions.h"
#include "server/actions/Piles.h"
#include "server/rules/Tournament.h"
#include "server/store/Database.h"
#include "server/store/SocialStore.h"
#include "server/store/SuggestionStore.h"
#include "support/TempFolder.h"

#include <fmt/core.h>

#include <map>

namespace server {
namespace {

static_assert(!std::is_default_constructible_v<Admission>, "an action without its admission must not build");

/// A character that takes four bytes, the most, and needs no escaping.
constexpr std::string_view WIDEST = "\xF0\x9F\x98\x80";

std::string wide(std::size_t characters) {
    std::string text;
    for (std::size_t i = 0; i < characters; ++i)
        text += WIDEST;
    return text;
}

/// The longest text of that many characters, ending in the mark so that texts can differ.
std::string widest(std::size_t characters, char mark = 'a') {
    return wide(characters - 1) + mark;
}

Members longestQuestion(char mark) {
    return {{"idioma", "en"},
            {"categoria", 1},
            {"pregunta", widest(MAX_QUESTION_LENGTH, mark)},
            {"res1", widest(MAX_ANSWER_LENGTH, 'a')},
            {"res2", widest(MAX_ANSWER_LENGTH, 'b')},
            {"res3", widest(MAX_ANSWER_LENGTH, 'c')},
            {"res4", widest(MAX_ANSWER_LENGTH, 'd')}};
}

class AdmissionTest : public ServerTest {
protected:
    /// Sends requests until one is refused, or more than the bound are accepted: how many were, and why the last one
    /// was refused.
    static std::pair<int, std::string> fillUp(int bound, const std::function<std::string(int)>& attempt) {
        for (int accepted = 0;; ++accepted)
            if (std::string verdict = attempt(accepted); verdict != "ok" || accepted > bound)
                return {accepted, verdict};
    }

    /// A client at that address.
    Transport from(GameServer& server, const std::string& address) {
        return [&server, address](const std::string& request) { return server.handle(request, address); };
    }
};

TEST_F(AdmissionTest, EveryActionDeclaresALineForItsCostAndABoundForWhatItPilesUp) {
    for (const Action& action : allActions()) {
        SCOPED_TRACE(action.name);
        const Admission& admission = action.admission;
        EXPECT_EQ(admission.cost == Cost::Password, admission.line == Work::Passwords);
        if (admission.pile != Pile::Nothing) {
            EXPECT_GT(boundOf(admission.pile), 0);
            EXPECT_NE(admission.cost, Cost::Cheap);
        }
        EXPECT_LE(admission.largestAnswer, std::size_t{1} << 20);
    }
}

// One account fills every pile to its bound, with the longest texts there are; each further one is refused, and every
// answer that lists them stays within the size that its action declares.
TEST_F(AdmissionTest, AnAccountAtItsBoundsIsRefusedMoreAndItsListsStayWithinTheirSize) {
    const support::TempFolder folder;
    const std::string path = folder.file("server.db");
    GameServer server(options(path));
    const Transport transport = from(server, "192.0.2.1");
    Player full(transport, "Full");
    Player friendly(transport, "Friendly");
    Player other(transport, "Other");
    befriend(full, friendly);
    befriend(friendly, full);

    // Friends and enemies, with the longest names.
    {
        Database crowd(path);
        crowd.execute(
            "INSERT INTO users (name, name_key, kind) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
            "FROM n WHERE i < ?2) SELECT ?1 || printf('%04d', i), ?1 || printf('%04d', i), 1 FROM n",
            {wide(9), 2 * piles::RELATIONS});
        crowd.execute("INSERT INTO relations SELECT ?, id, ? FROM users WHERE length(name) = 13 ORDER BY id LIMIT ?",
                      {full.id, Relation::Friend, piles::RELATIONS - 1});
        crowd.execute("INSERT INTO relations SELECT ?, id, ? FROM users WHERE length(name) = 13 ORDER BY id DESC "
                      "LIMIT ?",
                      {full.id, Relation::Enemy, piles::RELATIONS});
    }
    EXPECT_EQ(full.attempt("nuevo_amigo", {{"idNuevoAmigo", other.id}}).verdict(), "srv_limite_alcanzado");
    EXPECT_EQ(full.attempt("nuevo_amigo", {{"idNuevoAmigo", friendly.id}}).verdict(), "ok") << "already a friend";

    // Chats full of the longest lines.
    const int gameWithChat = start(full, friendly);
    for (int line = 0; line < SocialStore::LINES_KEPT_OF_ONE + 5; ++line)
        for (Player* writer : {&full, &friendly}) {
            const Player& reader = writer == &full ? friendly : full;
            writer->send("guardar_chat_nuevo", {{"idAmigo", reader.id}, {"texto", widest(500, char('a' + line % 26))}});
            writer->send("guardar_chat_multi", {{"idPartida", gameWithChat}, {"texto", widest(500)}});
        }

    // Finished games against the house, more than any list shows, then as many under way as there may be.
    for (int round = 0; round < 3; ++round) {
        fillUp(piles::GAMES, [&](int) { return full.attempt("partida_aleatoria", {{"idioma", "en"}}).verdict(); });
        now += 2h;
        for (const Json& game : full.lists()["listaJugadasMias"].items())
            full.attempt("terminar_partida", {{"idPartida", game["idPartida"].number()}});
    }
    const Members seek{{"idioma", "es"}};
    std::string lastSeek;
    const auto seekMore = [&](int) {
        const std::string request = full.request("crear_partida_aleatoria_3r", seek);
        const std::string verdict = full.post(request).verdict();
        if (verdict == "ok")
            lastSeek = request;
        return verdict;
    };
    fillUp(piles::GAMES, seekMore);
    EXPECT_EQ(full.lists()["listaJugadasPendientes"].size() + full.lists()["listaJugadasMias"].size() +
                  full.lists()["listaJugadasOtro"].size(),
              piles::GAMES);
    EXPECT_EQ(seekMore(0), "srv_limite_alcanzado");
    EXPECT_EQ(full.post(lastSeek).verdict(), "ok") << "a resend gets its first answer";
    EXPECT_EQ(other.attempt("partida_usuario", {{"idJugador2", full.id}, {"idioma", "en"}}).verdict(),
              "srv_invitacion_bloqueada");

    // Tournaments of the largest size.
    const Members join{{"idioma", "en"}, {"nJugadores", TOURNAMENT_SIZES.back()}};
    int tournament = 0;
    const auto joinOne = [&](int) {
        const Json joined = full.attempt("buscar_torneo_aleatorio", join);
        tournament = joined.verdict() == "ok" ? joined["idTorneo"].number() : tournament;
        return joined.verdict();
    };
    EXPECT_EQ(fillUp(piles::TOURNAMENTS, joinOne), std::pair(piles::TOURNAMENTS, std::string("srv_limite_alcanzado")));
    EXPECT_EQ(
        other
            .attempt("nuevo_torneo",
                     {{"nombre", "Cup"}, {"idioma", "en"}, {"nJugadores", "4"}, {"participantes", idsOf({full.id})}})
            .verdict(),
        "srv_invitacion_bloqueada");
    now += 2h;

    // Questions waiting for their verdict, and more that were decided.
    EXPECT_EQ(
        fillUp(piles::SUGGESTIONS,
               [&](int i) { return full.attempt("sugerir_pregunta", longestQuestion(char('a' + i % 26))).verdict(); }),
        std::pair(piles::SUGGESTIONS, std::string("srv_limite_alcanzado")));
    for (int i = 0; i < 10; ++i)
        other.send("sugerir_pregunta", longestQuestion(char('a' + i)));
    {
        Database decided(path);
        for (const Review review : {Review::Approved, Review::Rejected, Review::Approved, Review::Rejected})
            decided.execute("INSERT INTO suggestions SELECT NULL, author, language, category, ?, text, correct, "
                            "wrong1, wrong2, wrong3 FROM suggestions WHERE author = ? AND review = ?",
                            {review, full.id, Review::Pending});
    }

    const std::map<std::string_view, Members> requests{
        {"datos_principal", {}},
        {"listado_partidas_terminadas_unico", {}},
        {"listar_amigos", {}},
        {"listar_enemigos", {}},
        {"buscar_posibles_amigos", {{"nombre", std::string(WIDEST)}}},
        {"mostrar_chat_nuevo", {{"idAmigo", friendly.id}}},
        {"guardar_chat_nuevo", {{"idAmigo", friendly.id}, {"texto", widest(500)}}},
        {"mostrar_chat_multi", {{"idPartida", gameWithChat}}},
        {"guardar_chat_multi", {{"idPartida", gameWithChat}, {"texto", widest(500)}}},
        {"obtener_estadis_top_10", {}},
        {"obtener_estadis_top_10_3r", {}},
        {"obtener_estadis_top_10_duelo_preg", {}},
        {"obtener_estadis_top_10_semanal", {}},
        {"obtener_estadis_top_10_semanal_anterior", {}},
        {"obtener_estadis_top_10_amigos", {}},
        {"obtener_estadis_ganadas_perdidas_amigos", {}},
        {"obtener_preguntas_aprobadas", {}},
        {"obtener_preguntas_en_calificacion", {}},
        {"obtener_preguntas_rechazadas", {}},
        {"obtener_preguntas_para_validar", {{"idioma", "en"}, {"categoria", 1}}},
        // And some of a fixed size, with the most players.
        {"info_partida", {{"idPartida", gameWithChat}}},
        {"info_torneo", {{"idTorneo", tournament}}},
        {"mirar_notificacion", {}},
    };
    for (const Action& action : allActions()) {
        if (action.admission.cost != Cost::Growing && !requests.contains(action.name))
            continue;
        SCOPED_TRACE(action.name);
        const auto request = requests.find(action.name);
        if (request == requests.end()) {
            ADD_FAILURE() << "an action whose answer grows, with no request here to try it";
            continue;
        }
        const std::string answer = full.transport(full.request(action.name, request->second));
        EXPECT_EQ(Json(answer).verdict(), "ok");
        EXPECT_LE(answer.size(), action.admission.largestAnswer);
    }
}

// Every action that checks a password counts a wrong one against its account and address, a token or not; and holding
// the token lets nobody past an account that is under guessing.
TEST_F(AdmissionTest, EveryPasswordCheckCountsAWrongOneAndATokenEarnsNothing) {
    const auto wrong = [](std::string_view action, const std::string& name) -> Members {
        if (action == "login")
            return {{"nombre", name}, {"pass", "wrong"}};
        if (action == "crear_usuario_sin_correo")
            return {{"nombre", name}, {"pass", "wrong"}, {"mail", ""}, {"deviceID", name}};
        if (action == "modificar_nombreusuario_con_clave")
            return {{"nombreNuevo", name}, {"pass", "wrong"}};
        if (action == "modificar_clave_con_clave")
            return {{"pass", "wrong"}, {"passNuevo", "new"}};
        return {};
    };
    const auto signIn = [&](const std::string& address, const std::string& name) {
        return Json(from(game, address)(
                        fmt::format(R"({{"accion":"login","nombre":"{}","pass":"{}"}})", name, Player::PASSWORD)))
            .verdict();
    };
    int checked = 0;
    for (const Action& action : allActions()) {
        if (action.admission.cost != Cost::Password)
            continue;
        SCOPED_TRACE(action.name);
        const Members members = wrong(action.name, "Pw" + std::to_string(++checked));
        ASSERT_FALSE(members.empty()) << "an action that checks a password, with no wrong one here to try";
        const std::string guesser = fmt::format("192.0.2.{}", checked);
        // A new account, unused so that a sign-up again with its device checks the password.
        Player owner(from(game, guesser), "Pw" + std::to_string(checked));
        for (int i = 0; i < 5; ++i)
            EXPECT_NE(owner.attempt(action.name, members).verdict(), "ok");
        EXPECT_EQ(signIn(guesser, "Pw" + std::to_string(checked)), "srv_demasiados_intentos");
        EXPECT_EQ(signIn("198.51.100.1", "Pw" + std::to_string(checked)), "ok");
    }
    EXPECT_EQ(checked, 4);

    // Many guesses at Ana's account, one of them from where her token is used.
    for (int i = 1; i <= 25; ++i)
        Json(
            from(game, fmt::format("203.0.113.{}", 1 + i % 24))(R"({"accion":"login","nombre":"Ana","pass":"guess"})"));
    ana.transport = from(game, "203.0.113.1");
    const Members change{{"pass", Player::PASSWORD}, {"passNuevo", Player::PASSWORD}};
    EXPECT_EQ(ana.attempt("modificar_clave_con_clave", change).verdict(), "srv_demasiados_intentos");
    EXPECT_EQ(ana.attempt("modificar_nombreusuario_con_clave", {{"nombreNuevo", "Ana"}, {"pass", Player::PASSWORD}})
                  .verdict(),
              "srv_demasiados_intentos");
}

// A request refused at a bound leaves the file as it was: it renews no token and keeps nothing.
TEST_F(AdmissionTest, ARefusalAtABoundWritesNothing) {
    const support::TempFolder folder;
    const std::string path = folder.file("server.db");
    GameServer server(options(path));
    Player player(from(server, "192.0.2.1"), "Full");
    for (int i = 0; i < piles::SUGGESTIONS; ++i)
        player.send("sugerir_pregunta", longestQuestion(char('a' + i % 26)));
    for (int i = 0; i < piles::GAMES; ++i)
        player.send("partida_aleatoria", {{"idioma", "en"}});
    Player stranger(from(server, "192.0.2.2"), "Stranger");

    Database watcher(path);
    const auto version = [&] { return watcher.queryNumber("PRAGMA data_version"); };
    const int before = version();
    for (int i = 0; i < 10; ++i) {
        const std::string token = player.token;
        for (const Json& refused :
             {player.attempt("sugerir_pregunta", longestQuestion('z')),
              player.attempt("crear_partida_aleatoria_duelo_preg", {{"idioma", "de"}}),
              stranger.attempt("partida_usuario", {{"idJugador2", player.id}, {"idioma", "en"}})}) {
            EXPECT_NE(refused.verdict(), "ok");
            EXPECT_FALSE(refused["newToken"].exists());
        }
        EXPECT_EQ(player.token, token);
    }
    EXPECT_EQ(version(), before);
    player.send("accion_token");
    EXPECT_NE(version(), before) << "the watcher sees what others write";
}

} // namespace
} // namespace server
