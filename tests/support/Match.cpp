/*
 * Arranges a game on the server through two accounts: one creates it, the other accepts, and later
 * requests carry the identifier kept from the creation. The mode's suffix turns a common stem into
 * the action's name, as in "crear_partida_duelo_preg".
 */
#include "support/Match.h"

#include "screens/game/PantallaDueloPreg.h"
#include "screens/game/PantallaTresRaya.h"

namespace support {

using namespace kwizendor;

const Match::Mode Match::DUEL{Constantes::PARAM_MODO_PARTIDA_DUELO_PREG, "_duelo_preg", PantallaDueloPreg::createScene};
const Match::Mode Match::THREE_IN_A_ROW{Constantes::PARAM_MODO_PARTIDA_TRES_RAYA, "_3r", PantallaTresRaya::createScene};

Match::Match(Mode mode, Player& first, Player& second, const std::string& language)
    : mode_(std::move(mode)),
      id_(second.ask(action("crear_partida"), {{"idJugador2", first.id()}, {"idioma", language}})["idPartida"]
              .asInt()) {
    first.ask(action("aceptar_partida"), {{"idPartida", id_}});
}

engine::Value Match::seenBy(Player& player) const {
    return player.ask(action("info_partida"), {{"idPartida", id_}});
}

void Match::play(Player& player, int hits, int cell) const {
    // The current round is fetched just before reporting, so callers need not track it.
    player.ask(action("mandar_ronda"),
               {{"idPartida", id_}, {"ronda", seenBy(player)["ronda"]}, {"aciertos", hits}, {"casilla", cell}});
}

} // namespace support
