/*
 * Tests how replies travel through the bridge to the screen that listens, and what the desktop
 * host answers by itself. The fixture gathers in `replies` what the listeners receive and plays
 * the server: each question is recorded and stays open until the test calls `notify`. Time moves
 * in three separate ways, by `stage.advance` for frames, by `host.advance` for the host's regular
 * questions and by `now` for the clock, so a test has to move the one that its rule depends on.
 */
#include "bridge/Bridge.h"
#include "bridge/DesktopHost.h"
#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/Stage.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace bridge {
namespace {

using namespace std::chrono_literals;
using engine::Value;
using engine::ValueList;
using engine::ValueMap;
using testing::ElementsAre;
using testing::IsEmpty;

class BridgeTest : public testing::Test {
protected:
    BridgeTest() {
        // The frame lets the scene enter; until then, replies to its listeners would wait.
        stage.show(scene);
        frame();
    }

    void frame() { stage.advance(16ms); }
    void listen(std::string_view replyName, std::string_view group = "group") {
        link.listen(group, replyName, *scene, [this](const Value& value) { replies.push_back(value); });
    }
    std::vector<Value> repliesOfNextFrame() {
        frame();
        return std::exchange(replies, {});
    }
    std::vector<Value> ask(const std::string& message, std::string_view replyName) {
        // Drops the listeners of earlier questions, so that a reply under another name is not
        // gathered with this one.
        link.forget("group");
        listen(replyName);
        send(message);
        return repliesOfNextFrame();
    }

