/*
 * Keeps the lists of friends and enemies and the two kinds of chat, private and within a game.
 * Additions to either list go through addToList, which holds the bound on their length, and
 * messages of both kinds go through post. Posting to a chat answers with that chat, by calling the
 * function that shows it.
 */
#include "server/actions/Handlers.h"
#include "server/actions/Piles.h"
#include "server/actions/Views.h"

namespace server::actions {
namespace {

constexpr std::size_t MAX_MESSAGE_LENGTH = 500;

void writePlayers(Call& call, std::string_view name, const std::vector<NamedUser>& players) {
    call.answer.objects(name, players, [&](const NamedUser& player) {
        call.answer.numberAsText("idUsuario", player.id);
        call.answer.text("nombre", player.name);
    });
}

void addToList(Call& call, std::string_view member, Relation relation) {
    SocialStore& social = call.world.social;
    const UserId other = call.otherPlayer(call.request.id(member));
    // Someone already on this list passes even when it is full, so adding them again is not
    // refused; only a new entry needs room.
    require(social.relation(call.caller.id, other) == relation ||
                social.count(call.caller.id, relation) < piles::RELATIONS,
            Reason::TooMuchKept);
    social.add(call.caller.id, other, relation);
}

// Friendship is kept per direction, so both players must have listed each other.
bool mayChat(const Call& call, UserId other) {
    const SocialStore& social = call.world.social;
    return social.relation(call.caller.id, other) == Relation::Friend &&
           social.relation(other, call.caller.id) == Relation::Friend;
}

// A private message carries game 0 and a receiver, a game's message its game and NOBODY. Text that
// is empty or longer than MAX_MESSAGE_LENGTH does not fit the range asked for here.
void post(Call& call, GameId game, UserId receiver) {
    call.world.social.post({.game = game,
                            .receiver = receiver,
                            .sender = call.caller.id,
                            .text = call.request.text("texto", 1, MAX_MESSAGE_LENGTH),
                            .sent = call.world.now});
}

// Writes only what both chats share; the caller adds the sender's members to the same object.
void writeMessage(Answer& answer, const Message& message) {
    answer.numberAsText("idChat", message.id);
    answer.text("texto", message.text);
    answer.text("fecha", dateText(message.sent));
}

} // namespace

void listPlayers(Call& call, Relation relation) {
    writePlayers(call, relation == Relation::Friend ? "listaAmigosEncontrados" : "listaEnemigosEncontrados",
                 call.world.social.list(call.caller.id, relation));
}

void searchPlayers(Call& call) {
    writePlayers(call, "listaUsuariosEncontrados",
                 call.world.users.search(call.request.text("nombre"), call.caller.id));
}

void addFriend(Call& call) {
    addToList(call, "idNuevoAmigo", Relation::Friend);
}

void addEnemy(Call& call) {
    addToList(call, "idNuevoEnemigo", Relation::Enemy);
}

void reportPlayer(Call& call) {
    addToList(call, "idJugador2", Relation::Enemy);
}

void unlistPlayer(Call& call, Relation relation) {
    call.world.social.remove(call.caller.id, call.request.id("idJugador2"), relation);
}

void showPrivateChat(Call& call) {
    const UserId other = call.request.id("idAmigo");
    const bool allowed = mayChat(call, other);
    // Opening the chat puts its light out even when the friendship has ended.
    std::vector<Message> messages = call.world.social.readPrivateChat(call.caller.id, other);
    // The messages are dropped only after the read above, which has to happen in either case.
    if (!allowed)
        messages.clear();
    // Tells the client whether an empty list means no messages or no mutual friendship.
    call.answer.number("somosAmigos", allowed);
    call.answer.objects("listaComentarios", messages, [&](const Message& message) {
        writeMessage(call.answer, message);
        call.answer.numberAsText("idUsuario", message.sender);
        call.answer.numberAsText("idAmigo", message.receiver);
    });
}

void postToPrivateChat(Call& call) {
    // Without mutual friendship the message is dropped without a refusal, and the answer shows it
    // through "somosAmigos" at 0.
    if (const UserId other = call.request.id("idAmigo"); mayChat(call, other))
        post(call, 0, other);
    showPrivateChat(call);
}

void showGameChat(Call& call) {
    // Fixed at 1, since the chat of a game asks for no friendship among its players.
    call.answer.number("somosAmigos", 1);
    call.answer.objects("listaComentariosMulti", call.world.social.gameChat(call.game().id),
                        [&](const Message& message) {
                            writeMessage(call.answer, message);
                            call.answer.text("jugador", call.world.users.nameOf(message.sender));
                            call.answer.boolean("esMensajeOtro", message.sender != call.caller.id);
                        });
}

void postToGameChat(Call& call) {
    // Posting comes first so that the answer can already include the new message.
    post(call, call.game().id, NOBODY);
    showGameChat(call);
}

} // namespace server::actions
