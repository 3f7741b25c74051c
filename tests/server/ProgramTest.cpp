#include "server/OverHttp.h"
#include "server/ServerTest.h"
#include "support/Program.h"
#include "support/TempFolder.h"

#include <csignal>
#include <future>

namespace server {
namespace {

using testing::HasSubstr;

struct ServerProgram : support::Program {
    explicit ServerProgram(const std::string& arguments) : Program("'" SERVER_PROGRAM "' " + arguments) {}
};

class ProgramTest : public ServerTest {
protected:
    ProgramTest() { std::signal(SIGPIPE, SIG_IGN); }

    support::TempFolder folder;
    const std::string onFreePorts = "--port 0 --realtime-port 0 --db " + folder.file("server.db");
};

TEST_F(ProgramTest, ServesUntilItIsAskedToStop) {
    for (const int stopSignal : {SIGINT, SIGTERM}) {
        ServerProgram program(onFreePorts + " --house-delay 0");
        Player guest(overHttp(program.readPort()));
        EXPECT_GT(program.readPort(), 0);
        guest.send("partida_aleatoria", {{"idioma", "en"}});
        EXPECT_EQ(guest.lists()["listaJugadasMias"].size(), 1);
        EXPECT_EQ(guest.send("dame_grupo_preguntas", {{"idioma", "es"}, {"categoria", 1}})["preguntas"].size(), 10);
        program.signal(stopSignal);
        EXPECT_EQ(program.exitCode(), 0);
    }
}

TEST_F(ProgramTest, BadOptionsGetOneClearLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"--port 70000", "--port"},
        {"--house-delay -1", "--house-delay"},
        {"--cert only.pem", "--key"},
        {"--db " + folder.file("missing/server.db"), "cannot use the database"},
        {onFreePorts + " --cert none.pem --key none.pem", "cannot use the certificate"},
        {onFreePorts + " --listen 192.0.2.1", "cannot listen on 192.0.2.1"},
    };
    for (const auto& [arguments, complaint] : cases) {
        ServerProgram program(arguments);
        ASSERT_THAT(program.readLine(), HasSubstr(complaint));
        EXPECT_EQ(program.readLine(), "");
        EXPECT_GT(program.exitCode(), 0);
    }
}

TEST_F(ProgramTest, KilledAtRandomMomentsItLosesNoAcknowledgedMoveAndCountsNoneTwice) {
    std::optional<ServerProgram> program(onFreePorts);
    const Transport first = overHttp(program->readPort());
    Player eva(first);
    Player finn(first);
    const Members hit = move(start(eva, finn), {{"acertada", 1}, {"aciertoCat1", 1}});
    const auto hitsCounted = [&] { return eva.send("obtener_estadis_totales")["aciertosCat1"].number(); };

    std::minstd_rand moments;
    int acknowledged = 0;
    for (int life = 0; life < 12; ++life) {
        auto killer = std::async(std::launch::async, [&, delay = std::chrono::microseconds(moments() % 40'000)] {
            std::this_thread::sleep_for(delay);
            program->signal(SIGKILL);
        });
        std::string unanswered;
        try {
            for (;; ++acknowledged) {
                unanswered = eva.request("toma_jugada", hit);
                ASSERT_EQ(eva.post(unanswered).verdict(), "ok");
            }
        } catch (const ConnectionFailed&) {
            killer.wait();
        }

        program.emplace(onFreePorts);
        eva.transport = overHttp(program->readPort());
        EXPECT_GE(hitsCounted(), acknowledged);
        ASSERT_EQ(eva.post(unanswered).verdict(), "ok");
        ASSERT_EQ(hitsCounted(), ++acknowledged);
    }
}

} // namespace
} // namespace server
