// The game's listener on a real relay, with a bare client as the other device.

#include "bridge/Bridge.h"
#include "core/BDLocal.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "realtime/ObjPhoton.h"
#include "support/Accounts.h"
#include "support/RoomPlayer.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace kwizendor {
namespace {

using namespace std::literals;
using rooms::Event;
using rooms::Properties;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The value that these tests put in a room's tipo_partida; a search with another one, such as 1,
// has to miss.
constexpr int DUEL = 3;

// Fixture with the game's listener signed in as account 5 and a bare client signed in as account
// 7, both on one relay. Callbacks and bridge messages end up as text lines in one list, in the
// order in which they came, so a test can compare them with heard().
class Realtime : public testing::Test, bridge::Host {
protected:
    // The account, the relay's port and the recording callbacks are in place before connect,
    // because the connection uses them and its first callback is kept in greeting.
    Realtime() {
        engine::setLogSink([this](std::string_view line) { log.emplace_back(line); });
        BDLocal::setStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO, "Lince");
        BDLocal::setIntForKey(BDLocal::BD_LOCAL_ID_USUARIO, ME);
        BDLocal::setStringForKey(BDLocal::BD_LOCAL_TOKEN, support::Accounts::secretOf(ME) + ".1");
        ObjPhoton::configurar("127.0.0.1", relay->port());
        recordCallbacks(tiempoReal());
        tiempoReal().connect("Lince");
        rival.client.setAccount(RIVAL, support::Accounts::secretOf(RIVAL));
        rival.client.connect();
        greeting = heard();
    }

    ~Realtime() override {
        // The callbacks and the log sink hold a pointer to this fixture, so the session is closed
        // and the sink replaced before the members are destroyed.
        ObjPhoton::cerrarSesion();
        engine::setLogSink({});
    }

    static rooms::Client& client() { return tiempoReal().getClient(); }
    static std::string storedRoom() { return BDLocal::getStringForKey(BDLocal::BD_LOCAL_ID_ROOM); }

    /// Lets everything arrive, and returns the callbacks and bridge messages since the last call.
    std::vector<std::string> heard() {
        support::settle({&client(), &rival.client});
        // Taking the list also empties it, so tests call heard() without using the result to
        // discard what a preparation step caused.
        return std::exchange(calls_, {});
    }

    void rivalCreates(const Properties& properties = {}) {
        rival.client.create("sala", {properties, {"nombre", "tipo", "tipo_partida", "idioma"}, 1h, 1min});
        heard();
    }

    // The rival creates the room and is player 1; the game joins second and is player 2.
    void meet() {
        rivalCreates();
        tiempoReal().joinRoom("sala");
        heard();
    }

    static constexpr int ME = 5;
    static constexpr int RIVAL = 7;
    // Declaration order matters from here on: the relay's options use the accounts, and the
    // rival's settings use the relay's port.
    support::Accounts accounts{{{ME, "Lince"}, {RIVAL, "Ana"}}};
    // Optional so that a test can destroy the relay in the middle of a match.
    std::optional<server::Relay> relay{std::in_place, server::Relay::Options{.identify = accounts.identify()}};
    support::RoomPlayer rival{"Rival", support::roomSettings(relay->port())};
    std::vector<std::string> greeting;
    std::vector<std::string> log;

private:
    auto record(std::string name) {
        // The fold puts a space before each argument, so conected called with true and false is
        // recorded as "conected true false". The name is captured by value because record has
        // returned by the time the callback runs.
        return
            [this, name](const auto&... arguments) { calls_.push_back((name + ... + fmt::format(" {}", arguments))); };
    }

    void recordCallbacks(LoadBalancingListener& listener) {
        listener.listenerPartidas = {record("empezarPartida"), record("noRandom"), record("esperando")};
        listener.onConected = record("conected");
        listener.onRecibeUnido = record("unido");
        listener.onRecibeEmepzar = record("empezar");
        listener.onRecibeMovimiento = record("movimiento");
        listener.onRecibeRevancha = record("revancha");
        listener.onDesconectado = record("desconectado");
        listener.onAbandonado = record("abandonado");
        listener.onAbandonadoYo = record("abandonadoYo");
        listener.onRejoin = record("rejoin");
        listener.onPerdidoConexion = record("perdidoConexion");
        listener.onRecibeEmpezarRonda = record("ronda");
        listener.onRecibeRespuesta = record("respuesta");
    }

    // Keeps a bridge message's name and drops its value, so a vibration shows up as plain "vibrar"
    // among the callbacks.
    void receive(const std::string& name, const engine::Value&) override { calls_.push_back(name); }

    std::vector<std::string> calls_;
    support::TempFolder folder_;
    // Must stay below the folder, whose path it is built from.
    engine::Settings settings_{folder_.path()};
    engine::Random random_{1};
    bridge::Bridge bridge_{*this};
};

