/*
 * Registers the stops of the live duel, in which a scripted LiveRival plays against the signed-in
 * player. inDuel brings both into one room and then runs a scene that takes the duel to the moment
 * to be seen. The invitation and the automatic duel do without it, since they do not start from a
 * shared room.
 */
#include "screens/game/PantallaDueloPregAuto.h"
#include "support/LiveRival.h"
#include "support/Quiz.h"
#include "tour/Tour.h"

namespace tour {
namespace {

using namespace support;

using Scene = std::function<void(TestApp&, LiveRival&)>;

/// The rival is gone once the stop is reached, but the game does not run on to hear of it.
Stop inDuel(std::string name, Scene scene) {
    // The rival is a local of the stop's function, so it lasts through the scene and the last half
    // second. It enters the room only after the player has begun to search.
    return {std::move(name), [scene = std::move(scene)](TestApp& app) {
                LiveRival rival(app, named(OTHER_LONG_NAME));
                app.signInAs(named(LONG_NAME));
                searchLiveDuel(app);
                rival.enterRoom();
                rival.announce();
                scene(app, rival);
                app.advance(0.5s);
            }};
}

// Both sides start the round, the rival first. live_countdown does only the rival's half after a
// full round.
void openRound(TestApp& app, LiveRival& rival) {
    rival.pressPlay();
    app.tap(text("jugar"));
}

// The rival's last two numbers add up to 5 in each round: 2 and 3, then 3 and 2, 4 and 1, 5 and 0.
// Four rounds are the most this can do, as a fifth would give 6 and -1.
void playRounds(TestApp& app, LiveRival& rival, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        openRound(app, rival);
        rival.answer(round, round + 2, 3 - round);
        answerSet(app, 4, 1);
    }
}

const Route ROUTE{
    {"live_invitation",
     [](TestApp& app) {
         LiveRival rival(app, named(OTHER_LONG_NAME));
         rival.invite(app.signInAs(named(LONG_NAME)));
         app.returnToForeground();
         app.settle();
     }},
    {"live_automatic",
     [](TestApp& app) {
         // No LiveRival is made here, so nobody joins the search, and the clock runs until the
         // automatic duel's screen shows, for 15 seconds at most.
         app.signInAs(named(LONG_NAME));
         searchLiveDuel(app);
         app.advanceUntil([&] { return app.showing<kwizendor::PantallaDueloPregAuto>(); }, 15s);
         app.settle();
     }},
    inDuel("live_countdown",
           [](TestApp& app, LiveRival& rival) {
               playRounds(app, rival, 1);
               rival.pressPlay();
           }),
    inDuel("live_question",
           [](TestApp& app, LiveRival& rival) {
               openRound(app, rival);
               rival.answer(0, 2, 1);
               answerSet(app, 1, 1);
           }),
    inDuel("live_waiting_for_answers",
           [](TestApp& app, LiveRival& rival) {
               openRound(app, rival);
               rival.answer(0, 2, 1);
               answerSet(app, 4, 1);
           }),
    inDuel("live_result", [](TestApp& app, LiveRival& rival) { playRounds(app, rival, 4); }),
    inDuel("live_leaving", [](TestApp& app, LiveRival&) { app.pressBack(); }),
    inDuel("live_rival_left", [](TestApp&, LiveRival& rival) { rival.leave(); }),
    inDuel("live_rival_back",
           [](TestApp&, LiveRival& rival) {
               rival.dropLink();
               rival.comeBack();
           }),
    inDuel("live_rival_lost",
           [](TestApp& app, LiveRival& rival) {
               // Unlike live_rival_back, which reconnects at once, this lets 15 seconds pass with
               // the link down.
               rival.dropLink();
               app.advance(15s);
           }),
};

} // namespace
} // namespace tour
