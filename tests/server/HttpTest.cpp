#include "engine/CurlHttp.h"
#include "server/HostileClients.h"
#include "server/HttpFront.h"
#include "server/OverHttp.h"
#include "server/ServerTest.h"
#include "support/Certificate.h"
#include "support/TempFolder.h"

#include <httplib.h>

#include <filesystem>
#include <future>
#include <thread>

namespace server {
namespace {

std::ptrdiff_t openDescriptors() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

class HttpTest : public ServerTest {
protected:
    /// Two people and the house play every mode and a tournament of 16 to the end on a fresh server, sending each
    /// request so many times. Returns all that the two can see afterwards.
    Texts playEverything(int times) {
        GameServer::Options eager = options();
        eager.houseDelay = 0s;
        GameServer fresh(eager);
        const HttpFront front(fresh);
        const Transport repeating = [times, once = overHttp(front.port())](const std::string& request) {
            std::string answer = once(request);
            for (int repeat = 1; repeat < times; ++repeat)
                answer = once(request);
            return answer;
        };
        Player eva(repeating, "Eva");
        Player finn(repeating, "Finn");

        for (const char* action : {"partida_usuario", "crear_partida_3r", "crear_partida_duelo_preg"})
            start(eva, finn, action);
        for (const char* action :
             {"partida_aleatoria", "crear_partida_aleatoria_3r", "crear_partida_aleatoria_duelo_preg"})
            eva.send(action, {{"idioma", "de"}});
        const Members several{{"jugadores", idsOf({1, 2, 3, 4, finn.id})}, {"idioma", "fut_es"}};
        finn.send("aceptar_partida", {{"idPartida", eva.send("partida_multijugador", several)["idPartida"].text()}});
        eva.send("nuevo_torneo",
                 {{"nombre", "Cup"}, {"idioma", "fr"}, {"nJugadores", "16"}, {"participantes", idsOf({finn.id})}});
        playLiveDuel(eva, finn);
        for (bool moved = true; moved;) {
            moved = eva.takeTurns();
            moved = finn.takeTurns() || moved;
        }

        const Json lists = eva.lists();
        EXPECT_THAT(column(lists["listaJugadasTerminadas"], "estado"),
                    testing::AllOf(testing::SizeIs(8), testing::Each("2")));
        EXPECT_TRUE(lists["torneos"]["torneosTerminados"][0]["tercero"].exists());

        Texts seen;
        for (Player* player : {&eva, &finn}) {
            for (const char* action :
                 {"datos_principal", "obtener_estadis_totales", "obtener_estadis_top_10_semanal"}) {
                const std::string answer = player->send(action).dump();
                seen.push_back(answer.substr(0, answer.find("newToken")));
            }
        }
        return seen;
    }

