// Measures the game against the least that a desktop program does to show a picture (bare-window, beside this
// program), and prints each figure with its ratio to that. Needs a display; bench/run starts one when there is none.
//
// Each measure but the start runs in a process of its own (this program, with --part), so that none inherits the
// memory or the caches of another. The parts drive the real game through the test harness, against the server inside
// the process, and draw it into a real window.

#include "engine/Pictures.h"
#include "engine/Window.h"
#include "engine/backend/BitmapCache.h"
#include "engine/backend/Screen.h"
#include "screens/game/PantallaPractica.h"
#include "screens/lobby/PantallaNuevaPartida.h"
#include "screens/lobby/PantallaPrincipal.h"
#include "screens/lobby/PantallaTerminadas.h"
#include "screens/settings/PantallaAjustes.h"
#include "screens/settings/PantallaAjustesJuego.h"
#include "screens/settings/PantallaAjustesUsuario.h"
#include "screens/settings/PantallaAmigosEnemigos.h"
#include "screens/settings/PantallaMenu.h"
#include "screens/settings/PantallaRankingSelec.h"
#include "screens/start/PantallaEntrada.h"
#include "screens/start/PantallaLogin.h"
#include "screens/start/PantallaNuevoUsuario.h"
#include "support/BoardGame.h"
#include "support/Match.h"
#include "support/Quiz.h"
#include "tour/Tour.h"
#include "ui/Maqueta.h"

#include <SDL.h>
#include <malloc.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

extern char** environ;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;
using kwizendor::Escena;

constexpr int STARTS = 5;
constexpr int FRAMES = 200;
/// Each visit of a screen is made this many times, and its median is the figure, so that no single sample decides.
constexpr int VISITS = 5;
constexpr engine::Seconds FRAME{1.0 / 60};

// What each measure must reach.
constexpr double START_LIMIT = 3;
constexpr double FRAME_LIMIT = 4;
constexpr double SCREEN_LIMIT = 25;
constexpr double REST_LIMIT = 2;
constexpr double PEAK_LIMIT_MIB = 120;
constexpr double SLIDE_LIMIT = 2;
/// From the 300th change on, when the bounded cache has filled.
constexpr double GROWTH_LIMIT = 0.01;

std::filesystem::path here() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

long statusKiB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stol(line.substr(field.size()));
    return -1;
}

// Another program, whose output is read line by line.
class Child {
public:
    /// Reads what the program writes to that stream: 1 or 2.
    Child(const std::vector<std::string>& arguments, int stream) {
        int ends[2];
        if (pipe(ends) != 0)
            throw std::runtime_error("cannot make a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        const int failed = posix_spawn(&pid_, argv.front(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        output_ = ends[0];
        if (failed != 0)
            throw std::runtime_error("cannot start " + arguments.front());
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        close(output_);
    }

    /// The next line that contains the text; throws when the program ends or is silent for that long.
    std::string awaitLine(std::string_view containing, std::chrono::seconds limit = 120s) {
        const auto deadline = Clock::now() + limit;
        for (;;) {
            for (std::size_t end; (end = buffer_.find('\n')) != std::string::npos;) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                if (line.find(containing) != std::string::npos)
                    return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd waiting{.fd = output_, .events = POLLIN, .revents = 0};
            char chunk[4096];
            const ssize_t read = left.count() > 0 && poll(&waiting, 1, static_cast<int>(left.count())) > 0
                                     ? ::read(output_, chunk, sizeof chunk)
                                     : 0;
            if (read <= 0)
                throw std::runtime_error(fmt::format("no line with \"{}\" came", containing));
            buffer_.append(chunk, static_cast<std::size_t>(read));
        }
    }

private:
    pid_t pid_ = 0;
    int output_ = -1;
    std::string buffer_;
};

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

// ---- The parts, each in a process of its own. Each prints its figures as lines of "name value".

/// A window on the harness's stage.
struct Shown {
    engine::Screen screen{{.title = "Kwizendor", .designSize = kwizendor::TAMANO_DISENO}};

