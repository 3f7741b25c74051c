/*
 * Drives the chat popup against a test network and compares what the screen shows with what was
 * sent. Messages come in through another player's own requests and go out through the text field,
 * while bubbles() reads the visible conversation back from the node tree. The network can hold or
 * drop requests, and the tests move the clock by hand, so repeated reading, resending and late
 * answers can be played through in a fixed order. The fixture's friendship with Jorge has to exist
 * before a chat is opened, because a stranger gets a notice in place of the text field.
 */
#include "UiTest.h"
#include "engine/TextField.h"
#include "support/Inventory.h"
#include "support/Layout.h"

namespace kwizendor {
namespace {

constexpr const char* READ = "mostrar_chat_nuevo";
constexpr const char* SEND = "guardar_chat_nuevo";

struct Chatting : UiTest {
    // Each of the two players names the other in a request. A player straight from app.newPlayer()
    // is still a stranger to the chat.
    Player newFriend(const std::string& name) {
        Player other = app.newPlayer(name);
        other.ask("nuevo_amigo", {{"idNuevoAmigo", me.id()}});
        me.ask("nuevo_amigo", {{"idNuevoAmigo", other.id()}});
        return other;
    }
    // Goes past the screen under test: the message lies on the server until the chat's next read
    // fetches it.
    void hear(Player& from, const std::string& message) const {
        from.ask(SEND, {{"idAmigo", me.id()}, {"texto", message}});
    }
    // Game 0 opens the chat between two friends; another number opens the chat of the game with
    // that id.
    void openChat(const Player& with, int game = 0) {
        screen().mostrarChat(with.id(), game);
        app.settle();
    }
    void say(const std::string& message) {
        // The tap is needed because an opened chat leaves the field without focus, and typing
        // would have nowhere to go.
        app.tap(field());
        app.type(message);
        app.press(engine::Key::Return);
    }
    /// Each bubble as its picture and its text, from the top.
    Events bubbles() const {
        Events found;
        for (const Node* node : app.findAll(containing(""))) {
            // A label belongs to a bubble if its parent is a sprite with a chat_ picture. For
            // other parents the cast gives null or the name differs, so titles and captions drop
            // out.
            const auto* bubble = dynamic_cast<const Sprite*>(node->parent());
            if (bubble && bubble->pictureName().starts_with("chat_"))
                found.push_back(bubble->pictureName() + ' ' + dynamic_cast<const Label&>(*node).text());
        }
        return found;
    }