    support::TempFolder folder;
    engine::Files files{folder.path(), folder.path()};
    engine::Device device{engine::Locale::parse("es_MX.UTF-8")};
    engine::Clock::TimePoint now = engine::Clock::TimePoint() + std::chrono::hours(1000);
    engine::Clock clock{[this] { return now; }};
    engine::Stage stage{{720, 1280}};
    engine::Ref<engine::Node> scene = engine::make<engine::Node>();
    /// Answers the host's latest question for the pending notification.
    /// The notices that each question to the server said the game has.
    std::vector<std::vector<std::string>> told;
    std::function<void(Value)> notify;
    DesktopHost host{{.notices = [this](const auto& handled, auto answer) {
        told.push_back(handled);
        ++asked;
        notify = std::move(answer);
    }}};
    int asked = 0;
    Bridge link{host};
    std::vector<Value> replies;
};

TEST_F(BridgeTest, AReplyArrivesOnceInTheNextFrame) {
    // Listening twice with the same group and name still gives one call, and the reply named
    // "other", which has no listener, leaves no trace.
    listen("score");
    listen("score");
    link.reply("score", 7);
    link.reply("other", 8);
    EXPECT_THAT(replies, IsEmpty());
    EXPECT_THAT(repliesOfNextFrame(), ElementsAre(7));
    EXPECT_THAT(repliesOfNextFrame(), IsEmpty());
}

TEST_F(BridgeTest, AHandlerMayForgetItsGroupWhichSparesTheOthers) {
    listen("failed", "login");
    listen("banner", "ads");
    link.listen("login", "done", *scene, [this](const Value& value) {
        link.forget("login");
        replies.push_back(value);
    });
    // All three replies are queued before the frame delivers them. "done" comes first and forgets
    // "login", which also cancels the waiting "failed"; "banner" belongs to another group and
    // still arrives.
    for (const char* name : {"done", "failed", "banner"})
        link.reply(name, name);
    EXPECT_THAT(repliesOfNextFrame(), ElementsAre("done", "banner"));
}

TEST_F(BridgeTest, AReplyWaitsForItsScreenToEnterAndNeverReachesOneThatHasGone) {
    listen("score", "old screen");
    scene = engine::make<engine::Node>();
    listen("ready", "new screen");
    // The new scene is not on the stage yet, so this reply has to be kept until the scene has
    // entered.
    link.reply("ready", 1);
    stage.show(scene);
    frame();

    link.reply("score", 2);
    EXPECT_THAT(repliesOfNextFrame(), ElementsAre(1));
}

using DesktopHostTest = BridgeTest;

TEST_F(DesktopHostTest, AnswersWhateverAScreenWaitsFor) {
    struct Case {
        std::string message;
        std::string reply;
        bool mustHaveValue;
    };
    const std::vector<Case> cases{
        {"loginFB", "loginFBError", false},
        {"mostrarVideo", "errorVerVideoPubliCompleto", false},
        {"mostrarPublicidadCompleta", "publicidadNoCargada", false},
        {"compartirFBcaptura", "compartidoCorrecto", true},
        {"invitablesFB", "getAmigosFB", true},
        {"amigosFB", "getAmigosFB", true},
    };
    for (const Case& each : cases) {
        const auto answers = ask(each.message, each.reply);
        // Ends the test here when no reply came, because the next line reads the first element.
        ASSERT_EQ(answers.size(), 1U) << each.message;
        EXPECT_FALSE(each.mustHaveValue && answers[0].isNull()) << each.message << " would start a login";
    }
}

TEST_F(DesktopHostTest, TellsTheCountryAndAnIdentifierThatLastsAsLongAsItsFile) {
    const Value first = ask("dameLocale", "dameLocale").at(0);
    EXPECT_EQ(first["locale"].asText(), "MX");
    EXPECT_THAT(ask("dameLocale", "dameLocale"), ElementsAre(first));

    // The same host is asked again after this, so a new identifier shows that it goes back to the
    // file and replaces content that is not an identifier.
    engine::Files::write(folder.file("device-id"), "damaged");
    const std::string renewed = ask("dameLocale", "dameLocale").at(0)["UID"].asText();
    EXPECT_THAT(renewed, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(renewed, first["UID"].asText());
}

TEST_F(DesktopHostTest, PassesOnALiveInvitationWithinItsMinuteAndNoOtherNotice) {
    const Value invitation =
        ValueMap{{"PARTIDA_REAL", 1}, {"ID_JUGADOR", "7"}, {"titulo", "Kwizendor"}, {"texto", "Ana"}};
    // The invitation as the game receives it: the same payload without `titulo` and `texto`.
    const Value routed = ValueMap{{"PARTIDA_REAL", 1}, {"ID_JUGADOR", "7"}};
    const Value turn = ValueMap{{"PANTALLA_NOTIFICACION", "TABLERO"}, {"ID_PARTIDA", "4"}, {"PARTIDA_REAL", 0}};
    const std::vector<std::pair<Value, Value>> cases{
        {ValueList{turn, invitation}, routed}, {ValueList{turn}, {}}, {ValueList{}, {}}, {"error", {}}};
    for (const auto& [found, answer] : cases) {
        EXPECT_THAT(ask("mirarNotificacion", "recibirNotificacion"), IsEmpty());
        notify(found);
        // A question without an answer gets an empty reply after five seconds at the latest. A
        // whole minute outlasts that, so a second reply to a question already answered would show
        // up in the list.
        stage.advance(1min);
        EXPECT_THAT(repliesOfNextFrame(), ElementsAre(answer));
    }

    // One that came while the window was minimised waits for its return, but not beyond its minute.
    for (const auto& [waited, answer] : {std::pair{30s, routed}, std::pair{56s, Value()}}) {
        // The host asks on its own here, with no screen waiting, so it has to keep the invitation.
        // After 30 seconds on the clock it is still handed over; after 56 seconds the screen gets
        // an empty value.
        host.advance(DesktopHost::ASKING_INTERVAL);
        notify(ValueList{invitation});
        now += waited;
        ask("mirarNotificacion", "recibirNotificacion");
        // The server adds nothing, so an invitation that arrives now can only be the one the host
        // had kept.
        notify(ValueList{});
        EXPECT_THAT(repliesOfNextFrame(), ElementsAre(answer)) << waited.count();
    }
}

TEST_F(DesktopHostTest, ASilentOrMissingSourceMeansNoNotificationForNow) {
    ask("mirarNotificacion", "recibirNotificacion");
    stage.advance(5s);
    // The empty reply has already gone to the screen. This late answer must not cause a second
    // one, but the host keeps its invitation.
    notify(ValueList{ValueMap{{"PARTIDA_REAL", 1}}});
    EXPECT_THAT(repliesOfNextFrame(), ElementsAre(Value()));
    // What came too late is there for the next question.
    ask("mirarNotificacion", "recibirNotificacion");
    notify(ValueList{});
    EXPECT_THAT(repliesOfNextFrame(), ElementsAre(ValueMap{{"PARTIDA_REAL", 1}}));

    // A host without `notices` has nobody to ask, so the empty value is there in the next frame
    // instead of after a wait.
    DesktopHost().receive("mirarNotificacion", {});
    EXPECT_THAT(repliesOfNextFrame(), ElementsAre(Value()));
}

TEST_F(DesktopHostTest, AsksNowAndThenOneAtATimeAndNeverWhileSwitchedOff) {
    host.advance(0s);
    host.advance(DesktopHost::ASKING_INTERVAL);
    EXPECT_EQ(asked, 1) << "a second question while the first is unanswered";
    notify({});
    // The interval that went by while the first question was open does not count. After the answer
    // a full one has to pass, split here into all but its last second, which asks nothing, and
    // that second, which does.
    host.advance(DesktopHost::ASKING_INTERVAL - 1s);
    EXPECT_EQ(asked, 1);
    host.advance(1s);
    EXPECT_EQ(asked, 2);
    notify({});

    send("grabarPrefsNotis", ValueMap{{"notis", "0"}});
    host.advance(10 * DesktopHost::ASKING_INTERVAL);
    // While switched off, the host gives the screen an empty reply without asking the server, so
    // the count stays at 2.
    EXPECT_THAT(ask("mirarNotificacion", "recibirNotificacion"), ElementsAre(Value()));
    EXPECT_EQ(asked, 2);
    send("grabarPrefsNotis", ValueMap{{"notis", "1"}});
    host.advance(0s);
    EXPECT_EQ(asked, 3);
    notify({});

    // Someone signs in, the window goes to the background: each asks at once, and the main screen opening again
    // for the same player does not.
    for (const auto& [registered, expected] : {std::pair{"5", 4}, std::pair{"5", 4}, std::pair{"6", 5}}) {
        send("registrarGCM", ValueMap{{"idUsuario", registered}});
        host.advance(0s);
        EXPECT_EQ(asked, expected) << registered;
        // The emptied `notify` matters in the second round: `asked` is still 4, as expected, but
        // no new question was asked and the old one must not be answered twice.
        if (asked == expected && notify)
            std::exchange(notify, {})({});
    }
    stage.setPaused(true);
    host.advance(0s);
    EXPECT_EQ(asked, 6);
}

TEST_F(DesktopHostTest, WhatTheServerAnswersAPlayerWhoHasSignedOutReachesNobody) {
    const Value invitation = ValueMap{{"PARTIDA_REAL", 1}, {"ID_AVISO", "3"}, {"texto", "Ana"}};
    host.advance(0s);
    ASSERT_EQ(asked, 1);
    send("logoutFB", ValueMap{{"idUsuario", 5}});
    // This answers the question that was open at the sign-out. If the host kept the notice, the
    // next question would name "3" and the next player's screen would receive the invitation.
    std::exchange(notify, {})(ValueList{invitation});

    send("registrarGCM", ValueMap{{"idUsuario", "6"}});
    host.advance(0s);
    ASSERT_EQ(asked, 2) << "the question of the player who left kept the next one's from going";
    EXPECT_THAT(told.back(), IsEmpty()) << "the next player acknowledged the last one's notice";
    notify(ValueList{});
    EXPECT_THAT(ask("mirarNotificacion", "recibirNotificacion"), IsEmpty());
    notify(ValueList{});
    EXPECT_THAT(repliesOfNextFrame(), ElementsAre(Value()));
}

TEST_F(DesktopHostTest, NamesEachNoticeAsTheGamesUntilTheServerHasHeardIt) {
    // Without a notification service a notice is the game's as it comes; one without words needs no showing.
    const Value turn = ValueMap{{"ID_PARTIDA", "4"}, {"ID_AVISO", "11"}, {"titulo", "Kwizendor"}, {"texto", "Go"}};
    const Value onScreen = ValueMap{{"ID_PARTIDA", "5"}, {"ID_AVISO", "12"}};
    host.advance(0s);
    std::exchange(notify, {})(ValueList{turn, onScreen});
    host.advance(0s);
    ASSERT_EQ(asked, 2) << "did not tell the server at once";
    EXPECT_THAT(told.back(), ElementsAre("11", "12"));

    // Text in place of a list does not count as an answer, so the next question names 11 and 12
    // again. A list, even an empty one, means that the server has heard them, and the question
    // after it names none.
    std::exchange(notify, {})("unanswered");
    host.advance(DesktopHost::ASKING_INTERVAL);
    EXPECT_THAT(told.back(), ElementsAre("11", "12"));
    std::exchange(notify, {})(ValueList{});
    host.advance(DesktopHost::ASKING_INTERVAL);
    EXPECT_THAT(told.back(), IsEmpty());
}

} // namespace
} // namespace bridge
