/*
 * Composes requests with the player's id and token, sends them through the transport and plays
 * moves from what the answers say. Signing up comes first, since it fills in the id and token and
 * seeds the draws. After that any answer to `post` may replace the token, so each request is
 * composed just before it goes out. A turn reads the waiting games, then branches on the mode and,
 * on a board, on the open challenge and the missing stars.
 */
#include "server/Player.h"

#include <fmt/core.h>

#include <stdexcept>
#include <thread>

namespace server {
namespace {

/// 0 when the player has all seven.
int missingStar(const Json& game) {
    for (int category = 1; category <= 7; ++category)
        if (game["estrellitas"][std::to_string(category)].number() == 0)
            return category;
    return 0;
}

// Picks the cell with the fewest hits among those that are not the player's. The strict comparison
// keeps the first of equals: hits of 3, 2 and 2 give index 1. Cells with six hits or more are
// passed over, and 0 comes back when none qualifies.
int cellToPlay(const Json& game, int player) {
    int chosen = 0;
    int fewestHits = 6;
    for (int index = 0; index < 9; ++index) {
        const Json cell = game["casillas3R"][index];
        if (cell["idUsuario"].number() != player && cell["aciertos"].number() < fewestHits) {
            chosen = index;
            fewestHits = cell["aciertos"].number();
        }
    }
    return chosen;
}

} // namespace

// Text that does not parse makes `value()` throw. `owner_` is declared before `value_`, so the
// object exists when its root is taken.
Json::Json(std::string_view text)
    : owner_(std::make_shared<kwizendor::ObjetoJson>(kwizendor::ObjetoJson::leer(text).value())),
      value_(owner_->raiz()) {}

std::vector<Json> Json::items() const {
    std::vector<Json> items;
    for (int i = 0; i < size(); ++i)
        items.push_back((*this)[i]);
    return items;
}

std::string Json::verdict() const {
    return (*this)["correcto"].text() == "true" ? "ok" : (*this)["mensaje"].text();
}

Texts marks(int hits) {
    // `marks(3)` gives three "1" and four "0"; hits above seven are cut off by the resize. The
    // count must not be negative, as it becomes the vector's size.
    Texts marks(hits, "1");
    marks.resize(7, "0");
    return marks;
}

Player::Player(Transport way, const std::string& name) : transport(std::move(way)) {
    take(name.empty() ? send("crear_invitado")
                      : send("crear_usuario_sin_correo",
                             {{"nombre", name}, {"pass", PASSWORD}, {"mail", ""}, {"deviceID", name}}));
}

Player Player::signUpPatiently(Transport transport, const std::string& name) {
    constexpr int TRIES = 20;
    constexpr auto PAUSE = std::chrono::milliseconds(200);
    Player player(std::move(transport), NoAccount{});
    const Members signUp{{"nombre", name}, {"pass", PASSWORD}, {"mail", ""}, {"deviceID", name}};
    const Members signIn{{"nombre", name}, {"pass", PASSWORD}, {"deviceID", name}};
    // `mayBeOpen` remembers that a sign-up got no readable answer; `isOpen` that the name was then
    // found taken. Try 1 unreadable, try 2 "taken", and try 3 signs in, without a pause between
    // the last two.
    bool mayBeOpen = false;
    bool isOpen = false;
    for (int tries = 1; tries <= TRIES; ++tries) {
        // Goes past `post`, whose `Json` would throw on an unreadable answer; here that only costs
        // a try.
        const std::string answer =
            player.transport(player.request(isOpen ? "login" : "crear_usuario_sin_correo", isOpen ? signIn : signUp));
        const std::optional<kwizendor::ObjetoJson> parsed = kwizendor::ObjetoJson::leer(answer);
        if (!parsed) {
            mayBeOpen = mayBeOpen || !isOpen;
        } else if (const Json reply(answer); reply.verdict() == "ok") {
            player.take(reply);
            return player;
        } else if (reply.verdict() == "error_crear_usuario_existe_usuario") {
            if (!mayBeOpen)
                throw std::runtime_error("the name " + name + " was taken before it was asked for");
            isOpen = true;
            continue;
        }
        // Unreadable answers and all other refusals wait here, so the pauses add up to 4 seconds
        // at most.
        std::this_thread::sleep_for(PAUSE);
    }
    throw std::runtime_error(fmt::format("{} could not sign up in {} tries", name, TRIES));
}

void Player::take(const Json& account) {
    id = account["idUsuario"].number();
    token = account["token"].text();
    // Seeding with the id makes the draws of a given account repeatable.
    luck_.seed(id);
}

std::string Player::request(std::string_view action, const Members& members) const {
    kwizendor::ObjetoJson object;
    object.poner("accion", action);
    object.poner("idUsuario", id);
    object.poner("token", token);
    for (const auto& member : members)
        std::visit([&](const auto& value) { object.poner(member.first, value); }, member.second);
    return object.escribir();
}

Json Player::post(const std::string& request) {
    Json answer(transport(request));
    // Taken whatever the verdict, so a refusal that brings a new token renews it too.
    if (answer["newToken"].exists())
        token = answer["newToken"].text();
    return answer;
}

Json Player::send(std::string_view action, const Members& members) {
    Json answer = attempt(action, members);
    if (answer.verdict() != "ok")
        throw std::runtime_error(std::string(action) + " was refused: " + answer.verdict());
    return answer;
}

bool Player::takeTurns() {
    const Json all = lists();
    std::vector<Json> games = all["listaJugadasMias"].items();
    // Tournament entries serve only for their id; the state to play from is fetched for each,
    // before the first move is made.
    for (const Json& tournament : all["torneos"]["torneosMeToca"].items())
        games.push_back(send("info_partida", {{"idPartida", tournament["idPartida"].number()}}));
    for (const Json& game : games)
        takeTurn(game);
    return !games.empty();
}

void Player::takeTurn(const Json& game) {
    const int mode = game["modoJuego"].number();
    if (mode == 1)
        return playBoard(game);
    // Hits and failures add up to five: a draw of 4 reports 1 failure.
    const int hits = draw(1, 5);
    send(mode == 2 ? "mandar_ronda_3r" : "mandar_ronda_duelo_preg", {{"idPartida", game["idPartida"].number()},
                                                                     {"ronda", game["ronda"].number()},
                                                                     {"casilla", cellToPlay(game, id)},
                                                                     {"aciertos", hits},
                                                                     {"aciertoCat1", hits},
                                                                     {"falloCat1", 5 - hits}});
}

void Player::playBoard(const Json& game) {
    const int gameId = game["idPartida"].number();
    const int challenge = game["idReto"].number();
    const int category = missingStar(game);
    // An open challenge comes before the final round and any ordinary move. A negative id is sent
    // back without its sign, as text: -12 becomes "12".
    if (challenge < 0) {
        send("info_fin_reto", {{"idPartida", gameId}, {"idReto", std::to_string(-challenge)}});
    } else if (challenge > 0) {
        playChallenge(gameId, game["idReto"].text());
    } else if (category == 0) {
        send("mandar_ronda_final", {{"idPartida", gameId}, {"respuestas", marks(draw(3, 7))}});
    } else if (draw(1, 6) == 1) {
        const Members members{{"idPartida", gameId}, {"casilla", 13}, {"idRetado", game["idJugador2"].number()}};
        // The new challenge's id comes from the answer, and its questions are played in the same
        // turn.
        playChallenge(gameId, send("nuevo_reto", members)["idReto"].text());
    } else {
        // True for three draws in four, and kept as an int because `Members` holds no bool. A
        // right answer sends 1 for the hit and the star and -1 for `comodin1`; a wrong one sends
        // 0, 0 and 1.
        const int right = draw(1, 4) > 1;
        send("actualizar_comodin", {{"idPartida", gameId}, {"comodin1", right ? -1 : 1}});
        send("toma_jugada", {{"idPartida", gameId},
                             {"casilla", draw(1, 49)},
                             {"categoria", category},
                             {"acertada", right},
                             {"estrellita", right},
                             {"robo", 0},
                             {right ? "aciertoCat2" : "falloCat2", 1}});
    }
}

void Player::playChallenge(int game, const std::string& challenge) {
    send("dame_preguntas_reto", {{"idPartida", game}, {"idReto", challenge}});
    const int hits = draw(2, 7);
    send("toma_respuestas_reto",
         {{"idPartida", game}, {"idReto", challenge}, {"respuestas", marks(hits)}, {"aciertoCat3", hits}});
}

} // namespace server
