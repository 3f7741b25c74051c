#include "server/OverHttp.h"
#include "server/ServerTest.h"
#include "support/TempFolder.h"

#include <sys/wait.h>

#include <csignal>
#include <future>

namespace server {
namespace {

using testing::HasSubstr;

/// The real program, running until it is stopped or this object goes.
class Program {
public:
    explicit Program(const std::string& arguments)
        : output_(popen(("echo $$; exec '" SERVER_PROGRAM "' " + arguments + " 2>&1").c_str(), "r"), pclose),
          process_(std::stoi(readLine())) {}

    ~Program() {
        if (output_)
            signal(SIGKILL);
    }

    /// Empty once the program has ended.
    std::string readLine() {
        std::string line;
        for (int next = std::fgetc(output_.get()); next != EOF && next != '\n'; next = std::fgetc(output_.get()))
            line += static_cast<char>(next);
        return line;
    }

    /// From the next line, which ends in an address.
    int readPort() {
        const std::string line = readLine();
        return std::stoi(line.substr(line.rfind(':') + 1));
    }

    void signal(int number) const { kill(process_, number); }

    /// Waits for the end; -1 when a signal caused it.
    int exitCode() {
        const int status = pclose(output_.release());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    std::unique_ptr<FILE, int (*)(FILE*)> output_;
    pid_t process_;
};

class ProgramTest : public ServerTest {
protected:
    ProgramTest() { std::signal(SIGPIPE, SIG_IGN); }

    support::TempFolder folder;
    const std::string onFreePorts = "--port 0 --realtime-port 0 --db " + folder.file("server.db");
};

TEST_F(ProgramTest, ServesUntilItIsAskedToStop) {
    for (const int stopSignal : {SIGINT, SIGTERM}) {
        Program program(onFreePorts + " --house-delay 0");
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
        Program program(arguments);
        ASSERT_THAT(program.readLine(), HasSubstr(complaint));
        EXPECT_EQ(program.readLine(), "");
        EXPECT_GT(program.exitCode(), 0);
    }
}

TEST_F(ProgramTest, KilledAtRandomMomentsItLosesNoAcknowledgedMoveAndCountsNoneTwice) {
    std::optional<Program> program(onFreePorts);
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
