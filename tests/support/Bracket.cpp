#include "support/Bracket.h"

#include "screens/lobby/PantallaTorneo.h"

namespace support {
namespace {

using engine::ValueList;
using engine::ValueMap;
using kwizendor::Jugador;

std::string idOf(int player) {
    constexpr int FIRST_UNUSED_ID = 9000;
    return std::to_string(player == 0 ? 0 : player == Bracket::ME ? Jugador::id() : FIRST_UNUSED_ID + player);
}

/// Player n holds the stars of the first n categories, counted round.
ValueMap starsOf(int player) {
    ValueMap stars;
    for (int category = 1; category <= 7; ++category)
        stars[std::to_string(category)] = category <= player % 8 ? "1" : "0";
    return stars;
}

ValueMap describe(const Bracket::Match& match, const Bracket& bracket) {
    return {{"idPartida", "77"},
            {"idJugador1", idOf(match.first)},
            {"idJugador2", idOf(match.second)},
            {"ganador", idOf(match.winner)},
            {"rendido", match.surrendered ? 1 : 0},
            {"datosPartida", ValueMap{{"jugador1", bracket.names(match.first)},
                                      {"jugador2", bracket.names(match.second)},
                                      {"estrellitas", starsOf(match.first)},
                                      {"estrellitas_otro", starsOf(match.second)},
                                      {"tuturno", bracket.myTurn ? 1 : 0},
                                      {"dias", 1},
                                      {"horas", 23}}}};
}

} // namespace

std::string Bracket::nameOf(int player) {
    return player == ME ? Jugador::nombre() : fmt::format("Quizmaster_{}", player);
}

void Bracket::open(TestApp& app) const {
    ValueList described;
    for (const Round& round : rounds) {
        ValueList matches;
        for (const Match& match : round)
            matches.emplace_back(describe(match, *this));
        described.emplace_back(std::move(matches));
    }
    ValueMap tournament{{"idTorneo", "5"},
                        {"nombre", "Winter Quiz Cup"},
                        {"nJugadores", std::to_string(size)},
                        {"estado", podium.empty() ? "1" : "2"},
                        {"partidas", described}};
    constexpr std::array PLACES{"primero", "segundo", "tercero"};
    for (std::size_t i = 0; i < podium.size(); ++i)
        tournament[PLACES.at(i)] = ValueMap{{"idUsuario", idOf(podium[i])}, {"nombre", names(podium[i])}};

    app.network().answer("info_torneo", {{"torneo", tournament}}, 1);
    app.open(kwizendor::PantallaTorneo::createScene("5"));
}

} // namespace support
