// The desktop host against a notification service of the test's own, on a private session bus that the test starts.

#include "bridge/Bridge.h"
#include "bridge/DesktopHost.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "support/desktop/PrivateBus.h"
#include "support/desktop/ScriptedNotificationService.h"

#include <gmock/gmock.h>

#include <ctime>

namespace bridge {
namespace {

using namespace std::chrono_literals;
using engine::Value;
using engine::ValueList;
using engine::ValueMap;
using support::PrivateBus;
using support::ScriptedNotificationService;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// The longest that `until` waits, in real time; a condition that comes true earlier ends the wait
// at once.
constexpr auto PATIENCE = 5s;

class DesktopNotificationsTest : public testing::Test {
protected:
    DesktopNotificationsTest() {
        engine::setLogSink([this](std::string_view line) { log.emplace_back(line); });
        stage.show(scene);
        link.listen("group", "recibirNotificacion", *scene, [this](const Value& value) { routed.push_back(value); });
    }
    // The sink writes into `log`, so it is taken out before the members are destroyed.
    ~DesktopNotificationsTest() override { engine::setLogSink({}); }

    /// Frames until the condition holds; false when it never does.
    bool until(const std::function<bool()>& done) {
        // The condition is tested before the deadline, so one that already holds runs no frame.
        // The deadline is in real time because the service answers over a real bus, while the host
        // and the stage move by 1 ms a round however long the round took.
        for (const auto deadline = std::chrono::steady_clock::now() + PATIENCE; !done();) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            host.advance(1ms);
            stage.advance(1ms);
        }
        return true;
    }
    /// Frames for a while, for what should not happen to have its chance.
    void runFor(std::chrono::milliseconds span) {
        // The end is fixed when the call starts. A span longer than PATIENCE would be cut short
        // there without notice, since the result of `until` is dropped.
        until([end = std::chrono::steady_clock::now() + span] { return std::chrono::steady_clock::now() > end; });
    }
    /// The server's answer to the host's question, once it has asked.
    void serverSends(ValueList notices) {
        // A full interval makes the next question due, unless one is still open, which is then the
        // one answered. Taking `notify` out leaves it empty, so a test that finds it set again
        // knows that the host has asked anew. The assertion leaves only this helper, not the test
        // that called it.
        host.advance(DesktopHost::ASKING_INTERVAL);
        ASSERT_TRUE(notify);
        std::exchange(notify, {})(std::move(notices));
    }
    // By default a turn in a game: `PANTALLA_NOTIFICACION` is "TABLERO" and `PARTIDA_REAL` is 0.
    // With `live` at 1 it becomes an invitation for "PRINCIPAL". An empty `id` leaves `ID_AVISO`
    // out of the payload altogether.
    static Value notice(std::string game, std::string words, int live = 0, std::string id = "") {
        ValueMap payload{{"PANTALLA_NOTIFICACION", live ? "PRINCIPAL" : "TABLERO"},
                         {"ID_PARTIDA", std::move(game)},
                         {"PARTIDA_REAL", live},
                         {"titulo", "Kwizendor"},
                         {"texto", std::move(words)}};
        if (!id.empty())
            payload.emplace("ID_AVISO", std::move(id));
        return payload;
    }
    // One line for each request to show, in order of arrival. A new notification gives just its
    // words, as "Go"; one that replaces number 7 gives "Go replacing 7".
    std::vector<std::string> texts() const {
        std::vector<std::string> seen;
        for (const auto& each : service->shown)
            seen.push_back(each.body + (each.replaces ? " replacing " + std::to_string(each.replaces) : ""));
        return seen;
    }

