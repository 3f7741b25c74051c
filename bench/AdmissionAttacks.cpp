#include "AdmissionAttacks.h"

#include "server/HostileClients.h"
#include "server/Player.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <thread>

namespace server {
namespace {

constexpr int THREADS = 16;
/// More than any account may keep waiting for a verdict.
constexpr int SUGGESTIONS_TRIED = 5000;
/// Of the games against the house that each account plays out before it polls its lists.
constexpr int FINISHED_ROUNDS = 4;

Transport at(const std::string& from, int port) {
    return [from, port](const std::string& request) { return postFrom(from, port, request); };
}

/// The attackers' accounts, each at its address, opened by the attack's preparation.
struct Crew {
    std::vector<std::string> addresses;
    std::vector<Player> players;
};

/// Opens that many accounts, each from a scattered address of its own, one after another as the honest do.
Crew openCrew(int port, const std::string& prefix, int first, int count) {
    Crew crew;
    for (int i = 0; i < count; ++i) {
        crew.addresses.push_back(scatteredAddress(first + i));
        crew.players.push_back(
            Player::signUpPatiently(at(crew.addresses.back(), port), fmt::format("{}{}", prefix, i)));
    }
    return crew;
}

/// Each thread sends for the players of its share in turn, until told to stop; the answers are counted by verdict.
std::string flood(Crew& crew, const std::stop_token& stop, const std::function<std::string(Player&, int)>& requestOf) {
    std::mutex mutex;
    std::map<std::string, int> verdicts;
    std::size_t largest = 0;
    const auto start = std::chrono::steady_clock::now();
    {
        std::vector<std::jthread> threads;
        const int count = static_cast<int>(crew.players.size());
        for (int thread = 0; thread < std::min(THREADS, count); ++thread)
            threads.emplace_back([&, thread] {
                std::map<std::string, int> mine;
                std::size_t mineLargest = 0;
                for (int round = 0; !stop.stop_requested(); ++round)
                    for (int i = thread; i < count && !stop.stop_requested(); i += THREADS) {
                        Player& player = crew.players[i];
                        const std::string answer = player.transport(requestOf(player, round));
                        ++mine[answer.empty() ? "no answer" : Json(answer).verdict()];
                        mineLargest = std::max(mineLargest, answer.size());
                    }
                const std::scoped_lock lock(mutex);
                largest = std::max(largest, mineLargest);
                for (const auto& [verdict, times] : mine)
                    verdicts[verdict] += times;
            });
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    int all = 0;
    std::string counts;
    for (const auto& [verdict, times] : verdicts) {
        all += times;
        counts += fmt::format("{}{} {}", counts.empty() ? "" : ", ", times, verdict);
    }
    return fmt::format("{} from {} addresses, {:.0f} a second, answers of up to {:.1f} KiB", counts,
                       crew.players.size(), all / seconds, largest / 1024.0);
}

Crew tokenHolders;
Crew knownDevices;
Player* suggester = nullptr;
Crew gamers;
Crew hoarders;

/// Accounts of their own, each signed in from its own device, ask to change their names with wrong passwords.
AdmissionAttack wrongPasswordsWithTokens() {
    return {"wrong passwords with tokens, 64 addresses",
            [](int port) { tokenHolders = openCrew(port, "Holder", 0, 64); },
            [](int, const std::stop_token& stop) {
                return flood(tokenHolders, stop, [](Player& player, int round) {
                    return player.request("modificar_nombreusuario_con_clave",
                                          {{"nombreNuevo", "Renamed"}, {"pass", fmt::format("wrong {}", round)}});
                });
            }};
}

/// Likewise with the right password, from a device that has signed in to the account before.
AdmissionAttack rightPasswordsFromKnownDevices() {
    return {"right passwords from own devices, 64 addresses",
            [](int port) {
                knownDevices = openCrew(port, "Device", 100, 64);
                for (Player& player : knownDevices.players) {
                    const Json signedIn(player.transport(
                        fmt::format(R"({{"accion":"login","nombre":"Device{}","pass":"{}","deviceID":"own {}"}})",
                                    &player - knownDevices.players.data(), Player::PASSWORD, player.id)));
                    player.token = signedIn["token"].text();
                }
            },
            [](int, const std::stop_token& stop) {
                return flood(knownDevices, stop, [](Player& player, int) {
                    return player.request(
                        "modificar_nombreusuario_con_clave",
                        {{"nombreNuevo", fmt::format("Device{}", &player - knownDevices.players.data())},
                         {"pass", Player::PASSWORD},
                         {"deviceID", fmt::format("own {}", player.id)}});
                });
            }};
}

Members question(int i) {
    const std::string mark = fmt::format(" {}", i);
    return {{"idioma", "en"},         {"categoria", 1},         {"pregunta", "Which of these is the odd one" + mark},
            {"res1", "Right" + mark}, {"res2", "Wrong" + mark}, {"res3", "Other" + mark},
            {"res4", "Last" + mark}};
}

/// One account suggests questions until it may no more, and then asks for the list of them from four addresses.
AdmissionAttack pollSuggestions() {
    return {"own suggestions polled, 4 addresses",
            [](int port) {
                static Crew one = openCrew(port, "Suggester", 200, 1);
                suggester = &one.players[0];
                int accepted = 0;
                for (int i = 0; i < SUGGESTIONS_TRIED; ++i)
                    accepted += suggester->attempt("sugerir_pregunta", question(i)).verdict() == "ok" ? 1 : 0;
                fmt::print(stderr, "{} of {} questions suggested\n", accepted, SUGGESTIONS_TRIED);
            },
            [](int port, const std::stop_token& stop) {
                Crew pollers;
                for (int i = 0; i < 4; ++i) {
                    pollers.addresses.push_back(scatteredAddress(210 + i));
                    pollers.players.push_back(*suggester);
                    pollers.players.back().transport = at(pollers.addresses.back(), port);
                }
                return flood(pollers, stop,
                             [](Player& player, int) { return player.request("obtener_preguntas_en_calificacion"); });
            }};
}

/// The player's main list, asked for again while the server says to try again: twelve gamers at once want more turns
/// than it builds lists in.
Json listsOf(Player& player) {
    for (int tries = 0;; ++tries) {
        Json answer = player.attempt("datos_principal");
        if (answer.verdict() == "ok" || tries == 100)
            return answer;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

/// Plays out games against the house: as many as it may have under way, surrendered as soon as it is its turn. Each
/// gamer seeks in a mode and language of its own, so that the house takes every seat.
void playOutAgainstTheHouse(Player& player, int gamer) {
    constexpr std::array SEEKS{"partida_aleatoria", "crear_partida_aleatoria_3r", "crear_partida_aleatoria_duelo_preg"};
    constexpr std::array LANGUAGES{"en", "es", "de", "fr"};
    const Members language{{"idioma", LANGUAGES.at(gamer / SEEKS.size() % LANGUAGES.size())}};
    const char* seek = SEEKS.at(gamer % SEEKS.size());
    for (int round = 0; round < FINISHED_ROUNDS; ++round) {
        while (player.attempt(seek, language).verdict() == "ok")
            ;
        for (int tries = 0; tries < 50; ++tries) {
            const Json lists = listsOf(player);
            const std::vector<Json> mine = lists["listaJugadasMias"].items();
            for (const Json& game : mine)
                player.attempt("terminar_partida", {{"idPartida", game["idPartida"].number()}});
            if (mine.empty() && lists["listaJugadasPendientes"].size() == 0)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    while (player.attempt(seek, language).verdict() == "ok")
        ;
}

/// Twelve accounts play out hundreds of games against the house each, then poll their lists.
AdmissionAttack pollFinishedGames() {
    return {"finished games polled, 12 accounts",
            [](int port) {
                gamers = openCrew(port, "Gamer", 300, 12);
                std::vector<std::jthread> threads;
                for (std::size_t i = 0; i < gamers.players.size(); ++i)
                    threads.emplace_back([i] { playOutAgainstTheHouse(gamers.players[i], static_cast<int>(i)); });
            },
            [](int, const std::stop_token& stop) {
                return flood(gamers, stop, [](Player& player, int round) {
                    return player.request(round % 2 == 0 ? "listado_partidas_terminadas_unico" : "datos_principal");
                });
            }};
}

/// Accounts that hold all the questions they may ask for more without end, each refused.
AdmissionAttack askPastTheBounds() {
    return {"more past the bounds, 64 addresses",
            [](int port) {
                hoarders = openCrew(port, "Hoarder", 400, 64);
                std::vector<std::jthread> threads;
                for (Player& player : hoarders.players)
                    threads.emplace_back([&player] {
                        for (int i = 0; player.attempt("sugerir_pregunta", question(i)).verdict() == "ok"; ++i)
                            ;
                    });
            },
            [](int, const std::stop_token& stop) {
                return flood(hoarders, stop, [](Player& player, int round) {
                    return player.request("sugerir_pregunta", question(round));
                });
            }};
}

} // namespace

std::vector<AdmissionAttack> admissionAttacks() {
    return {wrongPasswordsWithTokens(), rightPasswordsFromKnownDevices(), pollSuggestions(), pollFinishedGames(),
            askPastTheBounds()};
}

std::string scatteredAddress(int i) {
    constexpr int FIRST_NETWORK = 20;
    constexpr int NETWORKS = 230;
    return fmt::format("127.{}.{}.{}", FIRST_NETWORK + i % NETWORKS, 1 + i / NETWORKS % 250, 1 + i % 250);
}

} // namespace server
