/*
 * Sends a GameServer input it cannot serve and checks that it answers with the fitting refusal and
 * leaves the games as they were. Ana and Ben play through the fixture's own server, with Cleo as
 * the outsider. The tests about database files open servers of their own in a temporary folder,
 * since they have to spoil the file beforehand or while the server runs. The last test needs no
 * server and compares the refusal keys with the text files.
 */
#include "server/ServerTest.h"
#include "server/rules/Refusal.h"
#include "server/store/Database.h"
#include "support/TempFolder.h"

#include <fstream>

namespace server {
namespace {

using BadInputTest = ServerTest;

TEST_F(BadInputTest, WhatIsNotARequestIsRefused) {
    const std::string valid = ana.request("datos_principal");
    for (const std::string& body :
         Texts{"", "{", "[]", "null", "{}", R"({"accion":7})", R"({"accion":"fly"})", valid + "}",
               std::string(60'000, '['), ana.request("buscar_posibles_amigos", {{"nombre", "\xff"}}),
               R"({"a":0.00000000000000000001e-2147483639})",
               R"({"accion":"crear_usuario_sin_correo","nombre":"\udc00Eva","pass":"x"})",
               valid + std::string(GameServer::MAX_REQUEST_BYTES, ' ')})
        EXPECT_EQ(Json(game.handle(body)).verdict(), "srv_peticion_incorrecta") << body.substr(0, 80);
}

TEST_F(BadInputTest, BadMembersAreRefusedAndChangeNothing) {
    const int id = start(ana, ben);
    const int grid = start(ana, ben, "crear_partida_3r");
    // Ana started both games and it is her turn in both, so they are the first two entries of this
    // list. Their whole text is compared, which shows a change in whatever the list tells of them.
    const auto snapshot = [&] {
        return ana.lists()["listaJugadasMias"][0].dump() + ana.lists()["listaJugadasMias"][1].dump();
    };
    const std::string before = snapshot();

    // The bad moves take what move() builds and spoil one member, so that a refusal can be put
    // down to that member. The grid's cells run from 0 to 8, which makes 9 the first one too many.
    // The length 3 keeps the zero byte in the chat text, which would otherwise end at its first
    // letter.
    const std::vector<std::pair<const char*, Members>> cases{
        {"toma_jugada", move(id, {{"casilla", 50}})},
        {"toma_jugada", move(id, {{"casilla", 0}})},
        {"toma_jugada", move(id, {{"categoria", 8}})},
        {"toma_jugada", move(id, {{"acertada", "1"}})},
        {"toma_jugada", move(id, {{"falloCat7", -1}})},
        {"toma_jugada", move(id, {{"idPartida", "1 OR 1=1"}})},
        {"toma_jugada", {{"idPartida", id}}},
        {"mandar_ronda_final", {{"idPartida", id}, {"respuestas", Texts{"1"}}}},
        {"mandar_ronda_final", {{"idPartida", id}, {"respuestas", Texts(7, "2")}}},
        {"mandar_ronda_3r", {{"idPartida", grid}, {"ronda", 1}, {"casilla", 9}, {"aciertos", 3}}},
        {"mandar_ronda_3r", {{"idPartida", grid}, {"ronda", 1}, {"casilla", 0}, {"aciertos", 6}}},
        {"mandar_ronda_3r", {{"idPartida", grid}, {"ronda", 1}, {"casilla", 0}, {"aciertos", 3}, {"falloCat1", "x"}}},
        {"actualizar_comodin", {{"idPartida", id}, {"comodin1", 1}, {"comodin2", -5}}},
        {"dame_grupo_preguntas", {{"categoria", 1}, {"idioma", "../es"}}},
        {"nuevo_torneo", {{"idioma", "en"}, {"nJugadores", "5"}, {"nombre", "Cup"}, {"participantes", Texts{}}}},
        {"guardar_chat_multi", {{"idPartida", id}, {"texto", std::string("a\0b", 3)}}},
    };
    for (const auto& [action, members] : cases)
        EXPECT_EQ(ana.attempt(action, members).verdict(), "srv_peticion_incorrecta") << ana.request(action, members);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(BadInputTest, NobodyReadsOrMovesInTheGamesOfOthers) {
    // Cleo has no seat in this game. One set of members serves all the actions below, so that the
    // answer is about the game and not about a member left out.
    const int id = start(ana, ben);
    const Members members =
        move(id, {{"idReto", "1"}, {"idRetado", ana.id}, {"respuestas", marks(7)}, {"texto", "Hi"}});
    for (const char* action : {"info_partida", "toma_jugada", "mandar_ronda_final", "nuevo_reto", "dame_preguntas_reto",
                               "toma_respuestas_reto", "info_fin_reto", "actualizar_comodin", "aceptar_partida",
                               "rechazar_partida", "terminar_partida", "eliminar_partida", "obtener_estadis_partida",
                               "mostrar_chat_multi", "guardar_chat_multi"})
        EXPECT_EQ(cleo.attempt(action, members).verdict(), "srv_partida_no_existe") << action;
}

TEST_F(BadInputTest, WhatNeedsMailOrASocialNetworkIsNeverReportedDone) {
    for (const char* action : {"login_fb", "guardar_id_fb", "partida_nombrefb", "partida_con_usuario_fb",
                               "crear_partida_3r_fb", "crear_partida_duelo_preg_fb"})
        EXPECT_EQ(ana.attempt(action, {{"idFB", "123"}}).verdict(), "srv_sin_red_social") << action;
    EXPECT_EQ(ana.attempt("recuperar_contrasena_con_correo", {{"nombre", "Ana"}}).verdict(), "srv_sin_correo");
}

TEST_F(BadInputTest, AFileThatIsNotOursIsReportedAndLeftAlone) {
    const support::TempFolder folder;
    const std::string junk = folder.file("junk.db");
    std::ofstream(junk) << std::string(5000, 'x');
    const std::string newer = folder.file("newer.db");
    // The unnamed Database is gone at the end of the statement and leaves a file whose version the
    // server does not accept.
    Database(newer).execute("PRAGMA user_version = 99");

    // The third path lies in a folder that does not exist, where SQLite cannot create a file. The
    // message has to name the path, so that it tells which file is meant.
    for (const std::string& path : {junk, newer, folder.file("missing/server.db")})
        EXPECT_THAT([&] { GameServer opened(options(path)); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(path)));
    EXPECT_EQ(std::filesystem::file_size(junk), 5000);
}

TEST_F(BadInputTest, AFailingDatabaseMakesTheClientKeepItsRequest) {
    const support::TempFolder folder;
    GameServer onDisk(options(folder.file("server.db")));
    Player dora([&](const std::string& request) { return onDisk.handle(request); }, "Dora");
    // A second connection to the file, opened after the server and Dora's sign-up, since the
    // trigger needs the table seats to exist.
    Database saboteur(folder.file("server.db"));
    saboteur.execute("CREATE TRIGGER full BEFORE INSERT ON seats BEGIN SELECT raise(ABORT, 'disk full'); END");

    const std::string request = dora.request("partida_aleatoria", {{"idioma", "en"}});
    EXPECT_EQ(dora.post(request).verdict(), "ERROR_CONEXION");
    // No game may be left over from the failed request; the same text is then sent again and has
    // to work.
    EXPECT_EQ(saboteur.queryNumber("SELECT count(*) FROM games"), 0);
    saboteur.execute("DROP TRIGGER full");
    EXPECT_EQ(dora.post(request).verdict(), "ok");
}

TEST(Refusals, EveryMessageIsInTheDictionaries) {
    Texts lines;
    for (const auto& entry : std::filesystem::directory_iterator(ASSET_SOURCES "/texts")) {
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
    }
    // The lines of all files are in one list, so a count of 1 means that the key has a line of its
    // own in exactly one place.
    for (const RefusalMessage& message : refusalMessages())
        EXPECT_EQ(std::ranges::count(lines, '[' + std::string(message.key) + ']'), 1) << message.key;
}

} // namespace
} // namespace server