    double frame(const std::function<void()>& before = {}) {
        const auto start = Clock::now();
        if (before)
            before();
        engine::stage().advance(FRAME);
        engine::stage().invalidate();
        screen.present();
        return Milliseconds(Clock::now() - start).count();
    }

    double medianFrame(const std::function<void()>& before = {}) {
        for (int warmUp = 0; warmUp < 20; ++warmUp)
            frame(before);
        std::vector<double> frames;
        for (int count = 0; count < FRAMES; ++count)
            frames.push_back(frame(before));
        return median(frames);
    }
};

const tour::Stop& stop(std::string_view name) {
    const auto& stops = tour::Route::all();
    const auto found = std::ranges::find(stops, name, &tour::Stop::name);
    if (found == stops.end())
        throw std::runtime_error(fmt::format("the tour has no stop {}", name));
    return *found;
}

engine::ListView* longestList() {
    engine::ListView* longest = nullptr;
    for (const auto& node : engine::stage().reachableNodes())
        if (auto* list = dynamic_cast<engine::ListView*>(node.get()))
            if (!longest || list->rows().size() > longest->rows().size())
                longest = list;
    return longest;
}

void measureFrames() {
    for (const auto& [name, stopName] : {std::pair{"board", "board_die"}, {"question", "play_question"}}) {
        support::TestApp app;
        stop(stopName).reach(app);
        Shown shown;
        fmt::print("figure frame_{} {:.3f}\n", name, shown.medianFrame());
    }
    support::TestApp app;
    stop("home_second_page").reach(app);
    Shown shown;
    engine::ListView* list = longestList();
    if (!list)
        throw std::runtime_error("the main screen shows no list");
    const engine::Vec2 middle = list->bounds().centre();
    int frame = 0;
    // Down and up again, a little each frame, as the wheel would.
    const double typical = shown.medianFrame([&] {
        engine::stage().post(engine::WheelEvent{.point = middle, .notches = ++frame / 60 % 2 == 0 ? -0.25F : 0.25F});
    });
    fmt::print("figure frame_list {:.3f}\nfigure list_rows {}\n", typical, list->rows().size());
}

/// Begun and ended in the same frame, as a tap that the next frame sees.
void tap(engine::Vec2 point) {
    engine::stage().post(engine::TouchEvent{engine::TouchEvent::Phase::Began, point});
    engine::stage().post(engine::TouchEvent{engine::TouchEvent::Phase::Ended, point});
}

/// Until the screen that `act` asks for shows what it asked the server for, and then drawn.
double millisecondsToScreen(support::TestApp& app, Shown& shown, const std::function<void()>& act) {
    const auto start = Clock::now();
    act();
    do
        app.step();
    while (!app.network().isIdle() || engine::stage().isChangingScene());
    shown.frame();
    return Milliseconds(Clock::now() - start).count();
}

/// Lays out a text in each of the game's fonts and draws it, as the splash has done before any screen.
void loadFonts(support::TestApp& app, Shown& shown) {
    const auto texts = engine::make<engine::Node>();
    for (const char* font : {kwizendor::fuenteTexto, kwizendor::fuenteTitulo})
        texts->add(engine::make<engine::Label>("Kwizendor", engine::TextStyle{.font = font}));
    app.open(texts);
    shown.frame();
}

void measureScreens() {
    support::TestApp app;
    support::Player me = app.signInAs("Ana");
    support::Player rival = app.newPlayer("Ben");
    support::Player third = app.newPlayer("Carla");
    const support::BoardGame board(me, {&rival});
    const support::BoardGame group(me, {&rival, &third});
    const support::Match duel(support::Match::DUEL, me, rival);
    const support::Match threeInARow(support::Match::THREE_IN_A_ROW, me, rival);
    Shown shown;
    loadFonts(app, shown);

    using namespace kwizendor;
    const std::vector<std::pair<std::string, std::function<Escena()>>> screens{
        {"main", [] { return PantallaPrincipal::createScene(false); }},
        {"new_game", [] { return PantallaNuevaPartida::createScene(); }},
        {"finished", [] { return PantallaTerminadas::createScene(); }},
        {"board", [&] { return board.scene(); }},
        {"board_group", [&] { return group.scene(); }},
        {"duel", [&] { return duel.scene(); }},
        {"three_in_a_row", [&] { return threeInARow.scene(); }},
        {"practice", [] { return PantallaPractica::createScene("en", 0); }},
        {"menu", [] { return PantallaMenu::createScene(); }},
        {"settings", [] { return PantallaAjustes::createScene(); }},
        {"game_settings", [] { return PantallaAjustesJuego::createScene(); }},
        {"account", [] { return PantallaAjustesUsuario::createScene(); }},
        {"friends", [] { return PantallaAmigosEnemigos::createScene(); }},
        {"rankings", [] { return PantallaRankingSelec::createScene(); }},
        {"entry", [] { return PantallaEntrada::createScene(); }},
        {"login", [] { return PantallaLogin::createScene(); }},
        {"sign_up", [] { return PantallaNuevoUsuario::createScene(); }},
    };
    const auto open = [&](const std::function<Escena()>& build) {
        return millisecondsToScreen(app, shown, [&] { engine::stage().show(build()); });
    };
    for (const auto& [name, build] : screens) {
        // First from an empty scene with no picture decoded, as after a start. Then again from the screen itself, as
        // its reload button does, with its pictures loaded: a screen that empties the picture cache spares those that
        // are in use, and the old screen lives until the new one has been built.
        std::vector<double> cold;
        std::vector<double> warm;
        for (int visit = 0; visit < VISITS; ++visit) {
            app.open(engine::make<engine::Node>());
            engine::pictures().dropUnused();
            // The sheets that earlier screens loaded stay known, and would stay decoded.
            engine::pictures().bitmaps().clear();
            cold.push_back(open(build));
            app.settle();
            warm.push_back(open(build));
            app.settle();
        }
        fmt::print("figure cold_{} {:.3f}\nfigure screen_{} {:.3f}\n", name, median(cold), name, median(warm));
    }

    // The two changes that a player makes most, as the player makes them: the main screen and the board each empty
    // the picture cache of what the other shows.
    std::vector<double> toMain;
    std::vector<double> toBoard;
    for (int visit = 0; visit < VISITS; ++visit) {
        app.open(PantallaPrincipal::createScene(false));
        app.open(board.scene());
        shown.frame();
        toMain.push_back(millisecondsToScreen(app, shown, [] { engine::stage().post(engine::Key::Back); }));
        app.settle();
        // The board's row shows its flower of stars.
        const engine::Vec2 game = app.aimAt(support::picture("flor_vacia.png"));
        shown.frame();
        toBoard.push_back(millisecondsToScreen(app, shown, [&] { tap(game); }));
        app.settle();
    }
    fmt::print("figure change_board_to_main {:.3f}\nfigure change_main_to_board {:.3f}\n", median(toMain),
               median(toBoard));
}

/// The frames of the menu sliding in over the main screen and out again, its pictures not yet decoded, each timed
/// from the end of the one before: the longest frame of each of five slides in and out, and their median.
void measureSlide() {
    support::TestApp app;
    app.signInAs("Ana");
    Shown shown;
    loadFonts(app, shown);
    app.open(kwizendor::PantallaPrincipal::createScene(false));
    std::vector<double> longestOfEach;
    for (int visit = 0; visit < VISITS; ++visit) {
        engine::pictures().dropUnused();
        engine::pictures().bitmaps().clear();
        shown.frame();
        double longest = 0;
        const auto slide = [&](const std::function<void()>& act) {
            shown.frame();
            auto last = Clock::now();
            act();
            do {
                app.step();
                shown.screen.present();
                const auto now = Clock::now();
                longest = std::max(longest, Milliseconds(now - std::exchange(last, now)).count());
            } while (!app.network().isIdle() || engine::stage().isChangingScene());
        };
        const engine::Vec2 menu = app.aimAt(support::picture("bt_menu.png"));
        slide([&] { tap(menu); });
        slide([] { engine::stage().post(engine::Key::Back); });
        longestOfEach.push_back(longest);
    }
    SDL_DisplayMode display{};
    const bool known = SDL_GetCurrentDisplayMode(0, &display) == 0 && display.refresh_rate > 0;
    fmt::print("figure slide_longest_frame {:.3f}\nfigure display_frame {:.3f}\n", median(longestOfEach),
               1000.0 / (known ? display.refresh_rate : 60));
}

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void measureRest() {
    support::TestApp app;
    app.signInAs("Ana");
    engine::Window window({.title = "Kwizendor", .designSize = kwizendor::TAMANO_DISENO});
    constexpr auto SETTLING = 2s;
    constexpr auto RESTING = 10s;
    const auto start = Clock::now();
    std::optional<std::pair<Clock::time_point, double>> from;
    window.run({.frame = [&](engine::Seconds) {
        app.step();
        const auto now = Clock::now();
        if (!from && now - start >= SETTLING)
            from.emplace(now, processorSeconds());
        if (from && now - from->first >= RESTING)
            window.close();
    }});
    const double spent = processorSeconds() - from->second;
    fmt::print("figure rest_percent {:.3f}\n",
               100 * spent / std::chrono::duration<double>(Clock::now() - from->first).count());
}

/// A set of questions in every mode, from the main screen, drawn as it goes.
void measurePeak() {
    support::TestApp app;
    Shown shown;
    support::Player me = app.signInAs("Ana");
    support::Player rival = app.newPlayer("Ben");
    support::Player third = app.newPlayer("Carla");
    shown.frame();

    const support::BoardGame board(me, {&rival});
    board.stepOnto(app, 8);
    shown.frame();
    support::answer(app, true);
    shown.frame();

    const support::BoardGame group(me, {&rival, &third});
    app.open(group.scene());
    shown.frame();

    const support::Match threeInARow(support::Match::THREE_IN_A_ROW, me, rival);
    app.open(threeInARow.scene());
    app.tap(support::picture("bt_ico_tres_raya_8.png"));
    for (int question = 0; question < 5; ++question) {
        shown.frame();
        support::answer(app, question % 2 == 0);
    }

    const support::Match duel(support::Match::DUEL, me, rival);
    app.open(duel.scene());
    app.tap(support::text("jugar"));
    for (int question = 0; question < 5; ++question) {
        shown.frame();
        support::answer(app, question != 2);
    }

    app.open(kwizendor::PantallaPractica::createScene("en", 0));
    for (int question = 0; question < 7; ++question) {
        shown.frame();
        support::answer(app, question < 5);
    }

    app.open(kwizendor::PantallaPrincipal::createScene(false));
    shown.frame();
    fmt::print("figure peak_mib {:.1f}\n", statusKiB("VmHWM:") / 1024.0);
}

void measureGrowth() {
    support::TestApp app;
    app.signInAs("Ana");
    engine::setLogSink([](std::string_view /*line*/) {});
    Shown shown;
    using namespace kwizendor;
    const std::vector<std::function<Escena()>> screens{
        [] { return PantallaPrincipal::createScene(false); }, [] { return PantallaMenu::createScene(); },
        [] { return PantallaAjustes::createScene(); },        [] { return PantallaAjustesJuego::createScene(); },
        [] { return PantallaNuevaPartida::createScene(); },
    };
    for (int change = 1; change <= 1000; ++change) {
        app.open(screens.at(static_cast<std::size_t>(change) % screens.size())());
        shown.frame();
        // The harness keeps a record of the requests, messages and log lines, which the game does not.
        app.network().clearRecord();
        app.host().clearRecord();
        if (change == 100 || change == 300 || change == 1000) {
            // What the allocator keeps for later is not the game's.
            malloc_trim(0);
            fmt::print("figure rss_after_{}_kib {}\n", change, statusKiB("VmRSS:"));
            fmt::print("figure heap_after_{}_kib {}\n", change, mallinfo2().uordblks / 1024);
        }
    }
}

const std::map<std::string, void (*)()> PARTS{
    {"frames", measureFrames}, {"screens", measureScreens}, {"slide", measureSlide},
    {"rest", measureRest},     {"peak", measurePeak},       {"growth", measureGrowth},
};

// ---- The whole run.

/// Begins each line of figures that a part prints, among whatever else the game may print.
constexpr std::string_view PREFIX = "figure ";

std::map<std::string, double> runPart(const std::string& part) {
    Child child({(here() / "kwizendor-bench").string(), "--part", part}, STDOUT_FILENO);
    std::map<std::string, double> figures;
    for (std::string line; (line = child.awaitLine(PREFIX)) != "figure done";) {
        const auto space = line.rfind(' ');
        figures[line.substr(PREFIX.size(), space - PREFIX.size())] = std::stod(line.substr(space + 1));
    }
    return figures;
}

double millisecondsToShow(const std::vector<std::string>& command, int stream, std::string_view line) {
    const auto start = Clock::now();
    Child child(command, stream);
    child.awaitLine(line);
    return Milliseconds(Clock::now() - start).count();
}

int failures = 0;

/// A figure that has no limit of its own.
void inform(std::string_view what, double value, std::string_view unit, double ratio) {
    fmt::print("{:<46} {:>9.2f} {:<4} {:>7.3f}\n", what, value, unit, ratio);
}

void report(std::string_view what, double value, std::string_view unit, double ratio, double limit) {
    const bool reached = ratio <= limit;
    failures += reached ? 0 : 1;
    fmt::print("{:<46} {:>9.2f} {:<4} {:>7.2f} (limit {}) {}\n", what, value, unit, ratio, limit,
               reached ? "" : "MISSED");
}

int runAll() {
    const std::string bare = (here() / "bare-window").string();
    const std::string game = (here() / "kwizendor").string();

    std::vector<double> bareStarts;
    std::vector<double> gameStarts;
    // Every frame of every start of the bare window, in milliseconds, and the median of each start's.
    std::vector<double> bareFrames;
    std::vector<double> startMedians;
    long bareMemory = 0;
    for (int start = 0; start < STARTS; ++start) {
        {
            const auto begun = Clock::now();
            Child child({bare}, STDOUT_FILENO);
            child.awaitLine("shown");
            bareStarts.push_back(Milliseconds(Clock::now() - begun).count());
            std::istringstream frames(child.awaitLine("frames").substr(std::string_view("frames").size()));
            std::vector<double> these;
            for (double microseconds = 0; frames >> microseconds;)
                these.push_back(microseconds / 1000);
            startMedians.push_back(median(these));
            bareFrames.insert(bareFrames.end(), these.begin(), these.end());
            bareMemory = std::stol(child.awaitLine("memory").substr(std::string_view("memory").size()));
        }
        const auto folder = std::filesystem::temp_directory_path() / fmt::format("kwizendor-bench-{}", getpid());
        std::filesystem::remove_all(folder);
        gameStarts.push_back(millisecondsToShow({game, "--data-dir", folder.string(), "--verbose"}, STDERR_FILENO,
                                                "The window shows its first picture"));
        std::filesystem::remove_all(folder);
    }
    const double bareStart = median(bareStarts);
    const double bareFrame = median(bareFrames);
    std::ranges::sort(bareFrames);
    std::ranges::sort(startMedians);
    const auto share = [&](double part) {
        return bareFrames.at(static_cast<std::size_t>(part * (bareFrames.size() - 1)));
    };
    fmt::print("The bare window: {:.1f} ms to show its picture, {:.3f} ms a frame, {:.1f} MiB\n", bareStart, bareFrame,
               bareMemory / 1024.0);
    fmt::print("  its frame is the median of {} frames in {} starts: the middle 80% {:.3f} to {:.3f} ms, all {:.3f} to "
               "{:.3f} ms; the median of each start {:.3f} to {:.3f} ms\n\n",
               bareFrames.size(), STARTS, share(0.1), share(0.9), bareFrames.front(), bareFrames.back(),
               startMedians.front(), startMedians.back());
    fmt::print("{:<46} {:>14} {:>7}\n", "", "measured", "ratio");

    const double gameStart = median(gameStarts);
    report("start to the splash drawn (median of 5)", gameStart, "ms", gameStart / bareStart, START_LIMIT);

    const auto frames = runPart("frames");
    const std::string list = fmt::format("{}-row list, scrolling", frames.at("list_rows"));
    for (const auto& [key, what] :
         {std::pair<std::string, std::string>{"board", "board"}, {"question", "question"}, {"list", list}}) {
        const double frame = frames.at("frame_" + key);
        report("a frame of the " + what, frame, "ms", frame / bareFrame, FRAME_LIMIT);
    }

    const auto screens = runPart("screens");
    for (const auto& [name, time] : screens)
        if (name.starts_with("screen_"))
            report(fmt::format("building and first drawing: {}", name.substr(7)), time, "ms", time / bareFrame,
                   SCREEN_LIMIT);
    for (const auto& [name, time] : screens)
        if (name.starts_with("cold_"))
            report(fmt::format("the same, no picture decoded yet: {}", name.substr(5)), time, "ms", time / bareFrame,
                   SCREEN_LIMIT);
    for (const auto& [key, what] : {std::pair{"change_board_to_main", "from a board to the main screen"},
                                    {"change_main_to_board", "from the main screen into a board"}})
        report(what, screens.at(key), "ms", screens.at(key) / bareFrame, SCREEN_LIMIT);

    const auto slide = runPart("slide");
    const double longest = slide.at("slide_longest_frame");
    report("a menu slide's longest frame, seen first", longest, "ms", longest / slide.at("display_frame"), SLIDE_LIMIT);

    const double rest = runPart("rest").at("rest_percent");
    report("processor at rest on the main screen", rest, "%", rest, REST_LIMIT);

    const double peak = runPart("peak").at("peak_mib");
    report("peak memory through a set of every mode", peak, "MiB", peak, PEAK_LIMIT_MIB);

    const auto growth = runPart("growth");
    const double after300 = growth.at("rss_after_300_kib");
    const double after1000 = growth.at("rss_after_1000_kib");
    report("memory after 1,000 screen changes, against 300", after1000 / 1024, "MiB", after1000 / after300 - 1,
           GROWTH_LIMIT);
    // The main screen shows the other games on its 50th visit, the 250th change, and keeps their pictures.
    const double after100 = growth.at("rss_after_100_kib");
    inform("  the same, against 100", after1000 / 1024, "MiB", after1000 / after100 - 1);
    const double heap300 = growth.at("heap_after_300_kib");
    const double heap1000 = growth.at("heap_after_1000_kib");
    inform("  the heap in use, against 300", heap1000 / 1024, "MiB", heap1000 / heap300 - 1);
    fmt::print("\n{} of the measures missed their limit\n", failures);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 3 && std::string_view(argv[1]) == "--part") {
            PARTS.at(argv[2])();
            fmt::print("figure done\n");
            return EXIT_SUCCESS;
        }
        return runAll();
    } catch (const std::exception& error) {
        fmt::print(stderr, "kwizendor-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