    support::TempFolder folder;
    std::vector<std::string> log;
    std::optional<PrivateBus> bus{std::in_place, folder};
    // Takes the address of the bus, so it is declared after it and destroyed before it. Being
    // optional, it can be removed by a test that needs a bus without a service.
    std::optional<ScriptedNotificationService> service{std::in_place, bus->address()};
    engine::Files files{folder.path(), folder.path()};
    engine::Device device;
    engine::Clock clock;
    engine::Stage stage{{720, 1280}};
    engine::Ref<engine::Node> scene = engine::make<engine::Node>();
    /// The notices that each question to the server said the game has.
    std::vector<std::vector<std::string>> told;
    std::function<void(Value)> notify;
    int raised = 0;
    // Declared after the bus, whose address it takes, and after `told`, `notify` and `raised`,
    // which its callbacks write to, so that they outlive it.
    DesktopHost host{{.notices =
                          [this](const auto& handled, auto answer) {
                              told.push_back(handled);
                              notify = std::move(answer);
                          },
                      .notifications = DesktopNotifications::Options{.appName = "Kwizendor",
                                                                     .icon = "/game/icon.png",
                                                                     .desktopEntry = "kwizendor",
                                                                     .busAddress = bus->address()},
                      .bringToFront = [this] { ++raised; }}};
    Bridge link{host};
    std::vector<Value> routed;
};

TEST_F(DesktopNotificationsTest, EachGamesNoticeReplacesItsOwnAndGoesWithItsGameAndAClickOpensWhatItNames) {
    serverSends({notice("4", "Your turn against Ana."), notice("5", "Your turn against Ben.")});
    ASSERT_TRUE(until([&] { return service->shown.size() == 2; }));
    // A copy, because `shown` grows further down and a reference into it might not survive that.
    const ScriptedNotificationService::Shown first = service->shown[0];
    EXPECT_EQ(first.appName, "Kwizendor");
    EXPECT_EQ(first.icon, "/game/icon.png");
    EXPECT_EQ(first.summary, "Kwizendor");
    EXPECT_TRUE(first.sound);
    serverSends({notice("4", "Ana has challenged you.")});
    ASSERT_TRUE(until([&] { return service->shown.size() == 3; }));
    EXPECT_THAT(texts(), ElementsAre("Your turn against Ana.", "Your turn against Ben.",
                                     "Ana has challenged you. replacing " + std::to_string(first.id)));

    // Opening a game from the main screen takes its notification away, and only that.
    bridge::send("quitarNotificacionesPartida", ValueMap{{"idPartida", 5}});
    ASSERT_TRUE(until([&] { return !service->closed.empty(); }));
    EXPECT_THAT(service->closed, ElementsAre(service->shown[1].id));

    // A replacement goes by the number of the notification it replaced, so this number now stands
    // for the newer notice of game 4.
    service->click(first.id);
    ASSERT_TRUE(until([&] { return raised == 1; }));
    // The click by itself only brings the window to the front. Where to go is kept until the game
    // asks for it, and then arrives without the words.
    bridge::send("mirarNotificacion");
    ASSERT_TRUE(until([&] { return !routed.empty(); }));
    EXPECT_THAT(routed,
                ElementsAre(ValueMap{{"PANTALLA_NOTIFICACION", "TABLERO"}, {"ID_PARTIDA", "4"}, {"PARTIDA_REAL", 0}}));
    EXPECT_THAT(log, testing::Not(testing::Contains(testing::StartsWith("The desktop"))));
}

TEST_F(DesktopNotificationsTest, TheSwitchesChooseSoundAndGroupingAndTurnedOffWithdrawEverything) {
    bridge::send("grabarPrefsSonido", ValueMap{{"sonido", "0"}});
    bridge::send("grabarPrefsAgrupar", ValueMap{{"agrupar", "0"}});
    serverSends({notice("4", "Your turn against Ana.")});
    ASSERT_TRUE(until([&] { return service->shown.size() == 1; }));
    // With grouping off, notices share one notification whatever they are about, so an invitation
    // without a game replaces the turn in game 4.
    serverSends({notice("", "Ben challenges you to a live duel.", 1)});
    ASSERT_TRUE(until([&] { return service->shown.size() == 2; }));
    EXPECT_THAT(texts(), ElementsAre("Your turn against Ana.", "Ben challenges you to a live duel. replacing " +
                                                                   std::to_string(service->shown[0].id)));
    EXPECT_FALSE(service->shown[1].sound);
    EXPECT_TRUE(service->shown[1].silent);

    bridge::send("grabarPrefsNotis", ValueMap{{"notis", "0"}});
    ASSERT_TRUE(until([&] { return !service->closed.empty(); }));
    EXPECT_THAT(service->closed, ElementsAre(service->shown[0].id));
    host.advance(10 * DesktopHost::ASKING_INTERVAL);
    EXPECT_FALSE(notify) << "asked the server while switched off";
    // The notification has been withdrawn, so a click on it that still arrives must neither raise
    // the window nor leave anything to open. The screen gets exactly one empty reply.
    service->click(service->shown[0].id);
    bridge::send("mirarNotificacion");
    runFor(300ms);
    EXPECT_THAT(routed, ElementsAre(Value()));
    EXPECT_EQ(raised, 0);
}

TEST_F(DesktopNotificationsTest, ASignalWithOtherArgumentsIsIgnored) {
    int complaints = 0;
    // GLib logs a critical message when a variant is unpacked with a format that does not match
    // its type, so a host that read the signals unchecked would be counted here. The callback is a
    // plain C function and cannot capture, hence the counter passed as its data.
    const guint handler = g_log_set_handler(
        "GLib", static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING),
        [](const gchar*, GLogLevelFlags, const gchar*, gpointer count) { ++*static_cast<int*>(count); }, &complaints);
    serverSends({notice("4", "Your turn against Ana.")});
    ASSERT_TRUE(until([&] { return service->shown.size() == 1; }));
    // The standard signals carry a number and an action key, and two numbers. These carry a single
    // string, and two strings.
    service->signal("ActionInvoked", g_variant_new("(s)", "default"));
    service->signal("NotificationClosed", g_variant_new("(ss)", "1", "2"));
    runFor(100ms);
    // The handler holds the address of `complaints`, so it has to go before that variable does.
    g_log_remove_handler("GLib", handler);
    EXPECT_EQ(complaints, 0);
    EXPECT_EQ(raised, 0);