TEST_F(Realtime, ThereIsOneConnectionUntilItIsDropped) {
    EXPECT_THAT(greeting, ElementsAre("conected true false"));
    EXPECT_THAT(log, Contains("updateState 9 JoinedLobby"));
    // Offering a second listener while a session exists changes nothing: the session still answers
    // with a client that is in the lobby.
    ObjPhoton::init(std::make_unique<LoadBalancingListener>());
    EXPECT_TRUE(ObjPhoton::asegurarSesion()->listener->getClient().inLobby());

    ObjPhoton::cerrarSesion();
    EXPECT_EQ(ObjPhoton::getInstance(), nullptr);
    // With the session gone, client() still returns a client that can be asked, and it is offline.
    EXPECT_TRUE(client().offline());
}

TEST_F(Realtime, LeaveDisconnectsOnlyFromTheLobby) {
    meet();
    // Inside a room leave() refuses and returns false. Once the room has been abandoned the same
    // call returns true and the connection ends.
    EXPECT_FALSE(tiempoReal().leave());
    tiempoReal().abandonRoom();
    heard();
    EXPECT_TRUE(tiempoReal().leave());
    EXPECT_THAT(heard(), ElementsAre("perdidoConexion"));
}

TEST_F(Realtime, ACreatedRoomIsNamedAndDescribedByItsKind) {
    struct Case {
        std::string name;
        bool open;
        bool exact;
        std::string roomPattern;
        int kind;
        std::string addressee;
    };
    // An inexact name gets a hyphen and one to three digits, an exact one is used as it is.
    // Lowering the case touches ASCII letters alone, so "ÑANDÚ" becomes "ÑandÚ". The last case
    // shows that a name of 5000 letters is accepted whole.
    const Case cases[] = {
        {"Lince", true, false, "lince-[0-9]{1,3}", 1},
        {"ÑANDÚ", false, false, "ÑandÚ-[0-9]{1,3}", 2, "ÑandÚ"},
        {"1234", false, true, "1234", 2, "1234"},
        {std::string(5000, 'A'), false, true, "a+", 2, std::string(5000, 'a')},
    };
    for (const Case& each : cases) {
        tiempoReal().createRoom(each.name, each.open, each.exact, DUEL, "es");
        EXPECT_THAT(heard(), ElementsAre("esperando"));
        const rooms::Room& room = client().room();
        EXPECT_THAT(room.name, testing::MatchesRegex(each.roomPattern));
        // An open room, of kind 1, is listed under its own name with the digits; an invitation, of
        // kind 2, is listed under the addressee, so that this player can search for it.
        EXPECT_EQ(room.properties, (Properties{{"nombre", each.open ? room.name : each.addressee},
                                               {"tipo", each.kind},
                                               {"tipo_partida", DUEL},
                                               {"idioma", "es"},
                                               {"names", "Lince"}}));
        EXPECT_EQ(storedRoom(), room.name);

        tiempoReal().abandonRoom();
        // The language and kind are asked for before heard() lets the answer to the leave arrive;
        // they must still describe the room being left.
        EXPECT_EQ(tiempoReal().idiomaSala(), "es");
        EXPECT_EQ(tiempoReal().tipoSala(), each.kind);
        EXPECT_THAT(heard(), ElementsAre("abandonadoYo"));
        EXPECT_EQ(storedRoom(), "");
    }
}

TEST_F(Realtime, ARoomNamedAfterAMatchSeatsOnlyThatMatchsOtherPlayer) {
    // The last argument names the expected opponent. The rival's account is called Ana, so a room
    // kept for Bea must turn it away.
    tiempoReal().createRoom("1234", false, true, DUEL, "es", "Bea");
    heard();
    rival.told();
    rival.client.joinRandom({{"nombre", "1234"}, {"tipo", 2}, {"tipo_partida", DUEL}, {"idioma", "es"}});
    heard();
    rival.client.join("1234");
    heard();
    // The search does not find the room, and joining by its exact name is refused as if it were
    // closed.
    EXPECT_THAT(rival.told(), ElementsAre("entry: no room matches", "entry: the room is closed"));

    tiempoReal().abandonRoom();
    heard();
    // "ANA" admits the account named "Ana", so the comparison ignores case.
    tiempoReal().createRoom("5678", false, true, DUEL, "es", "ANA");
    heard();
    rival.client.joinRandom({{"nombre", "5678"}, {"tipo", 2}, {"tipo_partida", DUEL}, {"idioma", "es"}});
    heard();
    EXPECT_THAT(rival.told(), Contains("entry: ok"));
}