    /// What the two devices tell the server of a live duel, in which the guest wins every round.
    void playLiveDuel(Player& host, Player& guest) {
        seatTogether(host, guest);
        const int id = host.send("dame_preguntas_duelo", {{"idJugador2", guest.id},
                                                          {"nombreContrincante", "Guest"},
                                                          {"tipo", 2},
                                                          {"idioma", "es"}})["idPartida"]
                           .number();
        for (int round = 0; round < 4; ++round) {
            host.send("actualizar_estadis_partida_duelo", {{"idPartida", id}, {"ronda", round}, {"falloCat4", 5}});
            guest.send("actualizar_estadis_partida_duelo", {{"idPartida", id}, {"ronda", round}, {"aciertoCat4", 5}});
        }
        guest.send("crear_partida_duelo_real", {{"idPartida", id}, {"ganador", guest.id}});
    }
};

TEST_F(HttpTest, WholeGamesEndTheSameWhenEveryRequestIsSentTwice) {
    EXPECT_EQ(playEverything(1), playEverything(2));
}

TEST_F(HttpTest, SixtyFourClientsAtOnceGetNoError) {
    GameServer::Options crowded = options();
    crowded.newAccountsPerAddress = 0;
    GameServer game(crowded);
    // All come from one address.
    const HttpFront front(game, {.mostPerOrigin = 64});
    std::vector<std::future<int>> clients;
    for (int i = 0; i < 64; ++i) {
        clients.push_back(std::async(std::launch::async, [&] {
            Player guest(overHttp(front.port()));
            guest.send("crear_partida_duelo_preg", {{"idJugador2", HOUSE_PLAYER}, {"idioma", "en"}});
            while (guest.takeTurns()) {
            }
            return guest.lists()["listaJugadasTerminadas"].size();
        }));
    }
    for (std::future<int>& client : clients)
        EXPECT_EQ(client.get(), 1);
}

TEST_F(HttpTest, ALongBodyIsServedAndAnOversizedOneRefused) {
    const HttpFront front(game);
    ana.transport = overHttp(front.port());
    const std::string request = ana.request("datos_principal");
    EXPECT_EQ(ana.post(request + std::string(60'000, ' ')).verdict(), "ok");
    EXPECT_EQ(ana.post(request + std::string(1'000'000, ' ')).verdict(), "srv_peticion_incorrecta");
}

TEST_F(HttpTest, AHeadOutOfBoundsIsRefusedAtOnceWithoutWaitingForItsBody) {
    const HttpFront front(game);
    const std::string post = "POST /peticion.php HTTP/1.1\r\nHost: x\r\n";
    std::string manyHeaders;
    for (int i = 0; i < 100; ++i)
        manyHeaders += "X-" + std::to_string(i) + ": y\r\n";
    const std::vector<std::pair<std::string, std::string>> cases{
        {"POST /other HTTP/1.1\r\nContent-Length: 1000000000000\r\n\r\n", "404"},
        {"GET /peticion.php HTTP/1.1\r\n\r\n", "404"},
        {post + "X-Long: " + std::string(9000, 'a') + "\r\nContent-Length: 2\r\n\r\n{}", "431"},
        {post + manyHeaders + "Content-Length: 2\r\n\r\n{}", "431"},
        {post + std::string(40'000, 'a'), "431"},
        {post + "Content-Length: 2\r\nContent-Length: 3\r\n\r\n{}", "400"},
        {post + "Content-Length: -2\r\n\r\n{}", "400"},
        {post + " folded: line\r\nContent-Length: 2\r\n\r\n{}", "400"},
        {post + "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n", "501"},
        {post + "\r\n", "411"},
        {post + "Content-Length: 9000000\r\n\r\n", "413"},
        {"POST /peticion.php HTTP/2.0\r\nContent-Length: 2\r\n\r\n{}", "505"},
    };
    for (const auto& [request, status] : cases) {
        RawSocket socket(front.port());
        ASSERT_TRUE(socket.send(request));
        EXPECT_THAT(socket.receive(5s), testing::StartsWith("HTTP/1.1 " + status + " ")) << request.substr(0, 60);
    }
}

TEST_F(HttpTest, AnEndlessHeaderLineIsCutOffEarly) {
    const HttpFront front(game);
    EXPECT_LT(sendEndlessHeaderLine(front.port(), std::size_t{64} << 20), std::size_t{16} << 20);
}

TEST_F(HttpTest, ARequestThatDoesNotArriveInTimeIsCutOff) {
    const HttpFront front(game, {.requestDeadline = 500ms});
    Tricklers tricklers(front.port(), 4);
    const auto start = std::chrono::steady_clock::now();
    while (tricklers.cutOff() < 4 && std::chrono::steady_clock::now() - start < 5s) {
        tricklers.step();
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_GE(tricklers.cutOff(), 4);

    // Over TLS the handshake counts too.
    const support::TempFolder folder;
    const HttpFront::Options secure{
        .certificateFile = folder.file("cert.pem"), .keyFile = folder.file("key.pem"), .requestDeadline = 500ms};
    support::writeCertificate(secure.certificateFile, secure.keyFile);
    const HttpFront secureFront(game, secure);
    RawSocket silent(secureFront.port());
    EXPECT_TRUE(silent.closed(5s));
}

TEST_F(HttpTest, HundredsOfSlowClientsHoldUpNobody) {
    const HttpFront front(game, {.mostConnections = 100});
    Tricklers tricklers(front.port(), 300);
    Player honest(overHttp(front.port(), "", 5s), "Honest");
    for (int i = 0; i < 5; ++i) {
        tricklers.step();
        EXPECT_EQ(honest.attempt("datos_principal").verdict(), "ok");
    }
    // Those beyond the bound made way for the newer ones, and the honest player was never among them.
    EXPECT_GE(tricklers.cutOff(), 200);
}

TEST_F(HttpTest, ClientsThatHaveTheirAnswerButStayMakeWayToo) {
    const HttpFront front(game, {.mostConnections = 8});
    const std::ptrdiff_t before = openDescriptors();
    std::vector<RawSocket> lingering;
    for (int i = 0; i < 60; ++i) {
        lingering.emplace_back(front.port());
        ASSERT_TRUE(lingering.back().send("GET / HTTP/1.1\r\n\r\n"));
        ASSERT_THAT(lingering.back().receive(1s), testing::StartsWith("HTTP/1.1 404 "));
    }
    // Each took one of this process's descriptors, and the server no more than its bound.
    EXPECT_LE(openDescriptors() - before, 60 + 8);
}

TEST_F(HttpTest, AConnectionCarriesRequestAfterRequestUnlessItsClientOrARefusalEndsIt) {
    const HttpFront front(game);
    const std::string body = ana.request("datos_principal");
    const std::string post = postHead(body) + body;
    struct Case {
        std::string request;
        std::string status;
        bool kept;
    };
    const std::vector<Case> cases{
        {post, "200", true},
        {postHead(body, "Connection: keep-alive, Close\r\n") + body, "200", false},
        {"POST /peticion.php HTTP/1.0\r\nContent-Length: 2\r\n\r\n{}", "200", false},
        {"POST /other HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}", "404", false},
    };
    for (const auto& [request, status, kept] : cases) {
        RawSocket socket(front.port());
        ASSERT_TRUE(socket.send(request));
        const std::string answer = socket.receiveAnswer();
        EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 " + status + " ")) << request.substr(0, 60);
        EXPECT_EQ(answer.find("Connection: close") == std::string::npos, kept) << request.substr(0, 60);
        if (!kept) {
            EXPECT_TRUE(socket.closed(5s)) << request.substr(0, 60);
            continue;
        }
        // The next two come in one piece, the second before the first is answered.
        ASSERT_TRUE(socket.send(post + post));
        for (int i = 0; i < 2; ++i)
            EXPECT_THAT(socket.receiveAnswer(), testing::AllOf(testing::StartsWith("HTTP/1.1 200 "),
                                                               testing::HasSubstr(R"("correcto":"true")")));
    }
}

TEST_F(HttpTest, AKeptConnectionClosesAfterItsTimeAndFirstWhenRoomIsNeeded) {
    const std::string body = ana.request("datos_principal");
    const std::string post = postHead(body) + body;
    const std::string half = post.substr(0, post.size() / 2);
    {
        const HttpFront front(game, {.requestDeadline = 300ms});
        RawSocket kept(front.port());
        ASSERT_TRUE(kept.send(post));
        ASSERT_THAT(kept.receiveAnswer(), testing::StartsWith("HTTP/1.1 200 "));
        EXPECT_TRUE(kept.closed(5s));
    }

    const HttpFront front(game, {.mostConnections = 3});
    RawSocket kept(front.port(), "127.0.0.2");
    ASSERT_TRUE(kept.send(post));
    ASSERT_THAT(kept.receiveAnswer(), testing::StartsWith("HTTP/1.1 200 "));
    // Two clients, older than the newcomer but younger than the kept connection, are still sending their requests.
    std::vector<RawSocket> slow;
    for (const char* from : {"127.0.0.3", "127.0.0.4"}) {
        slow.emplace_back(front.port(), from);
        ASSERT_TRUE(slow.back().send(half));
    }
    const RawSocket newcomer(front.port(), "127.0.0.5");
    EXPECT_TRUE(kept.closed(5s));
    for (RawSocket& client : slow) {
        ASSERT_TRUE(client.send(post.substr(half.size())));
        EXPECT_THAT(client.receiveAnswer(), testing::StartsWith("HTTP/1.1 200 "));
    }
}

TEST_F(HttpTest, WhenTheGamesKeptConnectionMakesWayItsNextRequestCountsOnce) {
    const HttpFront front(game, {.mostPerOrigin = 1});
    engine::CurlHttp client;
    ana.transport = [&](const std::string& request) {
        engine::HttpResponse response;
        client.enqueue({.url = front.url(), .body = request},
                       {engine::Lifetime::forever(), [&](const engine::HttpResponse& answer) { response = answer; }});
        while (!client.isIdle())
            client.deliver();
        if (!response.succeeded)
            throw std::runtime_error(response.error);
        return response.body;
    };
    const Members invitation{{"idJugador2", ben.id}, {"idioma", "en"}};
    ana.send("partida_usuario", invitation);
    for (int round = 0; round < 3; ++round) {
        // Another connection from the same address takes the place of the game's, which is kept between requests.
        RawSocket other(front.port());
        EXPECT_TRUE(other.send(postHead("{}") + "{}"));
        EXPECT_THAT(other.receiveAnswer(), testing::StartsWith("HTTP/1.1 200 "));
        ana.send("crear_partida_3r", invitation);
    }
    EXPECT_THAT(column(ben.lists()["listaJugadasPendientes"], "modoJuego"),
                testing::UnorderedElementsAre("1", "2", "2", "2"));
}

TEST_F(HttpTest, AFewAddressesHoldingConnectionsCutOffNoHonestClient) {
    const HttpFront front(game, {.requestDeadline = 60s, .mostConnections = 20, .mostPerOrigin = 4});
    const std::string body = ana.request("datos_principal");
    const std::string post = postHead(body) + body;
    std::vector<RawSocket> honest;
    for (int i = 0; i < 3; ++i) {
        honest.emplace_back(front.port(), "127.0.1." + std::to_string(i + 1));
        ASSERT_TRUE(honest.back().send(post.substr(0, 20)));
    }
    // Four addresses, each of which tries ten connections. Only four of each stay.
    std::vector<RawSocket> hostile;
    for (int i = 0; i < 40; ++i)
        hostile.emplace_back(front.port(), "127.0.2." + std::to_string(i % 4 + 1));
    const auto cutOff = [&] {
        return std::ranges::count_if(hostile, [](RawSocket& socket) { return socket.closed(0ms); });
    };
    for (const auto deadline = std::chrono::steady_clock::now() + 5s;
         cutOff() < 24 && std::chrono::steady_clock::now() < deadline;)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(cutOff(), 24);
    for (RawSocket& client : honest) {
        ASSERT_TRUE(client.send(post.substr(20)));
        EXPECT_THAT(client.receiveAnswer(), testing::StartsWith("HTTP/1.1 200 "));
    }
}

TEST_F(HttpTest, TheFrontClosesWhileClientsKeepConnecting) {
    for (int round = 0; round < 20; ++round) {
        auto front = std::make_shared<HttpFront>(game);
        std::atomic<bool> connecting = true;
        const std::jthread crowd([&connecting, port = front->port()] {
            for (int i = 0; connecting && i < 10'000; ++i) {
                try {
                    const RawSocket socket(port);
                } catch (const std::runtime_error&) {
                    return;
                }
            }
        });
        std::this_thread::sleep_for(5ms);
        // Closed on a thread of its own, so that a front that never closes fails the test rather than hangs it.
        std::promise<void> closed;
        std::future<void> done = closed.get_future();
        std::thread([front = std::move(front), closed = std::move(closed)]() mutable {
            front.reset();
            closed.set_value();
        }).detach();
        ASSERT_EQ(done.wait_for(5s), std::future_status::ready) << "round " << round;
        connecting = false;
    }
}

TEST_F(HttpTest, WithACertificateOnlyHttpsIsSpoken) {
    const support::TempFolder folder;
    const HttpFront::Options secure{.certificateFile = folder.file("cert.pem"), .keyFile = folder.file("key.pem")};
    EXPECT_THROW(HttpFront(game, secure), std::runtime_error);

    support::writeCertificate(secure.certificateFile, secure.keyFile);
    const HttpFront front(game, secure);
    EXPECT_EQ(front.url(), "https://127.0.0.1:" + std::to_string(front.port()) + "/peticion.php");
    EXPECT_GT(Player(overHttp(front.port(), secure.certificateFile)).id, 0);
    EXPECT_THROW(Player(overHttp(front.port())), ConnectionFailed);
}

TEST_F(HttpTest, APortInUseIsReported) {
    const HttpFront front(game);
    EXPECT_THROW(HttpFront(game, {.port = front.port()}), std::runtime_error);
}

} // namespace
} // namespace server