    // Initialised after the UiTest base, so app and me are ready, and before the test body, so
    // each test starts with one friend.
    Player jorge = newFriend("Jorge");
};

TEST_F(Chatting, TwoFriendsSeeEachOthersMessagesOnceAndInOrder) {
    hear(jorge, "¿Qué tal?");
    // This word is also a key of the dictionary, yet the bubble has to show it as written and not
    // its translation.
    hear(jorge, "aceptar");
    openChat(jorge);
    EXPECT_EQ(engine::stage().focus(), nullptr) << "only the player's own tap starts the typing";
    EXPECT_TRUE(app.sees(literal("CHAT"))) << "the title is no text of the dictionary";
    // The blanks at both ends are cut off. What remains has 12 characters but 15 bytes, as ¡, é
    // and ñ take two each in UTF-8, and 15 bytes is where the second bubble size starts.
    say("  ¡Olé, señor!  ");
    // A message of blanks alone gives no bubble and stays in the field, as the check of the
    // field's text shows.
    say("   ");
    hear(jorge, "Tschüß");
    // Long enough for the chat to read again by itself and fetch the message that came in after it
    // was opened.
    app.advance(11s);

    EXPECT_EQ(bubbles(), (Events{"chat_otro_1.png ¿Qué tal?", "chat_otro_1.png aceptar", "chat_mio_2.png ¡Olé, señor!",
                                 "chat_otro_1.png Tschüß"}));
    // The other side receives the trimmed text too, so the cutting is not just a matter of
    // display.
    EXPECT_EQ(jorge.ask(READ, {{"idAmigo", me.id()}})["listaComentarios"].asList().at(1)["texto"], "¡Olé, señor!");
    EXPECT_EQ(dynamic_cast<engine::TextField&>(app.find(field())).text(), "   ");
    // The first read carries 0 and a later one 1, so the flag has to change while the same chat
    // stays open.
    EXPECT_EQ(app.network().sent(READ).front()["consultadoAmigos"], 0);
    EXPECT_EQ(app.network().lastSent(READ)["consultadoAmigos"], 1);
}

TEST_F(Chatting, TheBubbleGrowsWithTheText) {
    Events expected;
    // Lengths in bytes on both sides of each step: 14 still fits size 1 and 15 needs size 2, then
    // 29 and 30, 54 and 55, 79 and 80. The map runs in ascending order, so the messages are sent
    // in the order in which the bubbles are expected.
    for (const auto& [bytes, size] :
         std::map<std::size_t, int>{{14, 1}, {15, 2}, {29, 2}, {30, 3}, {54, 3}, {55, 4}, {79, 4}, {80, 5}}) {
        hear(jorge, std::string(bytes, 'a'));
        expected.push_back(fmt::format("chat_otro_{}.png {}", size, std::string(bytes, 'a')));
    }
    openChat(jorge);
    EXPECT_EQ(bubbles(), expected);
}

TEST_F(Chatting, TheListAndEachTextStandWhereTheChatPutsThem) {
    hear(jorge, "Hola");
    openChat(jorge);
    say("Buenas");
    app.settle();
    // In the middle of the bubble's height: the own messages to the right, the others' to the left.
    const auto expected = [this](const char* said, engine::HAlign align) -> Placement {
        // The height comes from the bubble itself, in pixels, and is divided by escalaY to get
        // back to the design units of the placement.
        return {.at = {240, app.find(literal(said)).parent()->size().height / 2 / escalaY},
                .size = 30,
                .colour = engine::BLACK,
                .box = Caja::enPixeles(440 * escalaX, 180),
                .align = align};
    };
    expectPlaced(app, {{literal("Buenas"), expected("Buenas", engine::HAlign::Right)},
                       {literal("Hola"), expected("Hola", engine::HAlign::Left)}});
    // From the label up to its bubble, and from the bubble up to the list.
    const Node& list = *app.find(literal("Hola")).parent()->parent();
    EXPECT_EQ(list.size(), engine::Size(Caja{480, 650}));
    EXPECT_EQ(list.position(), (engine::Vec2{0, 70}));
    expectPicturesAmong(app, {
                                 {"fondo.jpg", {240, 400}},
                                 {"cabecera_sin_logo.jpg", {240, 764}, {1, 1}, 1},
                                 {"bt_atras.png", {40, 764}, {1, 1}, 1},
                                 {"chat_molestar.png", {440, 764}, {0.8F, 0.8F}, 0},
                             });
    // Each bubble stands in the middle of the list's width.
    for (const char* bubble : {"chat_otro_1.png", "chat_mio_1.png"})
        EXPECT_FLOAT_EQ(app.find(picture(bubble)).position().x / escalaX, 240) << bubble;
}

TEST_F(Chatting, AGamesChatNamesTheOthersAndHasNoReportButton) {
    // Ana is no friend of the player: taking part in the game is enough for its chat.
    const Player ana = app.newPlayer("Ana");
    const engine::ValueList invited{std::to_string(me.id()), std::to_string(ana.id())};
    jorge.ask("partida_multijugador", {{"jugadores", invited}, {"idioma", "en"}});
    // The request before this one makes the test's first game, which has this id.
    constexpr int FIRST_GAME = 1;
    jorge.ask("guardar_chat_multi", {{"idPartida", FIRST_GAME}, {"texto", "Hola"}});

    openChat(jorge, FIRST_GAME);
    say("Buenas");
    // The others' messages carry the sender's name in a game, where several can write; the
    // player's own do not.
    EXPECT_EQ(bubbles(), (Events{"chat_otro_1.png Jorge: Hola", "chat_mio_1.png Buenas"}));
    EXPECT_FALSE(app.sees(picture("chat_molestar.png")));
}

TEST_F(Chatting, EachMessageResendsOnlyItself) {
    openChat(jorge);
    app.network().setHeld(true);
    // Lets a periodic read join the held requests, so that there is a READ to lose as well.
    app.advance(5s);
    say("one");
    say("two");
    app.network().drop(READ, 1);
    app.network().drop(SEND, 1);
    app.network().setHeld(false);
    app.settle();

    // "one" is lost and sent again, "two" goes through at once: 2 + 1 = 3. Resending both after
    // one loss would give more.
    EXPECT_EQ(app.network().sent(SEND).size(), 3U);
    // "two" stands first because "one" arrived only with its second attempt.
    EXPECT_EQ(bubbles(), (Events{"chat_mio_1.png two", "chat_mio_1.png one"}));
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::CHAT_LOCAL_DATOS), "");
}