TEST_F(Realtime, AFailedCreationStillLeavesTheScreenWaiting) {
    rivalCreates();
    // The first name is already taken by the rival's room and the second is a million characters
    // long. Neither creation succeeds, so the client stays in the lobby, but the screen gets the
    // same callback as after a success.
    for (const std::string& name : {"sala"s, std::string(1'000'000, 'x')}) {
        tiempoReal().createRoom(name, false, true, DUEL, "es");
        EXPECT_THAT(heard(), ElementsAre("esperando"));
        EXPECT_TRUE(client().inLobby());
    }
}

TEST_F(Realtime, AnInvitationIsFoundOnlyByItsAddresseeAndThenCloses) {
    rivalCreates({{"nombre", "lince"}, {"tipo", 2}, {"tipo_partida", DUEL}, {"idioma", "es"}});
    // Each row differs from the invitation in exactly one value: kind, addressee, mode or
    // language.
    const std::tuple<bool, const char*, int, const char*> misses[] = {{true, "lince", DUEL, "es"},
                                                                      {false, "otro", DUEL, "es"},
                                                                      {false, "lince", 1, "es"},
                                                                      {false, "lince", DUEL, "de"}};
    for (const auto& [open, name, mode, language] : misses) {
        tiempoReal().joinRandomRoom(open, name, mode, language);
        EXPECT_THAT(heard(), ElementsAre("noRandom"));
    }
    EXPECT_THAT(log, Contains("no match found for random room"));

    // The name is matched after lowering its case, and an empty language accepts a room of any
    // language.
    tiempoReal().joinRandomRoom(false, "LINCE", DUEL, "");
    EXPECT_THAT(heard(), ElementsAre("empezarPartida Rival"));
    const rooms::Room& room = rival.client.room();
    EXPECT_EQ(room.properties.at("names"), rooms::Value("Rival;Lince"));
    // The second player's arrival fills the room, so it is hidden and closed to others.
    EXPECT_FALSE(room.visible || room.open);
    // With two players the turn wraps around: after 1 comes 2, and after 2 comes 1 again.
    EXPECT_EQ(tiempoReal().getNextPlayer(1), 2);
    EXPECT_EQ(tiempoReal().getNextPlayer(2), 1);
}

TEST_F(Realtime, TheCreatorHearsOfAnOpponentOnlyThroughEventsAndDepartures) {
    tiempoReal().createRoom("Lince", true, false, DUEL, "es");
    heard();
    rival.client.joinRandom({{"nombre", storedRoom()}, {"tipo", 1}, {"tipo_partida", DUEL}, {"idioma", "es"}});
    // Unlike a joining player, the creator gets no callback when the opponent enters.
    EXPECT_THAT(heard(), IsEmpty());
    // A lost link and a final leave are told apart: the first gives desconectado and allows a
    // silent return, the second gives abandonado.
    rival.client.disconnect();
    EXPECT_THAT(heard(), ElementsAre("desconectado"));
    rival.client.rejoin();
    EXPECT_THAT(heard(), IsEmpty());
    rival.client.leave();
    EXPECT_THAT(heard(), ElementsAre("abandonado"));

    // Suspending keeps the seat, so the rejoin brings the creator back as player 1.
    tiempoReal().suspendRoom();
    heard();
    client().rejoin();
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(client().playerNumber(), 1);
}

TEST_F(Realtime, JoiningByNameTellsAMissingAnAbandonedAndAClosedRoomApart) {
    tiempoReal().joinRoom("sala");
    EXPECT_THAT(heard(), ElementsAre("esperando"));

    rivalCreates();
    // The rival is still inside, so the refusal comes from the room being closed, not from its
    // being empty.
    rival.client.setAccess(false, false);
    heard();
    tiempoReal().joinRoom("sala");
    EXPECT_THAT(heard(), ElementsAre("rejoin false"));

    // The room is opened again before the rival leaves, so that the next answer can't be the one
    // for a closed room.
    rival.client.setAccess(true, true);
    rival.client.leave();
    heard();
    tiempoReal().joinSavedRoom("sala");
    EXPECT_THAT(heard(), ElementsAre("noRandom"));
}

TEST_F(Realtime, AnswersGivenOnEitherSideOfADropArriveOnceAfterTheRejoin) {
    meet();
    // This answer is handled before the drop, so it must not come again after the rejoin.
    rival.client.raise({8, {{11, 4}}, true});
    heard();
    client().disconnect();
    EXPECT_THAT(heard(), ElementsAre("perdidoConexion"));
    // One answer is raised by each side while the game is offline: the relay has to hold the
    // rival's, and the game's client its own.
    rival.client.raise({8, {{11, 3}}, true});
    tiempoReal().mandarRespuestaPregunta(0, 4, true);
    heard();

    client().rejoin();
    // Just the missed answer arrives. Its payload has key 11 alone, so the round reads as 0 and
    // the correctness as false.
    EXPECT_THAT(heard(), ElementsAre("empezarPartida Rival", "respuesta 0 3 false"));
    EXPECT_EQ(rival.events.size(), 1u);

    rival.client.disconnect();
    heard();
    rival.client.rejoin();
    EXPECT_THAT(heard(), ElementsAre("empezarPartida Rival")) << "player 2 also hears of player 1's return";
    // The rival's own return must not bring the game's answer a second time, so the count stays at
    // one.
    EXPECT_EQ(rival.events.size(), 1u);
}

