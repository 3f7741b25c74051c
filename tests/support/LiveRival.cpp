/*
 * Plays the other side of a live duel with a relay client and a server account of its own. Steps
 * that act in the room change the client or raise events, then pump both the rival and the game
 * for several frames, so that a test can check the result at once. Events that reach the rival
 * pile up in its device, and queries filter or inspect what has come so far.
 */
#include "support/LiveRival.h"

#include "screens/lobby/PantallaNuevaPartida.h"

#include <algorithm>

namespace support {

using namespace kwizendor;

namespace {

constexpr const char* LANGUAGE = "en";

} // namespace

void searchLiveDuel(TestApp& app) {
    app.open(PantallaNuevaPartida::createScene());
    app.tap(picture("bt_duelo_off.png"));
    app.tap(text("jugar"));
}

// The account has to exist before the client can identify itself with its number and the secret
// made from its token. Only the rival's client is settled here, with the qualified name because
// the member of the same name hides the free function; the game takes no step yet.
LiveRival::LiveRival(TestApp& app, const std::string& name)
    : app_(app), account_(app.newPlayer(name)), device_(name, roomSettings(app.relayPort())) {
    device_.client.setAccount(account_.id(), secretOf(account_.token()));
    device_.client.connect();
    support::settle({&device_.client});
}

void LiveRival::settle() {
    // Enough frames for the longest exchange that one step sets off: an event, a request, its answer, a new screen.
    constexpr int FRAMES = 6;
    // Each frame serves the rival first and then steps the game, so exchanges that go back and
    // forth advance in turn.
    for (int frame = 0; frame < FRAMES; ++frame) {
        device_.client.awaitReplies();
        device_.client.service();
        app_.step();
    }
}

void LiveRival::send(rooms::Event event) {
    device_.client.raise(std::move(event));
    settle();
}

std::vector<rooms::Event> LiveRival::received(CodigoEvento code) {
    settle();
    // Filters a copy, so the device keeps everything and a later call returns the earlier events
    // again. Tests that expect a new event have to compare counts.
    std::vector<rooms::Event> events = device_.events;
    std::erase_if(events, [code](const rooms::Event& event) { return event.code != code; });
    return events;
}

bool LiveRival::hasCompany() {
    settle();
    // The rival's own seat counts as one of the two.
    return room().players.size() == 2;
}

void LiveRival::create(const std::string& name, int kind, int mode) {
    // The long seat lifetime lets a rival whose link dropped come back to its place, while a room
    // with nobody in it lasts only a minute.
    device_.client.create(name, {.properties = {{PROPIEDAD_NOMBRE, name},
                                                {PROPIEDAD_TIPO, kind},
                                                {PROPIEDAD_TIPO_PARTIDA, mode},
                                                {PROPIEDAD_IDIOMA, LANGUAGE}},
                                 .listed = {PROPIEDAD_NOMBRE, PROPIEDAD_TIPO, PROPIEDAD_TIPO_PARTIDA, PROPIEDAD_IDIOMA},
                                 .seatLifetime = 1h,
                                 .emptyLifetime = 1min});
    settle();
}

void LiveRival::openRoom() {
    create(account_.name(), SALA_ABIERTA, Constantes::PARAM_MODO_PARTIDA_DUELO_PREG);
}

void LiveRival::openRoomFor(const std::string& name, int mode) {
    create(name, SALA_DIRIGIDA, mode);
}

void LiveRival::invite(const Player& guest) {
    std::string name = guest.name();
    // The room's name has to be the guest's in lower case. Going through unsigned char keeps
    // tolower defined for bytes above 127.
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    openRoomFor(name);
    // The room is open before the notice goes out, so a game that reacts to it finds the room
    // there. No frames run after this request; the next step delivers its effects.
    account_.ask("aviso_partida_tiempo_real", {{"nombre", account_.name()}, {"idJugador2", guest.id()}});
}

void LiveRival::setRoomVisible(bool visible) {
    device_.client.setAccess(visible, /*open=*/true);
    settle();
}

bool LiveRival::enterRoom() {
    // Lets pending changes to the rooms arrive before the search, which takes any room.
    settle();
    device_.client.joinRandom({});
    settle();
    return device_.client.inRoom();
}

void LiveRival::leave() {
    device_.client.leave();
    settle();
}

void LiveRival::dropLink() {
    device_.client.disconnect();
    settle();
}

void LiveRival::comeBack() {
    // The event is raised right after the request to rejoin, and both are settled together.
    device_.client.rejoin();
    send({.code = EVENTO_REJOIN});
}

void LiveRival::announceAs(const Player& player) {
    send({.code = EVENTO_UNIDO, .payload = {{1, player.id()}, {2, player.name()}, {3, ""}}});
}

void LiveRival::startDuel(const Player& guest, const engine::ValueMap& changes) {
    // The kind comes from the room's properties, so the rival has to be in a room already. A
    // refusal by the server throws before anything is sent.
    const engine::Value fetched =
        account_.ask("dame_preguntas_duelo", {{"idJugador2", guest.id()},
                                              {"nombreContrincante", account_.name()},
                                              {"idioma", LANGUAGE},
                                              {"tipo", rooms::valueOf<int>(room().properties, PROPIEDAD_TIPO)}});
    engine::ValueMap duel = changes;
    // Inserting after the changes leaves them in force. The identifier sent beside the text is the
    // fetched one, even when the changes replace idPartida inside the text.
    duel.insert(fetched.asMap().begin(), fetched.asMap().end());
    sendStart(toJson(duel), fetched["idPartida"].asInt());
}

void LiveRival::sendStart(const std::string& text, int duelId) {
    send({.code = EVENTO_EMPEZAR, .payload = {{4, text}, {9, duelId}}});
}

void LiveRival::pressPlay() {
    send({.code = EVENTO_EMPEZAR_RONDA, .cached = true});
}

void LiveRival::answer(int round, int right, int wrong) {
    // Two right and one wrong send 4, 3 and 2 under key 11, with true, true and false under key
    // 12. All are raised before the game takes a step, so they reach it as a burst.
    for (int i = 0; i < right + wrong; ++i)
        device_.client.raise({.code = EVENTO_RESPUESTA_PREGUNTA,
                              .payload = {{10, round}, {11, 4 - i}, {12, i < right}},
                              .cached = true});
    settle();
}

} // namespace support