    // A well-formed click still works, so the odd signals neither ended the listening nor made the
    // host forget the notification.
    service->click(service->shown[0].id);
    EXPECT_TRUE(until([&] { return raised == 1; }));
}

TEST_F(DesktopNotificationsTest, WithoutAServiceTheGamePlaysOnAndSaysSoOnce) {
    service.reset();
    serverSends({notice("4", "Your turn against Ana.")});
    ASSERT_TRUE(until([&] { return !log.empty(); }));
    // Two more notices that cannot be shown, to prove that the complaint already logged is not
    // repeated.
    serverSends({notice("5", "Your turn against Ben."), notice("", "Ben challenges you to a live duel.", 1)});
    runFor(300ms);
    EXPECT_EQ(std::ranges::count_if(log, [](const std::string& line) { return line.starts_with("The desktop"); }), 1);

    // The invitation still reaches the game when it comes back.
    bridge::send("mirarNotificacion");
    ASSERT_TRUE(notify);
    // The server has nothing new, so the invitation that arrives is the one the host kept when
    // there was no desktop to show it.
    notify({});
    ASSERT_TRUE(until([&] { return !routed.empty(); }));
    EXPECT_EQ(routed[0]["PARTIDA_REAL"].asInt(), 1);
}

TEST_F(DesktopNotificationsTest, ANoticeIsTheGamesOnlyOnceTheDesktopHasShownIt) {
    service->holdAnswers = true;
    serverSends({notice("4", "Your turn against Ana.", 0, "11")});
    ASSERT_TRUE(until([&] { return service->held.size() == 1; }));
    // Handed over again, and a newer one queued behind the first, whose answer has not come.
    serverSends({notice("4", "Your turn against Ana.", 0, "11"), notice("4", "Ana has challenged you.", 0, "12")});
    runFor(100ms);
    serverSends({});
    // Three questions have been asked by now, one in each `serverSends`, and none may name a
    // notice.
    EXPECT_THAT(told, Each(IsEmpty())) << "the server would forget what the desktop has not shown";
    EXPECT_EQ(service->shown.size(), 1U);

    // Switched back before the held answer goes out, because that answer releases the request for
    // 12, which would otherwise be held as well.
    service->holdAnswers = false;
    service->answerHeld();
    ASSERT_TRUE(until([&] { return service->shown.size() == 2 && notify; }));
    EXPECT_THAT(told.back(), ElementsAre("11", "12"));
    EXPECT_THAT(texts(), ElementsAre("Your turn against Ana.",
                                     "Ana has challenged you. replacing " + std::to_string(service->shown[0].id)));
}