TEST_F(Realtime, AFailedLeaveAnswersAndKeepsTheStoredRoom) {
    meet();
    // Destroying the relay breaks the link while the game still holds its seat.
    relay.reset();
    EXPECT_THAT(heard(), ElementsAre("perdidoConexion"));
    tiempoReal().abandonRoom();
    EXPECT_THAT(heard(), ElementsAre("abandonadoYo"));
    // The relay never confirmed the leave, so the stored name stays; a confirmed leave clears it.
    EXPECT_EQ(storedRoom(), "sala");
}

// Each entry holds a code, a payload by numbered key and whether the event is cached. The same
// table is checked in both directions, so the send calls in the next test must keep its order.
const std::vector<Event> EVERY_EVENT = {
    {1, {{1, 7}, {2, "Ana"}, {3, "fb"}}, false},
    {2, {{4, R"({"correcta":2})"}, {9, 55}}, false},
    {3, {}, true},
    {4, {{4, "datos"}, {8, 20}, {5, true}}, true},
    {5, {{6, true}}, true},
    {6, {}, false},
    {7, {}, false},
    {8, {{10, 2}, {11, 4}, {12, true}}, true},
};

TEST_F(Realtime, EachEventIsSentWithItsKeysAndCacheOption) {
    meet();
    LoadBalancingListener& listener = tiempoReal();
    listener.mandarUnido(7, "Ana", "fb");
    listener.mandarEmpezar(R"({"correcta":2})", 55);
    listener.mandarEmpezarRonda();
    listener.mandarMovimiento("datos", 20, true);
    listener.mandarRevancha(true);
    listener.mandarRejoin();
    listener.mandarPing();
    listener.mandarRespuestaPregunta(2, 4, true);
    // The sender does not get its own events back.
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(rival.events, EVERY_EVENT);
}

TEST_F(Realtime, EachEventReachesItsCallbackAndTheDuelStaysOutOfTheLog) {
    meet();
    for (const Event& event : EVERY_EVENT)
        rival.client.raise(event);
    // An event with an unknown code causes no callback.
    rival.client.raise({9});
    // Key 10 is a text and key 12 a number here, the wrong types for this event, and key 11 is
    // missing. They read as 0, false and 0, which gives "respuesta 0 0 false".
    rival.client.raise({8, {{10, "2"}, {12, 1}}});

    // A move gives two lines, the callback and then the bridge's vibration. Event 6 becomes rejoin
    // true, and event 7 reaches no callback because it is a ping, answered with an event 6.
    EXPECT_THAT(heard(),
                ElementsAre("unido 7 Ana fb", R"(empezar {"correcta":2} 55)", "ronda", "movimiento datos 20 true",
                            "vibrar", "revancha true", "rejoin true", "respuesta 2 4 true", "respuesta 0 0 false"));
    EXPECT_THAT(rival.events, ElementsAre(Event{6})) << "the answer to the ping";
    // The log names each key with the type of its value and leaves the value out, so the
    // question's solution does not appear in it.
    EXPECT_THAT(log, Contains("eventContent {4: text, 9: int}"));
    EXPECT_THAT(log, Not(Contains(HasSubstr("correcta"))));
}

TEST_F(Realtime, ARivalIsBelievedOnlyAsTheAccountThatTheRelayNames) {
    meet();
    // The rival signed in as account 7 but claims to be 8, so the event is dropped without a
    // callback.
    rival.client.raise({1, {{1, RIVAL + 1}, {2, "Eva"}, {3, ""}}});
    EXPECT_THAT(heard(), IsEmpty());
    rival.client.raise({1, {{1, RIVAL}, {2, "Ana"}, {3, ""}}});
    // The trailing space comes from the third argument, which is empty.
    EXPECT_THAT(heard(), ElementsAre("unido 7 Ana "));
}

TEST_F(Realtime, AHandledEventIsNotReplayedToALaterPlayer) {
    meet();
    // Cached, so without being cleared it would be replayed to whoever enters next.
    rival.client.raise({3, {}, true});
    heard();
    tiempoReal().abandonRoom();
    // The room closed when the game first entered, so the rival has to open it before the game can
    // join again.
    rival.client.setAccess(true, true);
    heard();
    tiempoReal().joinRoom("sala");
    EXPECT_THAT(heard(), ElementsAre("empezarPartida Rival"));
}

} // namespace
} // namespace kwizendor
