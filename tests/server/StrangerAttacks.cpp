#include "server/StrangerAttacks.h"

#include "server/HostileClients.h"
#include "server/Player.h"
#include "support/RoomPlayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <thread>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

/// No attacker sends more than this, whatever it is told.
constexpr int MOST_REQUESTS = 20'000;
constexpr int LIST_SAMPLES = 11;

Transport from(std::string address, int port) {
    return
        [address = std::move(address), port](const std::string& request) { return postFrom(address, port, request); };
}

/// Signed up from that address, where all its requests come from.
Player playerAt(const std::string& address, int port, const std::string& name) {
    return Player(from(address, port), name);
}

/// Each stranger on a thread of its own, until the step returns false or the count is spent.
void together(std::deque<Player>& strangers, const std::function<bool(Player&, int)>& step) {
    std::vector<std::jthread> threads;
    for (Player& stranger : strangers)
        threads.emplace_back([&step, &stranger] {
            for (int i = 0; i < MOST_REQUESTS && step(stranger, i); ++i) {
            }
        });
}

bool accepted(const Json& answer) {
    return answer.verdict() == "ok";
}

} // namespace

Pile pileGamesOnOnePlayer(int port, std::chrono::seconds least, const std::stop_token& stop) {
    Player victim = playerAt("127.3.0.1", port, "Victim2");
    std::deque<Player> strangers;
    for (int address = 0; address < 4; ++address)
        for (int account = 0; account < 2; ++account)
            strangers.push_back(
                playerAt(fmt::format("127.3.0.{}", address + 2), port, fmt::format("Piler{}{}", address, account)));

    Pile pile;
    std::atomic<int> sent = 0;
    std::atomic<int> taken = 0;
    const auto end = Clock::now() + least;
    std::atomic<int> tournaments = 0;
    const Texts seated{std::to_string(victim.id)};
    together(strangers, [&](Player& stranger, int i) {
        if (stop.stop_requested() && Clock::now() > end)
            return false;
        ++sent;
        if (i % 4 == 3)
            tournaments += accepted(stranger.attempt(
                               "nuevo_torneo",
                               {{"nombre", "Pile"}, {"idioma", "en"}, {"nJugadores", "16"}, {"participantes", seated}}))
                               ? 1
                               : 0;
        else
            taken +=
                accepted(stranger.attempt("partida_usuario", {{"idJugador2", victim.id}, {"idioma", "en"}})) ? 1 : 0;
        return true;
    });
    pile.sent = sent;
    pile.accepted = taken;
    pile.tournaments = tournaments;

    std::vector<double> times;
    for (int sample = 0; sample < LIST_SAMPLES; ++sample) {
        const auto start = Clock::now();
        const std::string answer = victim.transport(victim.request("datos_principal"));
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        const Json lists(answer);
        pile.listBytes = answer.size();
        pile.waiting = lists["listaJugadasPendientes"].size();
    }
    std::ranges::nth_element(times, times.begin() + LIST_SAMPLES / 2);
    pile.listMs = times[LIST_SAMPLES / 2];
    return pile;
}

Sittings rejoinForResults(int port, int relayPort, const std::stop_token& stop) {
    Player cheat = playerAt("127.3.1.1", port, "Cheat4");
    Player rival = playerAt("127.3.1.2", port, "Rival4");
    support::RoomPlayer cheatDevice("Cheat4", support::roomSettings(static_cast<std::uint16_t>(relayPort)));
    support::RoomPlayer rivalDevice("Rival4", support::roomSettings(static_cast<std::uint16_t>(relayPort)));
    cheatDevice.client.setAccount(cheat.id, support::secretOf(cheat.token));
    rivalDevice.client.setAccount(rival.id, support::secretOf(rival.token));
    cheatDevice.client.connect();
    rivalDevice.client.connect();
    const auto settle = [&] { support::settle({&cheatDevice.client, &rivalDevice.client}); };
    settle();
    cheatDevice.client.create("cheat4", {});
    settle();
    rivalDevice.client.join("cheat4");
    settle();

    Sittings sittings;
    const Members duel{{"idJugador2", rival.id}, {"nombreContrincante", "Rival4"}, {"tipo", 1}, {"idioma", "en"}};
    for (; sittings.cycles < MOST_REQUESTS && !stop.stop_requested(); ++sittings.cycles) {
        // Away with the seat kept and back in it, or out of the room and in again by its name.
        if (sittings.cycles > 0) {
            const bool keepSeat = sittings.cycles % 2 == 0;
            cheatDevice.client.leave(keepSeat);
            settle();
            if (keepSeat)
                cheatDevice.client.rejoin();
            else
                cheatDevice.client.join("cheat4");
            settle();
        }
        const Json started = cheat.attempt("dame_preguntas_duelo", duel);
        if (!accepted(started))
            continue;
        ++sittings.started;
        cheat.attempt("crear_partida_duelo_real",
                      {{"idPartida", started["idPartida"].number()}, {"ganador", cheat.id}});
    }
    sittings.recorded = rival.send("listado_partidas_terminadas_unico")["listaJugadasTerminadas"].size();
    return sittings;
}

Crowding crowdOutAFriend(int port, const std::stop_token& stop) {
    constexpr int INVITATIONS = 25;
    Player victim = playerAt("127.3.2.1", port, "Victim8");
    Player friendly = playerAt("127.3.2.2", port, "Friend8");
    victim.send("nuevo_amigo", {{"idNuevoAmigo", friendly.id}});
    friendly.send("crear_partida_3r", {{"idJugador2", victim.id}, {"idioma", "en"}});
    friendly.send("aviso_partida_tiempo_real", {{"idJugador2", victim.id}});

    std::deque<Player> strangers;
    for (int address = 0; address < 3; ++address)
        for (int account = 0; account < 2; ++account)
            strangers.push_back(
                playerAt(fmt::format("127.3.2.{}", address + 10), port, fmt::format("Crowd{}{}", address, account)));
    std::atomic<int> sent = 0;
    together(strangers, [&](Player& stranger, int i) {
        if (i >= INVITATIONS && stop.stop_requested())
            return false;
        const Json game = stranger.attempt(i % 2 == 0 ? "partida_usuario" : "crear_partida_duelo_preg",
                                           {{"idJugador2", victim.id}, {"idioma", "en"}});
        if (accepted(game) && i % 3 == 0)
            stranger.attempt("rechazar_partida", {{"idPartida", game["idPartida"].number()}});
        stranger.attempt("aviso_partida_tiempo_real", {{"idJugador2", victim.id}});
        sent += 2;
        return true;
    });

    Crowding crowding{.strangersSent = sent, .friendsSent = 2};
    std::map<std::string, int> bySender;
    for (const Json& notice : victim.send("mirar_notificacion")["notificaciones"].items()) {
        ++crowding.kept;
        ++bySender[notice["nombre"].text()];
    }
    crowding.friendsKept = bySender["Friend8"];
    bySender.erase("Friend8");
    for (const auto& [name, count] : bySender)
        crowding.mostFromOneStranger = std::max(crowding.mostFromOneStranger, count);
    return crowding;
}

} // namespace server
