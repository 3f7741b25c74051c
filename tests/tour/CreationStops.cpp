/*
 * Lists the tour's stops for making a game or a tournament, and for the brackets of tournaments
 * under way. The creation stops sign in with a number of friends, open the screen and then tap as
 * a player would. The bracket stops fill in a `Bracket` round by round and let it open itself. In
 * both, the player signs in before any scene is made.
 */
#include "net/Usuario.h"
#include "screens/lobby/PantallaNuevaPartida.h"
#include "screens/lobby/PantallaNuevaPartidaTorneo.h"
#include "support/Bracket.h"
#include "tour/Tour.h"

namespace tour {
namespace {

using namespace kwizendor;
using namespace support;
constexpr int ME = Bracket::ME;

// The same number gives the same name wherever it is asked for, which is how `pickFriends` finds
// on screen those whom `signInWithFriends` made. Number 0 has the long name; 1 becomes
// Quizmaster_01 and 14 Quizmaster_14.
std::string friendName(int number) {
    return named(number == 0 ? OTHER_LONG_NAME : fmt::format("Quizmaster_{:02}", number));
}

void signInWithFriends(TestApp& app, int count) {
    Player me = app.signInAs(named(LONG_NAME));
    for (int i = 0; i < count; ++i)
        me.ask("nuevo_amigo", {{"idNuevoAmigo", app.newPlayer(friendName(i)).id()}});
}

// Opens the list anew for each friend. The button has its other picture once one has been picked,
// hence the state `i > 0`. `count` must not exceed the number of friends signed in with.
void pickFriends(TestApp& app, int count) {
    for (int i = 0; i < count; ++i) {
        app.tap(picture(conEstado("bt_amigos", i > 0)));
        app.tap(literal(friendName(i)));
    }
}

/// The new-game screen after a tap on that button, if any.
void openNewGame(TestApp& app, int friends, const char* button = nullptr) {
    // The friends exist before the scene is created, so it can show them from the start.
    signInWithFriends(app, friends);
    app.open(PantallaNuevaPartida::createScene());
    if (button)
        app.tap(picture(conEstado(button, false)));
}

void openSocialFriends(TestApp& app) {
    openNewGame(app, 0);
    const engine::ValueMap found{{"id", "7"}, {"name", "Maximiliane Wolfgang-Mummenhoff"}};
    // The host's answer has to be in place before the next line reports the login as complete,
    // since that is what sets off the request for friends.
    app.host().script("invitablesFB", "getAmigosFB", engine::ValueMap{{"amigos", engine::ValueList{found}}});
    app.screen<PantallaNuevaPartida>()->recivirLoginFBCompleto({});
    app.settle();
}

/// Players of a made-up tournament, the signed-in one apart.
std::string bracketName(int player) {
    // The signed-in name is read at the time of the call, so this must not be used before
    // `signInAs`.
    return player == ME ? Jugador::nombre() : named(Bracket::nameOf(player));
}

/// A tournament of 16 in which the lower number wins, with that many rounds decided and the next one half played.
void openBracket(TestApp& app, int decidedRounds) {
    app.signInAs(named(LONG_NAME));
    Bracket bracket{.size = 16, .myTurn = decidedRounds % 2 == 0, .names = bracketName};
    // The distance between opponents doubles each round: 1 meets 2, then 3, then 5, then 9.
    // Sixteen players have four rounds, 0 to 3, so the limit of 3 keeps a fully decided bracket
    // from getting a fifth.
    for (int round = 0, step = 1; round <= std::min(decidedRounds, 3); ++round, step *= 2) {
        Bracket::Round& matches = bracket.rounds.emplace_back();
        // With one round decided, round 0 has eight matches, each won by its lower number. Round 1
        // then pairs 1-3, 5-7, 9-11 and 13-15; just the last two have a winner, since 9 and 13 are
        // above 8, and the others get 0 for undecided.
        for (int first = 1; first < 16; first += 2 * step)
            matches.push_back({first, first + step, round < decidedRounds || first > 8 ? first : 0});
    }
    // The match for third place, between the losers of the semi-finals 1-5 and 9-13. It joins the
    // final's round, is already decided while the final is open, and goes to the higher number,
    // unlike the rest.
    if (decidedRounds >= 3)
        bracket.rounds.back().push_back({5, 13, 13});
    // Must agree with the matches above: 9 lost the final, and 13 won the match for third place.
    if (decidedRounds == 4)
        bracket.podium = {ME, 9, 13};
    bracket.open(app);
}

const Route ROUTE{
    {"create_game", [](TestApp& app) { openNewGame(app, 0); }},
    {"create_duel",
     [](TestApp& app) {
         openNewGame(app, 1, "bt_duelo");
         pickFriends(app, 1);
     }},
    {"create_group",
     [](TestApp& app) {
         openNewGame(app, 5, "bt_multi");
         pickFriends(app, 5);
     }},
    {"create_practice",
     [](TestApp& app) {
         openNewGame(app, 0, "bt_entreno");
         app.tap(picture("bt_ico_tres_raya_2.png"));
     }},
    {"create_friends", [](TestApp& app) { openNewGame(app, 4, "bt_amigos"); }},
    {"create_no_friends", [](TestApp& app) { openNewGame(app, 0, "bt_amigos"); }},
    {"create_social_friends", openSocialFriends},
    {"create_search",
     [](TestApp& app) {
         openNewGame(app, 4, "bt_buscar");
         // What all the friends' names start with.
         app.fill(field(), friendName(1).substr(0, 5));
         app.tap(picture("img/bt_buscar_on.png"));
     }},
    {"create_tournament",
     [](TestApp& app) {
         // Fifteen friends and the player fill the sixteen places of the size tapped below.
         signInWithFriends(app, 15);
         app.open(PantallaNuevaPartidaTorneo::createScene(TORNEO_NUEVO));
         app.fill(field(), "Winter Quiz Cup");
         app.tap(picture("torneos_dieciseis_jug_off.png"));
         pickFriends(app, 15);
     }},
    {"create_join",
     [](TestApp& app) {
         app.signInAs(named(LONG_NAME));
         app.open(PantallaNuevaPartidaTorneo::createScene(TORNEO_UNIRSE));
     }},
    {"bracket_last_16", [](TestApp& app) { openBracket(app, 0); }},
    {"bracket_quarter_finals", [](TestApp& app) { openBracket(app, 1); }},
    {"bracket_semi_finals", [](TestApp& app) { openBracket(app, 2); }},
    {"bracket_finals", [](TestApp& app) { openBracket(app, 3); }},
    {"bracket_won", [](TestApp& app) { openBracket(app, 4); }},
    {"bracket_podium",
     [](TestApp& app) {
         // The same bracket as in bracket_won; accepting what that stop shows leads on to the
         // podium.
         openBracket(app, 4);
         app.tap(text("aceptar"));
     }},
    {"bracket_no_third_place",
     [](TestApp& app) {
         app.signInAs(named(LONG_NAME));
         // Two matches and a final between their winners, ME and 3. No match is given for the
         // losers, 2 and 4.
         Bracket{.rounds = {{{ME, 2, ME, true}, {3, 4, 3}}, {{ME, 3}}}, .names = bracketName}.open(app);
     }},
};

} // namespace
} // namespace tour