TEST_F(Chatting, FailuresAreGivenUpInSilence) {
    app.network().drop(TestNetwork::ANY);
    openChat(jorge);
    say("Hello?");
    // A lost read is not repeated at this point, while the message is tried again up to its limit.
    // Neither ends in an alert, and the field stays usable.
    EXPECT_EQ(app.network().sent(READ).size(), 1U);
    EXPECT_EQ(app.network().sent(SEND).size(), 22U);
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::CHAT_LOCAL_DATOS), "");
    EXPECT_TRUE(app.sees(field()));
}

TEST_F(Chatting, ALateAnswerStaysOutOfTheNextChat) {
    const Player ana = newFriend("Ana");
    openChat(jorge);
    app.network().setHeld(true);
    say("Only for Jorge");
    // The message to Jorge is still under way when his chat closes and Ana's opens on the same
    // screen.
    app.pressBack();
    openChat(ana);
    app.network().setHeld(false);
    app.settle();

    EXPECT_EQ(bubbles(), Events{});
    // The message did reach the server; just its answer must not draw a bubble in Ana's chat.
    EXPECT_EQ(jorge.ask(READ, {{"idAmigo", me.id()}})["listaComentarios"].asList().size(), 1U);
}

TEST_F(Chatting, ClosingEndsTheReadingAndTheLastChatCanComeBack) {
    hear(jorge, "Hola");
    openChat(jorge);
    // Two touches on the button in a row, the second while the chat is already closing, must still
    // give a single "cancel".
    app.touch(BACK_BUTTON);
    app.tap(BACK_BUTTON);
    app.advance(11s);
    EXPECT_EQ(takeEvents(), Events{"cancel"});
    // The 11 seconds above would have brought a second read if closing had left the timer running.
    EXPECT_EQ(app.network().sent(READ).size(), 1U);
    EXPECT_EQ(app.host().sent("ponerVisibleBanner").size(), 1U);

    screen().mostrarAlerta("A message");
    // Closing the alert in this way brings back the last chat without another mostrarChat(), and
    // its messages are read anew or still there.
    screen().cerrarPopup(OCULTAR_CHAT);
    app.settle();
    EXPECT_TRUE(app.sees(literal("Hola")));
}

TEST_F(Chatting, StrangersAreToldToBecomeFriends) {
    openChat(app.newPlayer("Ana"));
    app.tap(picture("chat_molestar.png"));
    app.tap(text("cancelar"));
    // With a stranger the reading stops after the first answer, so the count below stays at 1 even
    // after this wait.
    app.advance(11s);
    // Black, on a light ground of its own that lets it read on either theme's background.
    expectPlaced(app, {{text("amigos_para_chat"),
                        {.at = {240, 400},
                         .size = 32,
                         .colour = engine::BLACK,
                         .box = Caja::enPixeles(440, 180),
                         .align = engine::HAlign::Centre}}});
    expectPicturesAmong(app, {{"chat_aviso.png", {240, 400}}});
    EXPECT_FALSE(app.sees(field()));
    EXPECT_EQ(app.network().sent(READ).size(), 1U);
}

TEST_F(Chatting, AReportNeedsConfirmingAndLeavesTheChatOpen) {
    openChat(jorge);
    app.tap(picture("chat_molestar.png"));
    // The chat's back button lies under the confirmation and must not react.
    app.tap(BACK_BUTTON);
    EXPECT_TRUE(app.sees(text("me_molesta")));
    expectPictures(
        app, {{"bt_verde.png", {140, 200}}, {"bt_rojo.png", {340, 200}}, {"alerta_nuevo_enemigo.png", {240, 400}}});
    // The back key takes away the confirmation alone and sends no report; the button beneath works
    // again right after.
    app.pressBack();
    EXPECT_TRUE(app.network().sent("me_molesta").empty());

    app.tap(picture("chat_molestar.png"));
    app.tap(text("aceptar"));
    EXPECT_EQ(app.network().lastSent("me_molesta")["idJugador2"], jorge.id());
    EXPECT_TRUE(app.sees(field()));
    EXPECT_EQ(takeEvents(), Events{});
}

} // namespace
} // namespace kwizendor