TEST_F(DesktopNotificationsTest, ANoticeThatTheServiceFailedToShowComesAgain) {
    service->holdAnswers = true;
    serverSends({notice("4", "Your turn against Ana.", 0, "11")});
    ASSERT_TRUE(until([&] { return service->held.size() == 1; }));
    service->failHeld();
    // Gives the failure time to reach the host. Until it does, the same notice would pass for one
    // still being shown and would be left out.
    runFor(100ms);
    service->holdAnswers = false;
    serverSends({notice("4", "Your turn against Ana.", 0, "11")});
    // `shown` counts the failed request too, so 2 means one new attempt. The third question comes
    // without waiting for an interval and is the first to name 11.
    ASSERT_TRUE(until([&] { return service->shown.size() == 2 && notify; }));
    EXPECT_THAT(told, ElementsAre(IsEmpty(), IsEmpty(), ElementsAre("11")));
    // The failed request never got a number, so there is nothing to replace.
    EXPECT_EQ(service->shown[1].replaces, 0U);
}

TEST_F(DesktopNotificationsTest, ANewerNoticeOfAGameReplacesItsOlderNotificationAcrossAChangeOfGrouping) {
    serverSends({notice("4", "Your turn against Ana."), notice("5", "Your turn against Ben.")});
    ASSERT_TRUE(until([&] { return service->shown.size() == 2; }));
    bridge::send("grabarPrefsAgrupar", ValueMap{{"agrupar", "0"}});
    serverSends({notice("4", "Ana has challenged you.")});
    // Ungrouped, the newer notice of game 4 goes to the shared notification, and the one that the
    // game had to itself is closed.
    ASSERT_TRUE(until([&] { return service->shown.size() == 3 && !service->closed.empty(); }));
    // Leaves time for a wrong second closing: the notification of game 5 has to stay.
    runFor(100ms);
    EXPECT_THAT(service->closed, ElementsAre(service->shown[0].id));

    bridge::send("grabarPrefsAgrupar", ValueMap{{"agrupar", "1"}});
    serverSends({notice("4", "Your turn against Ana.")});
    ASSERT_TRUE(until([&] { return service->closed.size() == 2; }));
    // Grouped again, game 4 gets a notification of its own once more, and the shared one that held
    // its last notice is closed.
    EXPECT_EQ(service->closed[1], service->shown[2].id);
}

TEST_F(DesktopNotificationsTest, QuittingSleepsWhileTheServiceIsStillToNumberANotification) {
    service->holdAnswers = true;
    // A second instance beside the host's, so that the test can destroy it and time that. The host
    // does not drive it, which is why the loop below polls it by hand.
    std::optional<DesktopNotifications> notifications{
        std::in_place, DesktopNotifications::Options{.appName = "Kwizendor", .busAddress = bus->address()},
        [](const std::string&) {}};
    notifications->show("game 4", {.summary = "Kwizendor", .body = "Your turn against Ana."});
    ASSERT_TRUE(until([&] {
        notifications->poll();
        return service->held.size() == 1;
    }));

    // Processor time of this thread alone: it stands still during a sleep and keeps pace with real
    // time in a busy loop.
    const auto threadTime = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    };
    const auto started = std::chrono::steady_clock::now();
    const auto busyBefore = threadTime();
    // The answer is held for good, so the destructor waits until it gives up. At least 1.9 seconds
    // of real time show that it waited, and under 100 ms of processor time that it slept
    // meanwhile.
    notifications.reset();
    EXPECT_GE(std::chrono::steady_clock::now() - started, 1900ms);
    EXPECT_LT(threadTime() - busyBefore, 100ms) << "the wait would take a core from the rest of the desktop";
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("may yet show")));
}

} // namespace
} // namespace bridge
