#include "support/BoardGame.h"

#include "screens/game/PantallaTablero.h"

#include <algorithm>

namespace support {

using kwizendor::BDLocal;
using kwizendor::Constantes;

BoardGame::BoardGame(Player& first, const std::vector<Player*>& others, const std::string& language) {
    // Whoever accepts last begins.
    Player& host = *others.front();
    std::vector<Player*> guests(others.begin() + 1, others.end());
    guests.push_back(&first);

    engine::ValueList ids{std::to_string(host.id())};
    for (const Player* guest : guests)
        ids.emplace_back(std::to_string(guest->id()));
    id_ = host.ask(guests.size() > 1 ? "partida_multijugador" : "partida_usuario",
                   {{"idioma", language}, {"idJugador2", first.id()}, {"jugadores", ids}})["idPartida"]
              .asInt();
    for (Player* guest : guests)
        ask(*guest, "aceptar_partida");
}

kwizendor::Escena BoardGame::scene() const {
    return kwizendor::PantallaTablero::createScene(std::to_string(id_));
}

std::vector<int> BoardGame::starsOf(Player& player) const {
    const engine::Value game = seenBy(player);
    std::vector<int> categories;
    for (const auto& [category, held] : game["estrellitas"].asMap())
        if (held.asBool())
            categories.push_back(std::stoi(category));
    return categories;
}

void BoardGame::winStars(Player& player, const std::vector<int>& categories) const {
    for (const int category : categories)
        move(player,
             {{"categoria", category}, {"acertada", 1}, {"estrellita", 1}, {fmt::format("aciertoCat{}", category), 1}});
}

void BoardGame::miss(Player& player, int square) const {
    move(player, {{"casilla", square}, {"falloCat1", 1}});
}

void BoardGame::challenge(Player& player, const Player& rival, int hits) const {
    seenBy(player);
    ask(player, "nuevo_reto", {{"casilla", 13}, {"idRetado", rival.id()}});
    answerChallenge(player, hits);
}

void BoardGame::answerChallenge(Player& player, int hits) const {
    engine::ValueList marks(Constantes::NUM_CATEGORIAS, "0");
    std::fill_n(marks.begin(), hits, "1");
    ask(player, "toma_respuestas_reto", {{"idReto", seenBy(player)["idReto"]}, {"respuestas", marks}});
}

void BoardGame::openRolled(TestApp& app, int square, int roll) const {
    BDLocal::setIntForKey(squareKey(), square);
    BDLocal::setIntForKey(rollKey(), roll);
    app.open(scene());
}

void BoardGame::stepOnto(TestApp& app, int square) const {
    openRolled(app, kwizendor::Tablero::posibleCasillaResta(square, 1), 1);
    app.tap(option()[0]);
}

engine::Value BoardGame::ask(Player& player, const std::string& action, engine::ValueMap members) const {
    members.emplace("idPartida", id_);
    return player.ask(action, std::move(members));
}

void BoardGame::move(Player& player, engine::ValueMap members) const {
    // A move needs a token that is newer than the player's last move, which may have been made on the device.
    seenBy(player);
    members.insert({{"casilla", 1}, {"categoria", 1}, {"acertada", 0}, {"estrellita", 0}, {"robo", 0}});
    ask(player, "toma_jugada", std::move(members));
}

Query die() {
    return {"the tumbling die", [](const engine::Node& node) {
                const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
                return sprite && sprite->pictureName().starts_with("d_anim");
            }};
}

Query option() {
    return {"a square on offer",
            [](const engine::Node& node) { return dynamic_cast<const kwizendor::OpcionCasilla*>(&node) != nullptr; }};
}

} // namespace support
